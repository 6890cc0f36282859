#include "decorations.h"
#include "fixtureBitmaps.h"
#include "tileDrawing.h"

#include "catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

// The 23 codes with a picture of their own.
const int32_t DRAWABLE[] = {200, 201, 202, 203, 204, 209, 210, 211, 212, 213, 214, 215,
                            216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226};
constexpr int DRAWABLE_COUNT = 23;

// What a cell of `code` must look like, away from a texture's keyed corner.
uint32_t lookOf(int32_t code)
{
    switch (code) {
    case 200: case 205: case 207: return textureColour(1);
    case 201: case 206: case 208: return textureColour(2);
    case 202: return textureColour(3);
    case 203: return textureColour(4);
    case 204: return textureColour(5);
    }
    if (code >= 209 && code <= 212)
        return pipePieceColour(1, code - 209);
    if (code >= 213 && code <= 218)
        return pipePieceColour(2, code - 213);
    if (code >= 219 && code <= 226)
        return pipePieceColour(3, code - 219);
    return CLEARED;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::path(::testing::TempDir()) / ("levelDrawing-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        initLevelMap(&map);
    }
    void TearDown() override
    {
        closeFixtureDisplay();
        std::filesystem::remove_all(folder);
    }
    void open(int skipSlot = -1) { ASSERT_EQ(openFixtureDisplay(folder.string(), skipSlot), 0); }

    std::filesystem::path folder;
    LevelMap map;
};

struct CameraCase {
    int cameraX;
    int firstColumn; // drawn columns, and the screen x of the first one
    int lastColumn;
    int firstX;
    friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << "cameraX " << c.cameraX; }
};

class TileCameraTest : public DrawingTest, public ::testing::WithParamInterface<CameraCase> {};

// Every pixel of every row's middle line shows the column that should be
// drawn there, or the cleared back buffer outside the drawn columns.
TEST_P(TileCameraTest, DrawsTheVisibleColumnsAtTheirPlaces)
{
    const CameraCase& c = GetParam();
    open();
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int col = 0; col < LEVEL_COLUMNS; ++col)
            map.cells[r][col] = DRAWABLE[(col + 3 * r) % DRAWABLE_COUNT];
    map.cameraX = c.cameraX;
    ASSERT_EQ(drawTiles(&map), 0);

    int drawnRight = c.firstX + (c.lastColumn - c.firstColumn + 1) * 32; // first x after the last column
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        int y = r * 32 + 16;
        for (int x = 0; x < 640; ++x) {
            uint32_t expected = CLEARED;
            if (x >= c.firstX && x < drawnRight)
                expected = lookOf(map.cells[r][c.firstColumn + (x - c.firstX) / 32]);
            ASSERT_EQ(pixelAt(x, y), expected) << "row " << r << " x " << x;
        }
    }
    // Opaque: the textures' key-coloured corners show.
    map.cells[2][c.firstColumn + 1] = 203;
    ASSERT_EQ(drawTiles(&map), 0);
    EXPECT_EQ(pixelAt(c.firstX + 32 + 1, 2 * 32 + 1), KEY);
}

INSTANTIATE_TEST_SUITE_P(Cameras, TileCameraTest,
                         ::testing::Values(CameraCase{0, 0, 17, 0},        // 18 columns from x 0
                                           CameraCase{33, 1, 19, -1},      // 19 columns, the first at -1
                                           CameraCase{5215, 162, 180, -31}, // the level's end
                                           CameraCase{-3, 0, 18, 3},       // overshoot at the start
                                           CameraCase{-40, 0, 17, 40},     // column -1 is not read
                                           CameraCase{(MAP_COLUMNS - 18) * 32 + 1, MAP_COLUMNS - 18, MAP_COLUMNS - 1, -1})); // the column past the grid is not read

