/*
 * Checks how a level text or file becomes the map's grid of tile codes, its caption and the object
 * record. The tests build a text from sampleLevel, change one part, load it into the fixture's map
 * and compare cells, caption and objects. Two kinds of failure are kept apart: a text that is
 * rejected returns -5 and empties the grid, while a path that cannot be read returns -1 and leaves
 * the map as it was. LevelFileTest adds a directory of its own for the tests that go through real
 * files.
 */
#include "levelLoader.h"
#include "levelText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// gtest builds a new fixture object for each test, so no map or record carries over from one test
// to the next.
class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { initLevelMap(&map); }
    LevelMap map;
    LevelFile file; // the record the last load read
};

// A rejected file clears the grid, so rows beyond row 0 must be empty too.
TEST_F(LevelLoaderTest, RejectedFileAfterGoodOneKeepsCaptionAndObjectsButEmptiesGrid)
{
    ASSERT_EQ(loadLevelText(&map, levelText(sampleLevel()), &file), 0);
    // Moved away from 0 so that the reset by the rejected load can be seen.
    map.cameraX = 700;
    EXPECT_EQ(loadLevelText(&map, "Bad level", &file), -5);
    EXPECT_EQ(map.caption, "Level one");
    EXPECT_EQ(file.objects, (std::vector<LevelObject>{{0, 640, 384}}));
    EXPECT_EQ(map.cameraX, 0);
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c)
            ASSERT_EQ(map.cells[r][c], 0) << r << "," << c;
}

TEST_F(LevelLoaderTest, CrLfAndLfLevelsReadAlike)
{
    LevelTextParts parts = sampleLevel();
    parts.caption = "Two\r\nlines";
    parts.count = " 1\r\n";
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    // Copied because the second load writes into the same map.
    LevelMap lf = map;

    parts.lineBreak = "\r\n";
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    EXPECT_EQ(std::memcmp(map.cells, lf.cells, sizeof map.cells), 0);
    EXPECT_EQ(map.caption, "Two\nlines");
    EXPECT_EQ(lf.caption, "Two\nlines");
}

// The table of tile characters, and the grid's layout: row r starts at r x 181.
TEST_F(LevelLoaderTest, TileCharactersBecomeCodesAtTheirCells)
{
    LevelTextParts parts = sampleLevel();
    const std::string tiles = "0123456789abcdefghijklmnopqrstuvwxyzABCZ%, .";
    // Overwrites 44 characters in place, so the row keeps its length and the rows below stay
    // aligned.
    parts.rows[3].replace(0, tiles.size(), tiles);
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);

    const int32_t expected[] = {0,   200, 201, 202, 203, 204, 205, 206, 207, 208, // "0" to "9"
                                209, 210, 211, 212,                               // small pipe
                                213, 214, 215, 216, 217, 218,                     // middle pipe
                                219, 220, 221, 222, 223, 224, 225, 226,           // tall pipe
                                0,   0,   0,   0,   0,   0,   0,   0,             // "s" to "z"
                                0,   0,   0,   0,   0,   0,   0,   0};            // "ABCZ%, ."
    // The loop indexes both by the same i, so a mismatch must end the test here before it reads
    // past the shorter one.
    ASSERT_EQ(std::size(expected), tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(map.cells[3][i], expected[i]) << "character " << tiles[i];
    // These come from sampleLevel's own blocks and show that the replaced row did not shift the
    // others: '2' gives 201, 'k' gives 219 and '3' gives 202.
    EXPECT_EQ(map.cells[5][7], 201);
    EXPECT_EQ(map.cells[13][100], 219);
    for (int c = 0; c < 180; ++c)
        EXPECT_EQ(map.cells[14][c], 202);
}

// Column 180 is read from the place of the line break, which is no tile and gives 0. Rows of 181
// tiles without line breaks have the same total length, so there the last '4' gives 203.
TEST_F(LevelLoaderTest, LineBreakFillsColumn180UnlessRowsHave181Tiles)
{
    LevelTextParts parts = sampleLevel();
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    for (int r = 0; r < LEVEL_ROWS; ++r)
        EXPECT_EQ(map.cells[r][180], 0) << "row " << r;

    for (auto& row : parts.rows)
        row += '4';
    parts.lineBreak = "";
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    for (int r = 0; r < LEVEL_ROWS; ++r)
        EXPECT_EQ(map.cells[r][180], 203) << "row " << r;
    // Row 14 and the caption still start where they should, so the 181st tile was taken as part of
    // its row.
    EXPECT_EQ(map.cells[14][0], 202);
    EXPECT_EQ(map.caption, "Level one");
}

