/*
 * Strikes blocks on a level map and follows each bump through its life: startBump puts
 * TILE_BUMPING in the cell and fills a record of the table, and repeated advanceBumps calls move
 * that record until the twelfth writes the final code back. The base fixture sets up the map, the
 * table and the sound log before each test, so record 0 is the first one taken. The later tests
 * turn to full tables, the grid's edges and level reloads. The drawing test adds a display that
 * must be open before anything is drawn, and reads single pixels back from it.
 */
#include "bumpedBlocks.h"
#include "fixtureBitmaps.h"
#include "nullSound.h"
#include "tileDrawing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

class BumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initLevelMap(&map);
        resetBumps(&table);
        // The log lives outside the fixture, so sounds from an earlier test would otherwise be
        // counted here.
        soundLog = SoundLog{};
    }
    int activeCount() const
    {
        int n = 0;
        for (const BumpedBlock& b : table.blocks)
            n += b.active ? 1 : 0;
        return n;
    }

    LevelMap map;
    BumpTable table;
};

class UnbumpableTest : public BumpTest, public ::testing::WithParamInterface<int32_t> {};

// A refused strike must leave no trace: the same code in the cell, no record and no sound. The
// list holds 204, the final code of 200, 205 and 207, so those blocks can be bumped once only.
TEST_P(UnbumpableTest, StartsNothing)
{
    map.cells[6][20] = GetParam();
    startBump(&table, &map, 6, 20, 32, 32);
    EXPECT_EQ(map.cells[6][20], GetParam());
    EXPECT_EQ(activeCount(), 0);
    EXPECT_TRUE(soundLog.played.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, UnbumpableTest, ::testing::Values(0, -1, 202, 203, 204, 209, 219, 226));

// The codes fall into two groups: 200, 205 and 207 end as 204 without the brick sound, while 201,
// 206 and 208 end as 201 with it. As 201 is itself bumpable, the second group can be struck again.
struct BumpCase {
    int32_t code;
    int32_t finalCode;
    int slot; // picture during the bump
    bool brickSound;
};

class BumpLifeTest : public BumpTest, public ::testing::WithParamInterface<BumpCase> {};

// Twelve advance steps, the first in the frame of the strike: up 21 pixels
// in six, a rest, down 10 in four, then the cell gets its final code.
TEST_P(BumpLifeTest, RisesFallsAndWritesItsFinalCode)
{
    const BumpCase& c = GetParam();
    map.cells[7][40] = c.code;
    startBump(&table, &map, 7, 40, 32, 32);
    ASSERT_EQ(activeCount(), 1);
    // A reference, so the checks below see the record change with each step.
    const BumpedBlock& b = table.blocks[0];
    EXPECT_EQ(b.code, c.code);
    EXPECT_EQ(b.slot, c.slot);
    // In pixels of the map, not of the screen: column 40 gives 1280 wherever the camera is.
    EXPECT_EQ(b.x, 40 * 32);
    EXPECT_EQ(b.width, 32);
    EXPECT_EQ(b.height, 32);
    EXPECT_EQ(soundLog.played, c.brickSound ? std::vector<int>{106} : std::vector<int>{});

    // Offsets from the cell's top after each step, negative being up. The steps between them are
    // -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, so the first frame has y = 224 - 6 = 218.
    const int rise[11] = {-6, -11, -15, -18, -20, -21, -21, -20, -18, -15, -11};
    for (int frame = 0; frame < 11; ++frame) {
        advanceBumps(&table, &map);
        ASSERT_TRUE(b.active) << "frame " << frame;
        EXPECT_EQ(b.y, 7 * 32 + rise[frame]) << "frame " << frame;
        EXPECT_EQ(map.cells[7][40], TILE_BUMPING) << "the cell stays solid, frame " << frame;
    }
    // The bump ends from 11 pixels up; no step brings the record back to the cell's own height.
    advanceBumps(&table, &map);
    EXPECT_FALSE(b.active);
    EXPECT_EQ(map.cells[7][40], c.finalCode);
    // A step after the end must not write to the cell again.
    advanceBumps(&table, &map);
    EXPECT_EQ(map.cells[7][40], c.finalCode);
}

INSTANTIATE_TEST_SUITE_P(Codes, BumpLifeTest,
                         ::testing::Values(BumpCase{200, 204, 35, false}, BumpCase{205, 204, 35, false},
                                           BumpCase{207, 204, 35, false}, BumpCase{201, 201, 32, true},
                                           BumpCase{206, 201, 32, true}, BumpCase{208, 201, 32, true}),
                         [](const auto& info) { return std::to_string(info.param.code); });

TEST_F(BumpTest, BothHeadEdgesOnOneCellStartOneBumpTwoCellsStartTwo)
{
    map.cells[5][10] = 200;
    map.cells[5][11] = 201;
    startBump(&table, &map, 5, 10, 32, 32);
    // The second strike finds TILE_BUMPING in the cell, not 200, and must take no further record.
    startBump(&table, &map, 5, 10, 32, 32);
    EXPECT_EQ(activeCount(), 1);
    startBump(&table, &map, 5, 11, 32, 32);
    EXPECT_EQ(activeCount(), 2);
    EXPECT_EQ(table.blocks[1].column, 11);
}

TEST_F(BumpTest, AFullTableLeavesTheCellAsItWas)
{
    for (int c = 0; c < BUMP_COUNT; ++c) {
        map.cells[3][c] = 201;
        startBump(&table, &map, 3, c, 32, 32);
    }
    ASSERT_EQ(activeCount(), BUMP_COUNT);
    map.cells[3][50] = 205;
    startBump(&table, &map, 3, 50, 32, 32);
    EXPECT_EQ(map.cells[3][50], 205);
    // One sound for each bump that started, so the refused strike was silent too.
    EXPECT_EQ(soundLog.played.size(), size_t(BUMP_COUNT));

    // A record freed by an ended bump takes the next strike.
    for (int frame = 0; frame < 12; ++frame)
        advanceBumps(&table, &map);
    // The earlier bumps began together and ended on the same twelfth step, so the new one is alone
    // in the table.
    startBump(&table, &map, 3, 50, 32, 32);
    EXPECT_EQ(activeCount(), 1);
    EXPECT_EQ(map.cells[3][50], TILE_BUMPING);
}

TEST_F(BumpTest, CellsOutsideTheGridStartNothing)
{
    // Bricks everywhere, so that a column one past either edge, read as the
    // next or previous row's cell, would find one to bump.
    for (auto& row : map.cells)
        for (int32_t& cell : row)
            cell = 206;
    startBump(&table, &map, -1, 5, 32, 32);
    startBump(&table, &map, 30, 5, 32, 32);
    startBump(&table, &map, 5, 360, 32, 32);
    startBump(&table, &map, 5, -1, 32, 32);
    EXPECT_EQ(activeCount(), 0);
}

// The grid's edges, one cell either side: cells inside are read, cells
// outside read as empty whatever lies beside them in memory.
TEST_F(BumpTest, CellsAreReadOnlyInsideTheGrid)
{
    for (auto& row : map.cells)
        for (int32_t& cell : row)
            cell = 206;
    struct Cell {
        int row, column;
        bool inside;
    };
    // The four corners, then one step out over each of the four sides.
    const Cell cells[] = {
        {0, 0, true}, {MAP_ROWS - 1, MAP_COLUMNS - 1, true}, {0, MAP_COLUMNS - 1, true}, {MAP_ROWS - 1, 0, true},
        {-1, 0, false}, {0, -1, false}, {MAP_ROWS, 0, false}, {0, MAP_COLUMNS, false},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(inGrid(c.row, c.column), c.inside) << c.row << "," << c.column;
        // Outside the grid the answer is 0, one of the codes that start no bump.
        EXPECT_EQ(cellAt(&map, c.row, c.column), c.inside ? 206 : 0) << c.row << "," << c.column;
    }
}

// A bump still running when the level reloads writes into the new grid.
TEST_F(BumpTest, ResetClearsEveryRecordButLoadsDoNot)
{
    map.cells[2][2] = 206;
    startBump(&table, &map, 2, 2, 32, 32);
    map.cells[2][2] = 0; // a fresh load
    for (int frame = 0; frame < 12; ++frame)
        advanceBumps(&table, &map);
    // The record remembers its cell and what to write there: 201 follows from the 206 that was
    // struck, not from the 0 now in the cell.
    EXPECT_EQ(map.cells[2][2], 201);

    map.cells[2][3] = 200;
    startBump(&table, &map, 2, 3, 32, 32);
    resetBumps(&table);
    EXPECT_EQ(activeCount(), 0);
}

class BumpDrawingTest : public BumpTest {
protected:
    void SetUp() override
    {
        BumpTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::path(::testing::TempDir()) / ("bumpDrawing-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        ASSERT_EQ(openFixtureDisplay(folder.string()), 0);
    }
    void TearDown() override
    {
        // The display is closed before the folder it was opened on is deleted.
        closeFixtureDisplay();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

// The struck cell draws nothing; the bump draws its picture keyed, 15 pixels
// up after three steps, scrolled with the camera.
TEST_F(BumpDrawingTest, DrawsThePictureOfItsLookWhereItIs)
{
    // One code from each group, as the two groups show different pictures. The bump of the first
    // pass is still running after three steps, so the table and the back buffer are cleared before
    // the second.
    for (int32_t code : {205, 208}) {
        resetBumps(&table);
        clearBackBuffer();
        map.cells[5][10] = code;
        map.cameraX = 100;
        startBump(&table, &map, 5, 10, 32, 32);
        for (int frame = 0; frame < 3; ++frame)
            advanceBumps(&table, &map);
        ASSERT_EQ(drawTiles(&map), 0);
        ASSERT_EQ(drawBumps(&table, &map), 0);

        // With these numbers left is 220 and top is 145, so the picture covers rows 145 to 176.
        // Row 177 lies below it but still inside the struck cell, which spans 160 to 191, and
        // would show a tile if drawTiles had drawn one there.
        int left = 10 * 32 - 100, top = 5 * 32 - 15;
        uint32_t look = code == 205 ? textureColour(5) : textureColour(2);
        EXPECT_EQ(pixelAt(left + 16, top + 16), look) << code;
        EXPECT_EQ(pixelAt(left + 1, top + 1), CLEARED) << "keyed corner, code " << code;
        EXPECT_EQ(pixelAt(left + 16, top - 1), CLEARED) << code;
        EXPECT_EQ(pixelAt(left + 16, top + 32), CLEARED) << "the cell under it is not drawn, code " << code;
        EXPECT_EQ(pixelAt(left + 32, top + 16), CLEARED) << code;
    }
}

} // namespace
