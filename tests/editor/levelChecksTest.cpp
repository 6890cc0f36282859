// The checks shown before saving and test play.
#include "gameLayout.h"
#include "levelChecks.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "levelLoader.h"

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
        {"too many objects", [](LevelDocument* d) { d->objects.assign(101, LevelObject{0, 64, 384}); }, "物体太多", -1,
         -1, 100, true},
        {"an object outside", [](LevelDocument* d) { d->objects.push_back(LevelObject{1, 7000, 100}); },
         "关卡范围之外", 3, 180, 0, false},
        {"an unknown kind", [](LevelDocument* d) { d->objects.push_back(LevelObject{9, 64, 64}); }, "种类未知", -1,
         -1, 0, true},
        {"a star in the caption", [](LevelDocument* d) { d->caption = "a*"; }, "标题", -1, -1, -1, true},
        {"the start over a pit", [&](LevelDocument* d) { fillRectangle(d, {13, 0}, {14, 8}, EMPTY_TILE); },
         "起点下面是坑", GROUND_ROW, startColumn, -1, false},
        {"a walker inside a block",
         [](LevelDocument* d) {
             d->objects.push_back(LevelObject{0, 320, 384});
             paintTile(d, {12, 11}, '3');
         },
         "在方块里", 12, 11, 0, false},
        {"a hopper inside a pipe",
         [](LevelDocument* d) {
             placePipe(d, {12, 40}, 3);
             d->objects.push_back(LevelObject{3, 40 * 32, 366});
         },
         "在方块里", 11, 40, 0, false},
        {"a walker in the air", [](LevelDocument* d) { d->objects.push_back(LevelObject{0, 320, 200}); }, "悬在空中",
         6, 10, 0, false},
        {"a shelled enemy over a pit",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 10}, {14, 12}, EMPTY_TILE);
             d->objects.push_back(LevelObject{1, 330, 366});
         },
         "悬在空中", 11, 10, 0, false},
        {"a platform that stops out of view beyond a wide pit",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 30}, {14, 39}, EMPTY_TILE);
             d->objects.push_back(LevelObject{4, 1000, 400});
         },
         "视野外", 12, 31, 0, false},
        {"a pipe without its top right piece",
         [](LevelDocument* d) {
             placePipe(d, {12, 20}, 2);
             d->tiles[11][21] = EMPTY_TILE;
         },
         "管道不完整", 11, 20, -1, false},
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

TEST(LevelChecksTest, WhatIsNoFaultIsNotReported)
{
    const struct {
        const char* name;
        std::function<void(LevelDocument*)> build;
    } cases[] = {
        {"objects standing on ground, a block and a pipe",
         [](LevelDocument* d) {
             paintTile(d, {9, 20}, '3');
             placePipe(d, {12, 40}, 2);
             d->objects = {{0, 320, 384}, {1, 640, 238}, {3, 40 * 32, 352 - 50}, {0, 20 * 32, 288 - 32}};
         }},
        {"bobbers and platforms float",
         [](LevelDocument* d) { d->objects = {{2, 320, 200}, {4, 640, 200}}; }},
        {"a platform over a pit a jump crosses",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 30}, {14, 35}, EMPTY_TILE);
             d->objects.push_back(LevelObject{4, 1000, 400});
         }},
        {"a platform whose travel stays in view of the pit's edge",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 30}, {14, 39}, EMPTY_TILE);
             d->objects.push_back(LevelObject{4, 940, 400});
         }},
        {"the start on a single block over a pit",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 0}, {14, 8}, EMPTY_TILE);
             paintTile(d, {14, 3}, '3');
         }},
    };
    for (const auto& c : cases) {
        LevelDocument doc = newLevelDocument();
        c.build(&doc);
        for (const LevelProblem& p : checkLevel(doc))
            ADD_FAILURE() << c.name << ": " << p.text;
    }
}

} // namespace

namespace {

// The shipped levels as the checks see them: none is reported, except the
// faults listed here that their sources still have (the line goes when the
// level is mended).
TEST(LevelChecksTest, ShippedLevelsPassTheirChecks)
{
    // Level name and words of its problem, e.g. {"peboMap6", "视野外"}.
    const std::map<std::string, std::string> knownFaults = {};
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "peboMap" + std::to_string(n);
        std::string bytes;
        ASSERT_EQ(readLevelFile(std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap", &bytes), 0) << name;
        LevelDocument doc;
        std::string message;
        ASSERT_EQ(readLevelDocument(bytes, &doc, &message), 0) << name;
        const auto known = knownFaults.find(name);
        bool knownSeen = false;
        for (const LevelProblem& p : checkLevel(doc)) {
            if (known != knownFaults.end() && p.text.find(known->second) != std::string::npos)
                knownSeen = true;
            else
                ADD_FAILURE() << name << ": " << p.text;
        }
        EXPECT_EQ(knownSeen, known != knownFaults.end()) << name << ": the known fault is mended, drop it from the list";
    }
}

} // namespace
