// The copy of a level that test play "from here" starts: columns cut away,
// objects moved with them, pipes whole, the goal's stretch kept, and the
// cut chosen so that the player starts on ground and out of every enemy's reach.
#include "enemyReach.h"
#include "levelChecks.h"
#include "playFromColumn.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

namespace {

// Two pipes (columns 39-40 and 45-46), a brick and a block between them, a
// marked last column and objects on both sides of column 40, one where only
// a file could put it (above the top). They are bobbers, which stay where
// they are, so that no cut leaves one out for coming to the start.
LevelDocument fixture()
{
    LevelDocument doc = newLevelDocument();
    doc.caption = "Cut";
    EXPECT_EQ(placePipe(&doc, {12, 39}, 2), 0);
    EXPECT_EQ(placePipe(&doc, {12, 45}, 3), 0);
    paintTile(&doc, {8, 40}, '2');
    paintTile(&doc, {7, 44}, '1');
    paintTile(&doc, {12, 180}, '5');
    doc.objects = {
        {2, 40 * 32 - 1, 384}, // its left edge one pixel before column 40
        {2, 40 * 32, 384},
        {2, 50 * 32 + 7, -20},
        {4, 10, 300},
    };
    return doc;
}

struct Cell {
    int row;
    int column;
    char tile;
};

TEST(PlayFromColumnTest, CutsColumnsMovesObjectsAndKeepsPipesWhole)
{
    const LevelDocument doc = fixture();
    struct Case {
        int column;
        std::vector<LevelObject> objects;
        std::vector<Cell> cells; // checked in the cut level
    };
    const Case cases[] = {
        {1, {{2, 1247, 384}, {2, 1248, 384}, {2, 1575, -20}}, {{11, 38, 'a'}, {12, 39, 'd'}, {8, 39, '2'}}},
        {39, {{2, 31, 384}, {2, 32, 384}, {2, 359, -20}}, {{11, 0, 'a'}, {12, 1, 'd'}, {8, 1, '2'}, {7, 5, '1'}}},
        // The first pipe is cut by the edge: it goes, as a paste would drop it.
        {40, {{2, 0, 384}, {2, 327, -20}}, {{11, 0, '0'}, {12, 0, '0'}, {8, 0, '2'}, {10, 5, 'e'}, {12, 6, 'j'}}},
        {46, {{2, 135, -20}}, {{10, 0, '0'}, {12, 0, '0'}, {11, 0, '0'}}},
        {180, {}, {{12, 0, '5'}, {12, 90, '5'}, {13, 90, '4'}, {11, 90, '0'}}},
    };
    for (const Case& c : cases) {
        const LevelDocument cut = levelFromColumn(doc, c.column);
        EXPECT_EQ(cut.caption, doc.caption) << "cut at " << c.column;
        EXPECT_EQ(cut.objects, c.objects) << "cut at " << c.column;
        for (const Cell& cell : c.cells)
            EXPECT_EQ(cut.tiles[cell.row][cell.column], cell.tile)
                << "cut at " << c.column << ", cell " << cell.row << "," << cell.column;
        const int kept = LEVEL_COLUMNS - c.column;
        for (int r = 0; r < LEVEL_ROWS; ++r) {
            for (int col = 0; col < LEVEL_COLUMNS; ++col) {
                const char tile = cut.tiles[r][col];
                if (col < kept && pipeHeightOf(doc.tiles[r][col + c.column]) == 0) {
                    EXPECT_EQ(tile, doc.tiles[r][col + c.column]) << "cut at " << c.column << ", cell " << r << "," << col;
                }
                if (col >= kept) { // the goal's stretch: the last column again
                    EXPECT_EQ(tile, doc.tiles[r][LEVEL_COLUMNS - 1]) << "cut at " << c.column << ", cell " << r << "," << col;
                }
                CellPosition corner;
                int height = 0;
                if (pipeHeightOf(tile) != 0) {
                    EXPECT_TRUE(wholePipeAt(cut, {r, col}, &corner, &height)) << "cut at " << c.column << ": broken pipe";
                }
            }
        }
        std::string text, error;
        EXPECT_EQ(levelDocumentText(cut, &text, &error), 0) << "cut at " << c.column << ": " << error;
        for (const LevelProblem& p : checkLevel(cut))
            EXPECT_FALSE(p.blocksSaving) << "cut at " << c.column << ": " << p.text;
    }
}

TEST(PlayFromColumnTest, CuttingAtTheFirstColumnGivesTheLevelAsItIs)
{
    LevelDocument doc = fixture();
    doc.tiles[12][100] = 'a'; // half a pipe, as a file may hold it: kept too
    EXPECT_TRUE(levelFromColumn(doc, 0) == doc);
    EXPECT_TRUE(levelFromColumn(doc, -5) == doc);
}

TEST(PlayFromColumnTest, TheStartIsMovedRightUntilThePlayerStandsOnGround)
{
    // The player starts over columns 2 and 3 of the cut level, on row 13.
    struct Case {
        const char* name;
        std::vector<CellPosition> emptied; // cells taken out of the ground rows
        std::vector<CellPosition> walls;   // bricks put where the player stands
        int viewColumn;
        int span;
        int expected;
    };
    std::vector<CellPosition> widePit;
    for (int c = 70; c <= 100; ++c)
        widePit.insert(widePit.end(), {{13, c}, {14, c}});
    const Case cases[] = {
        {"flat ground", {}, {}, 50, 18, 50},
        {"a pit under the start", {{13, 52}, {14, 52}, {13, 53}, {14, 53}}, {}, 50, 18, 51},
        {"a pit under one foot", {{13, 52}, {14, 52}}, {}, 50, 18, 50},
        {"a wall where the player would stand", {}, {{11, 62}, {12, 63}}, 60, 18, 62},
        {"a pit wider than the search", widePit, {}, 70, 18, 70},
        {"a pit the search crosses", widePit, {}, 70, 40, 98},
    };
    for (const Case& c : cases) {
        LevelDocument doc = newLevelDocument();
        for (const CellPosition& cell : c.emptied)
            paintTile(&doc, cell, EMPTY_TILE);
        for (const CellPosition& cell : c.walls)
            paintTile(&doc, cell, '2');
        EXPECT_EQ(playStartColumn(doc, c.viewColumn, c.span), c.expected) << c.name;
    }
}

} // namespace