TEST_F(DrawingTest, LookAlikeCodesShareAPictureAndOthersDrawNothing)
{
    open();
    const int32_t codes[] = {205, 206, 207, 208, 0, -1, 199, 227, 1000};
    for (int i = 0; i < 9; ++i)
        map.cells[4][i] = codes[i];
    ASSERT_EQ(drawTiles(&map), 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(pixelAt(i * 32 + 16, 4 * 32 + 16), lookOf(codes[i])) << "code " << codes[i];
}

// A cell shows its whole piece and nothing of the pieces beside it in the
// picture: the cells to its right and below, left empty, stay cleared.
TEST_F(DrawingTest, EachCellShowsItsPieceWithinItsOwnSquare)
{
    open();
    for (int32_t code : DRAWABLE) {
        initLevelMap(&map);
        map.cells[4][2] = code;
        ASSERT_EQ(drawTiles(&map), 0);
        EXPECT_EQ(pixelAt(3 * 32 - 1, 5 * 32 - 1), lookOf(code)) << "code " << code << ": its last pixel";
        EXPECT_EQ(pixelAt(3 * 32, 4 * 32 + 16), CLEARED) << "code " << code << ": right of it";
        EXPECT_EQ(pixelAt(2 * 32 + 16, 5 * 32), CLEARED) << "code " << code << ": below it";
        clearBackBuffer();
    }
}

TEST_F(DrawingTest, AFailedDrawStopsTheTiles)
{
    open(SLOT_PIPE_FIRST + 2); // no tall-pipe picture
    map.cells[0][2] = 200;
    map.cells[0][5] = 219;
    map.cells[0][6] = 200;
    map.cells[1][0] = 200;
    EXPECT_EQ(drawTiles(&map), -1);
    EXPECT_EQ(pixelAt(2 * 32 + 16, 16), textureColour(1));
    EXPECT_EQ(pixelAt(6 * 32 + 16, 16), CLEARED);
    EXPECT_EQ(pixelAt(16, 32 + 16), CLEARED);
}

TEST(DecorationLayout, RepeatsFourPicturesEvery576Pixels)
{
    LevelMap map;
    initLevelMap(&map);
    DecorationTable table{};
    layOutDecorations(&table, &map);
    struct Expected { int index, slot, x, y, width; };
    const Expected rows[] = {{0, 39, 50, 65, 68},     {1, 41, 200, 15, 104},  {2, 39, 350, 65, 68},
                             {3, 40, 500, 15, 132},   {4, 39, 626, 65, 68},   {41, 41, 5960, 15, 104},
                             {43, 40, 6260, 15, 132}};
    for (const Expected& e : rows) {
        const Decoration& d = table.entries[e.index];
        EXPECT_EQ(d.slot, e.slot) << e.index;
        EXPECT_EQ(d.x, e.x) << e.index;
        EXPECT_EQ(d.y, e.y) << e.index;
        EXPECT_EQ(d.width, e.width) << e.index;
    }
}

struct DecorationCase {
    const char* name;
    int cameraX;
    int x, y;          // a back-buffer pixel
    uint32_t expected; // what it shows
    friend void PrintTo(const DecorationCase& c, std::ostream* os) { *os << c.name; }
};

class DecorationViewTest : public DrawingTest, public ::testing::WithParamInterface<DecorationCase> {};

TEST_P(DecorationViewTest, DrawsEntriesWithAnEdgeInView)
{
    const DecorationCase& c = GetParam();
    open();
    DecorationTable table{};
    layOutDecorations(&table, &map);
    map.cameraX = c.cameraX;
    ASSERT_EQ(drawDecorations(&table, &map), 0);
    EXPECT_EQ(pixelAt(c.x, c.y), c.expected);
}

// Entry 0 (bgItem1, x 50 to 118, y 65) and entry 4 (bgItem1, x 626, y 65);
// the back buffer is 640 wide, so an entry drawn at screen x 576 or beyond
// still shows there.
INSTANTIATE_TEST_SUITE_P(
    Views, DecorationViewTest,
    ::testing::Values(DecorationCase{"opaqueAtItsPlace", 0, 50, 70, KEY},
                      DecorationCase{"bodyAtItsPlace", 0, 52, 74, decorationColour(1)},
                      DecorationCase{"rightEdgeInView", 117, 0, 70, decorationColour(1)},
                      DecorationCase{"leftEdgeAtViewEnd", 50, 578, 70, decorationColour(1)},
                      DecorationCase{"leftEdgePastViewEnd", 49, 600, 70, CLEARED},
                      DecorationCase{"secondPicture", 0, 510, 20, decorationColour(2)},
                      DecorationCase{"thirdPicture", 0, 210, 20, decorationColour(3)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
