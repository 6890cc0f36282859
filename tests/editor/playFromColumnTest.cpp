// The copy of a level that test play "from here" starts: columns cut away,
// objects moved with them, pipes whole, the goal's stretch kept, and the
// cut chosen so that the player starts on ground.
#include "levelChecks.h"
#include "playFromColumn.h"
#include "tileEdits.h"

#include <gtest/gtest.h>

namespace {

// Two pipes (columns 39-40 and 45-46), a brick and a block between them, a
// marked last column and objects on both sides of column 40, one where only
// a file could put it (above the top).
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
        {0, 40 * 32 - 1, 384}, // its left edge one pixel before column 40
        {0, 40 * 32, 384},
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
        {1, {{0, 1247, 384}, {0, 1248, 384}, {2, 1575, -20}}, {{11, 38, 'a'}, {12, 39, 'd'}, {8, 39, '2'}}},
        {39, {{0, 31, 384}, {0, 32, 384}, {2, 359, -20}}, {{11, 0, 'a'}, {12, 1, 'd'}, {8, 1, '2'}, {7, 5, '1'}}},
        // The first pipe is cut by the edge: it goes, as a paste would drop it.
        {40, {{0, 0, 384}, {2, 327, -20}}, {{11, 0, '0'}, {12, 0, '0'}, {8, 0, '2'}, {10, 5, 'e'}, {12, 6, 'j'}}},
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
