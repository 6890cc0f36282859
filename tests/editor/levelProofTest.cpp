// "检查能否通关" in the model: the search's result as a line of the checks
// list at the furthest point, kept only while the level stays as searched.
#include "levelProof.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(LevelProofTest, AnUnfinishedLevelNamesItsFurthestPointAndCause)
{
    const struct {
        const char* name;
        std::function<void(LevelDocument*)> build;
        const char* words;
        // A row of -1 is not compared. The wall fills column 30, so the player gets to column 29
        // on row 12, just above the ground. The pit begins at column 20 and the furthest point,
        // column 25, lies over it, with no ground to fix the row.
        int row, column;
    } cases[] = {
        {"a wall from top to bottom", [](LevelDocument* d) { fillRectangle(d, {0, 30}, {14, 30}, '3'); },
         "最远到第 29 列（墙", 12, 29},
        {"a pit wider than any jump", [](LevelDocument* d) { fillRectangle(d, {13, 20}, {14, 60}, EMPTY_TILE); },
         "最远到第 25 列（坑", -1, 25},
    };
    for (const auto& c : cases) {
        LevelDocument doc = newLevelDocument();
        c.build(&doc);
        LevelProof proof;
        std::string error;
        // A search that falls short of the goal still returns 0; the shortfall is told by the
        // proof, and error is for levels that could not be searched.
        ASSERT_EQ(proveLevel(doc, SearchOptions{}, &proof, &error), 0) << c.name << ": " << error;
        const std::vector<LevelProblem> problems = proofProblems(proof);
        // Must stop the test here, since problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].text.find(c.words), std::string::npos) << c.name << ": " << problems[0].text;
        if (c.row >= 0) {
            EXPECT_EQ(problems[0].row, c.row) << c.name;
        }
        EXPECT_EQ(problems[0].column, c.column) << c.name;
        EXPECT_FALSE(problems[0].blocksSaving);
    }
}

TEST(LevelProofTest, AFinishedRunHoldsUntilTheLevelChanges)
{
    LevelDocument doc = newLevelDocument();
    LevelProof proof;
    std::string error;
    ASSERT_EQ(proveLevel(doc, SearchOptions{}, &proof, &error), 0) << error;
    EXPECT_EQ(proof.result.outcome, SEARCH_FINISHED);
    EXPECT_TRUE(proofProblems(proof).empty());
    EXPECT_TRUE(proofHolds(proof, doc));
    // One tile is enough to end the proof's hold, though the proof itself is not touched.
    paintTile(&doc, {5, 5}, '2');
    EXPECT_FALSE(proofHolds(proof, doc));
}

TEST(LevelProofTest, ALevelTheGameWouldRefuseIsNotSearched)
{
    LevelDocument doc = newLevelDocument();
    // '*' closes the object count in the file, so a caption may not hold it.
    doc.caption = "a*b";
    LevelProof proof;
    std::string error;
    EXPECT_EQ(proveLevel(doc, SearchOptions{}, &proof, &error), -1);
    EXPECT_FALSE(error.empty());
}

} // namespace