TEST_F(LevelLoaderTest, CellsOutsideTheLevelAreClearedAtEveryLoad)
{
    // Fills the whole map, including the cells no level reaches, so that any the load fails to
    // clear still hold 201.
    for (auto& row : map.cells)
        for (auto& cell : row)
            cell = 201;
    LevelTextParts parts = sampleLevel();
    for (auto& row : parts.rows)
        row = std::string(180, '2') + '2';
    parts.lineBreak = "";
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c)
            ASSERT_EQ(map.cells[r][c], r < LEVEL_ROWS && c < LEVEL_COLUMNS ? 201 : 0) << r << "," << c;
}

TEST_F(LevelLoaderTest, ObjectsAreTheEntriesAfterTheFirstStar)
{
    LevelTextParts parts = sampleLevel();
    parts.caption = "Stars ahead";
    // The blank after the number does not spoil the count. The second star, after the third entry,
    // is past what the count takes.
    parts.count = "3 ";
    parts.objects = "0,640,384,%4,1200,300,%3,1500,366,%*\r\n";
    ASSERT_EQ(loadLevelText(&map, levelText(parts), &file), 0);
    EXPECT_EQ(file.objects, (std::vector<LevelObject>{{0, 640, 384}, {4, 1200, 300}, {3, 1500, 366}}));
}

// The directory name holds the process id and the test's name, so tests running at the same time
// do not remove each other's files.
class LevelFileTest : public LevelLoaderTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the map is only initialised if it is called
        // here.
        LevelLoaderTest::SetUp();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("levels-" + std::to_string(getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to a loader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(LevelFileTest, ReadsTheSameFileAlikeTwice)
{
    LevelTextParts parts = sampleLevel();
    parts.lineBreak = "\r\n";
    std::string path = write("level.peboMap", levelText(parts));
    ASSERT_EQ(loadLevel(&map, path, &file), 0);
    LevelMap first = map;
    map.cells[0][0] = -1; // as a bump would leave it
    ASSERT_EQ(loadLevel(&map, path, &file), 0);
    EXPECT_EQ(std::memcmp(map.cells, first.cells, sizeof map.cells), 0);
    EXPECT_EQ(map.cells[0][0], 200);
    EXPECT_EQ(map.caption, first.caption);
}

TEST_F(LevelFileTest, UnreadableFilesChangeNothing)
{
    ASSERT_EQ(loadLevelText(&map, levelText(sampleLevel()), &file), 0);
    map.cameraX = 321;
    LevelMap before = map;
    // The second path exists but is a directory, so a name that is there and yet cannot be read as
    // a file must also give -1.
    for (const std::string& path : {(dir / "missing.peboMap").string(), dir.string()}) {
        EXPECT_EQ(loadLevel(&map, path, &file), -1) << path;
        EXPECT_EQ(std::memcmp(map.cells, before.cells, sizeof map.cells), 0);
        EXPECT_EQ(map.cameraX, 321);
        EXPECT_EQ(map.caption, before.caption);
    }
}

TEST_F(LevelFileTest, FilesBeyondTheSizeLimitAreRejected)
{
    LevelTextParts parts = sampleLevel();
    parts.objects = "0,640,384,%";
    std::string text = levelText(parts);
    // Line breaks after the last entry add length without changing the object list.
    std::string atLimit = text + std::string(LEVEL_FILE_LIMIT - text.size(), '\n');
    EXPECT_EQ(loadLevel(&map, write("atLimit.peboMap", atLimit), &file), 0);
    EXPECT_EQ(file.objects, (std::vector<LevelObject>{{0, 640, 384}}));
    EXPECT_EQ(loadLevel(&map, write("overLimit.peboMap", atLimit + "\n"), &file), -5);
    // The load before left 200 here, so 0 shows that the oversized file emptied the grid.
    EXPECT_EQ(map.cells[0][0], 0);
}

} // namespace
