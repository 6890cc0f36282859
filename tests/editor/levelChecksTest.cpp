// The checks shown before saving and test play.
#include "enemyReach.h"
#include "gameLayout.h"
#include "levelChecks.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "levelLoader.h"

namespace {

// A new level with a pit in columns 4 to 6, too wide for a hopper's hop,
// between the player's start and the objects the cases put further right.
LevelDocument fencedLevel()
{
    LevelDocument doc = newLevelDocument();
    // Both ground rows are cleared, from GROUND_ROW to the last row. Without the pit, a walker,
    // shelled enemy or hopper placed on the open ground could also be reported as reaching the
    // start, and a case that expects one problem or none would fail.
    fillRectangle(&doc, {GROUND_ROW, 4}, {LEVEL_ROWS - 1, 6}, EMPTY_TILE);
    return doc;
}

TEST(LevelChecksTest, ANewLevelHasNoProblems)
{
    EXPECT_TRUE(checkLevel(newLevelDocument()).empty());
}

// Each case spoils a fresh fenced level and must yield exactly one problem, so a new case has to
// be built so that it sets off no second check.
TEST(LevelChecksTest, EachFaultIsFoundWithItsPlace)
{
    const GameLayout& layout = gameLayout();
    // The layout gives the start in pixels; dividing by the tile size of 32 gives the row and
    // column that the problems are reported in.
    const int startRow = layout.start.y / 32;
    const int startColumn = layout.start.x / 32;
    struct Case {
        const char* name;
        // A std::function, because some of the lambdas capture the start cell or the layout, which
        // a plain function pointer could not hold.
        std::function<void(LevelDocument*)> spoil;
        const char* words; // part of the message
        // Row and column are -1 when the problem has no cell, and object is -1 when it concerns no
        // object. Otherwise object is an index into doc.objects: with 101 objects it is 100, the
        // first one beyond the limit of 100.
        int row, column, object;
        // True for too many objects, an unknown kind and a bad caption; the other problems are
        // reported but leave saving possible.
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
        {"too many objects", [](LevelDocument* d) { d->objects.assign(101, LevelObject{0, 640, 384}); }, "物体太多", -1,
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
             // The walker starts at x 320 in column 10 but is wider than a cell, so its right edge
             // reaches into this block, which begins at x 352. The expected cell is the block's,
             // not that of the walker's corner.
             paintTile(d, {12, 11}, '3');
         },
         "在方块里", 12, 11, 0, false},
        {"a hopper inside a pipe",
         [](LevelDocument* d) {
             placePipe(d, {12, 40}, 3);
             // The pipe fills rows 10 to 12. The hopper is 50 high and spans y 366 to 415, so the
             // first pipe cell it overlaps is in row 366 / 32 = 11.
             d->objects.push_back(LevelObject{3, 40 * 32, 366});
         },
         "在方块里", 11, 40, 0, false},
        {"a walker in the air", [](LevelDocument* d) { d->objects.push_back(LevelObject{0, 320, 200}); }, "悬在空中",
         6, 10, 0, false},
        {"a shelled enemy over a pit",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 10}, {14, 12}, EMPTY_TILE);
             // The feet are at 366 + 50 = 416, exactly where the ground surface would be, so the
             // missing ground alone leaves it in the air. The place is its top left corner: row
             // 366 / 32 = 11, column 330 / 32 = 10.
             d->objects.push_back(LevelObject{1, 330, 366});
         },
         "悬在空中", 11, 10, 0, false},
        {"a platform that stops out of view beyond a wide pit",
         [](LevelDocument* d) {
             fillRectangle(d, {13, 30}, {14, 39}, EMPTY_TILE);
             // The pit spans x 960 to 1279. The next test has the two near misses: the same
             // platform over a pit of six columns, and this pit with the platform at x 940.
             d->objects.push_back(LevelObject{4, 1000, 400});
         },
         "视野外", 12, 31, 0, false},
        {"a pipe without its top right piece",
         [](LevelDocument* d) {
             placePipe(d, {12, 20}, 2);
             // Written straight into the grid, because paintTile would remove the whole pipe.
             // Three pieces remain, yet one problem is expected, at the pipe's top left cell.
             d->tiles[11][21] = EMPTY_TILE;
         },
         "管道不完整", 11, 20, -1, false},
        {"a walker that walks to the start",
         [](LevelDocument* d) {
             // Fills the fence pit again, so that the walker has unbroken ground to the start.
             fillRectangle(d, {GROUND_ROW, 4}, {LEVEL_ROWS - 1, 6}, GROUND_TILE);
             d->objects.push_back(LevelObject{0, 320, 384});
         },
         "能走到玩家的起点", 12, 10, 0, false},
    };
    for (const Case& c : cases) {
        LevelDocument doc = fencedLevel();
        c.spoil(&doc);
        std::vector<LevelProblem> problems = checkLevel(doc);
        // ASSERT rather than EXPECT, since problems[0] is read next and must exist.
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
    // The same clearing is reported in the test above as no ground before the goal; this single
    // tile is what makes the level pass.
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
             // Feet must meet a surface exactly: 238 + 50 and 256 + 32 both give 288, the top of
             // the block in row 9, and 302 + 50 gives 352, the top of the pipe. Two objects share
             // the block, so overlapping objects are no fault.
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
             // The block lies in the lower ground row, one below the usual surface, and still
             // counts as ground under the start.
             paintTile(d, {14, 3}, '3');
         }},
    };
    for (const auto& c : cases) {
        LevelDocument doc = fencedLevel();
        c.build(&doc);
        for (const LevelProblem& p : checkLevel(doc))
            ADD_FAILURE() << c.name << ": " << p.text;
    }
}

