// The checks shown before saving and test play.
#include "gameLayout.h"
#include "levelChecks.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(LevelChecksTest, ANewLevelHasNoProblems)
{
    EXPECT_TRUE(checkLevel(newLevelDocument()).empty());
}

TEST(LevelChecksTest, EachFaultIsFoundWithItsPlace)
{
    const GameLayout& layout = gameLayout();
    const int startRow = layout.start.y / 32;
    const int startColumn = layout.start.x / 32;
    struct Case {
        const char* name;
        std::function<void(LevelDocument*)> spoil;
        const char* words; // part of the message
        int row, column, object;
        bool blocks;
    };
    const Case cases[] = {
        {"start in a wall", [&](LevelDocument* d) { paintTile(d, {startRow, startColumn}, '3'); }, "起点在墙里",
         startRow, startColumn, -1, false},
        {"a wall column", [](LevelDocument* d) { fillRectangle(d, {0, 60}, {14, 60}, '3'); }, "没有通往终点的路", 0,
         60, -1, false},
        {"no ground before the goal",
         [&](LevelDocument* d) { fillRectangle(d, {0, 150}, {14, 180}, EMPTY_TILE); }, "终点前没有地面", GROUND_ROW,
         (layout.goal.x - layout.start.width) / 32, -1, false},
        {"too many objects", [](LevelDocument* d) { d->objects.assign(101, LevelObject{0, 64, 64}); }, "物体太多", -1,
         -1, 100, true},
        {"an object outside", [](LevelDocument* d) { d->objects.push_back(LevelObject{1, 7000, 100}); },
         "关卡范围之外", 3, 180, 0, false},
        {"an unknown kind", [](LevelDocument* d) { d->objects.push_back(LevelObject{9, 64, 64}); }, "种类未知", -1,
         -1, 0, true},
        {"a star in the caption", [](LevelDocument* d) { d->caption = "a*"; }, "标题", -1, -1, -1, true},
    };
    for (const Case& c : cases) {
        LevelDocument doc = newLevelDocument();
        c.spoil(&doc);
        std::vector<LevelProblem> problems = checkLevel(doc);
        ASSERT_EQ(problems.size(), 1u) << c.name;
        const LevelProblem& p = problems[0];
        EXPECT_NE(p.text.find(c.words), std::string::npos) << c.name << ": " << p.text;
        EXPECT_EQ(p.row, c.row) << c.name;
        EXPECT_EQ(p.column, c.column) << c.name;
        EXPECT_EQ(p.object, c.object) << c.name;
        EXPECT_EQ(p.blocksSaving, c.blocks) << c.name;
    }
}

TEST(LevelChecksTest, AGapInTheWallOrGroundNearTheGoalIsEnough)
{
    LevelDocument doc = newLevelDocument();
    fillRectangle(&doc, {1, 60}, {14, 60}, '3'); // row 0 stays open
    fillRectangle(&doc, {0, 150}, {14, 180}, EMPTY_TILE);
    paintTile(&doc, {GROUND_ROW, 172}, '4');
    EXPECT_TRUE(checkLevel(doc).empty());
}

} // namespace