namespace {

// No enemy can come to the player who starts the copy: the start moves past
// those it can within view, and the copy leaves out those it cannot.
TEST(PlayFromColumnTest, ThePlayerNeverStartsWithinAnEnemysReach)
{
    struct Case {
        const char* name;
        std::vector<LevelObject> objects;
        int wallColumn; // a wall two blocks high on the ground, or -1
        int expectedColumn;
        size_t keptObjects; // in the copy
    };
    const Case cases[] = {
        {"a walker in view: the start moves past it", {{0, 53 * 32, 384}}, -1, 54, 0},
        {"a walker beyond the view: it is left out", {{0, 100 * 32, 384}}, -1, 50, 0},
        {"a walker behind a wall: it stays", {{0, 100 * 32, 384}}, 70, 50, 1},
        {"a hopper over the wall and a walker behind it", {{3, 100 * 32, 366}, {0, 101 * 32, 384}}, 70, 50, 1},
    };
    for (const Case& c : cases) {
        LevelDocument doc = newLevelDocument();
        doc.objects = c.objects;
        if (c.wallColumn >= 0)
            fillRectangle(&doc, {11, c.wallColumn}, {12, c.wallColumn}, '3');
        const int column = playStartColumn(doc, 50, 18);
        EXPECT_EQ(column, c.expectedColumn) << c.name;
        const LevelDocument cut = levelFromColumn(doc, column);
        EXPECT_EQ(cut.objects.size(), c.keptObjects) << c.name;
        EXPECT_EQ(enemiesReachingStart(cut), std::vector<int>{}) << c.name;
    }
}

} // namespace