// Each enemy walks, falls and hops on its own from where it stands; those
// that come to the player's start are listed, whatever lies between.
TEST(LevelChecksTest, EnemiesThatCanComeToTheStartAreFound)
{
    const GameLayout& layout = gameLayout();
    const int startColumn = layout.start.x / TILE_SIZE;
    const struct {
        const char* name;
        std::function<void(LevelDocument*)> build;
        // Indices into the objects of the case, in ascending order, as the vectors are compared
        // element by element.
        std::vector<int> expected;
    } cases[] = {
        {"walkers on open ground, near and far, one at the left edge",
         [](LevelDocument* d) { d->objects = {{0, 320, 384}, {0, 5000, 384}, {0, 0, 384}}; }, {0, 1, 2}},
        {"a shelled enemy and a hopper on open ground",
         [](LevelDocument* d) { d->objects = {{1, 600, 366}, {3, 900, 366}}; }, {0, 1}},
        {"walkers behind a pit two columns wide",
         [](LevelDocument* d) {
             fillRectangle(d, {GROUND_ROW, 8}, {LEVEL_ROWS - 1, 9}, EMPTY_TILE);
             d->objects = {{0, 320, 384}, {1, 2000, 366}};
         },
         {}},
        {"a walker behind a wall two blocks high, a hopper hops over it",
         [](LevelDocument* d) {
             fillRectangle(d, {11, 8}, {12, 8}, '3');
             d->objects = {{0, 320, 384}, {3, 640, 366}};
         },
         {1}},
        {"a hopper behind a wall four blocks high",
         [](LevelDocument* d) {
             fillRectangle(d, {9, 8}, {12, 8}, '3');
             d->objects = {{3, 640, 366}};
         },
         {}},
        {"a walker on bricks walks off them over a wall two blocks high",
         [](LevelDocument* d) {
             fillRectangle(d, {9, 9}, {9, 14}, '2');
             fillRectangle(d, {11, 8}, {12, 8}, '3');
             // The walker's feet are at y 288 and the wall's top is at 11 * 32 = 352, so when it
             // steps off the left end of the bricks it is already above the wall.
             d->objects = {{0, 12 * 32, 9 * 32 - 32}};
         },
         {0}},
        {"a walker boxed in between two walls",
         [](LevelDocument* d) {
             fillRectangle(d, {11, 8}, {12, 8}, '3');
             fillRectangle(d, {11, 20}, {12, 20}, '3');
             d->objects = {{0, 320, 384}};
         },
         {}},
        {"a bobber over the start and one beside it, a platform over it",
         [&](LevelDocument* d) {
             // Only the bobber at the start's own x is expected; the one at x 400 does not come
             // over, and a platform is not listed even above the start.
             d->objects = {{2, layout.start.x, 300}, {2, 400, 300}, {4, startColumn * 32, 400}};
         },
         {0}},
    };
    for (const auto& c : cases) {
        // No fence here: its pit would keep walkers and hoppers on the right from the start and
        // spoil the cases that expect them to arrive.
        LevelDocument doc = newLevelDocument();
        c.build(&doc);
        EXPECT_EQ(enemiesReachingStart(doc), c.expected) << c.name;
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
            // A problem is excused only if its text contains the words listed for this level; any
            // other one fails the test. With an empty list, every problem is a failure.
            if (known != knownFaults.end() && p.text.find(known->second) != std::string::npos)
                knownSeen = true;
            else
                ADD_FAILURE() << name << ": " << p.text;
        }
        // Fails when a listed fault no longer turns up, so the list cannot keep outdated entries.
        // For a level without an entry both sides are false.
        EXPECT_EQ(knownSeen, known != knownFaults.end()) << name << ": the known fault is mended, drop it from the list";
    }
}

} // namespace
