#include "bitmap.h"
#include "bitmapFixture.h"
#include "draw.h"
#include "headlessDisplay.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint32_t BACKDROP = 0x102030;
constexpr uint32_t KEY = 0x5080FF;

// Column x of the picture has red x and a fixed green and blue, so a read
// pixel tells which source column landed there.
uint32_t columnColour(int x, int y)
{
    return uint32_t(x) << 16 | uint32_t(100 + y) << 8 | 0x40;
}

class DrawTest : public HeadlessDisplay {
protected:
    void SetUp() override
    {
        directory = makeTemporaryDirectory();
        openAt(32);
        FillSurface(TARGET_BACK_BUFFER, BACKDROP);
    }
    void TearDown() override
    {
        HeadlessDisplay::TearDown();
        std::filesystem::remove_all(directory);
    }
    void load(int slot, int width, int height, const PixelFunction& pixel, int key = static_cast<int>(KEY))
    {
        writeFile(directory + "/p.bmp", makeBitmap(width, height, pixel));
        ASSERT_EQ(LoadSlot(MEMORY_VIDEO, key, (directory + "/p.bmp").c_str(), slot), 0);
    }
    std::string directory;
};

struct ClipCase {
    int x;
    int firstScreenColumn; // first column drawn
    int firstSourceColumn; // the source column that lands there
    int columns;           // columns drawn
};

class ClipTest : public DrawTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, DrawsOnlyTheVisibleColumns)
{
    const ClipCase& c = GetParam();
    load(31, 32, 32, columnColour);
    EXPECT_EQ(DrawSlot(c.x, 100, nullptr, 31, false), 0);
    for (int screenX = 0; screenX < 640; ++screenX) {
        int source = screenX - c.firstScreenColumn + c.firstSourceColumn;
        bool drawn = screenX >= c.firstScreenColumn && screenX < c.firstScreenColumn + c.columns;
        ASSERT_EQ(backPixel(screenX, 110), drawn ? columnColour(source, 10) : BACKDROP) << screenX;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ClipTest,
                         ::testing::Values(ClipCase{-10, 0, 10, 22}, ClipCase{630, 630, 0, 10},
                                           ClipCase{300, 300, 0, 32}, ClipCase{-40, 0, 0, 0},
                                           ClipCase{640, 0, 0, 0}));

// Keyed copies take their own path: whatever the place, the source
// rectangle and the depth, they must leave exactly what SDL's blit leaves.
struct KeyedCase {
    int x, y;
    bool part; // a source rectangle inside the picture, else the whole picture
};

class KeyedCopyTest : public DrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyedCopyTest, MatchesSdlsBlitAtEveryEdge)
{
    HeadlessDisplay::TearDown();
    openAt(GetParam());
    // Every third pixel is the key.
    load(31, 40, 36, [](int x, int y) { return (x + y) % 3 == 0 ? KEY : columnColour(x, y); });
    const SurfaceSlot& slot = display.slots[31];
    const KeyedCase cases[] = {{-10, 5, false}, {630, 5, false}, {5, -10, false},  {5, 470, false},
                               {-20, -20, true}, {620, 460, true}, {300, 200, true}, {-40, 100, false},
                               {640, 100, false}, {100, 480, true}, {-1000, -1000, false}};
    SDL_Surface* back = display.backBuffer;
    std::vector<uint32_t> drawn(640 * 480);
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + (c.part ? " part" : ""));
        Rect part{3, 2, 30, 33};
        FillSurface(TARGET_BACK_BUFFER, 0x123456 & (GetParam() == 16 ? 0xFFFF : 0xFFFFFF));
        ASSERT_EQ(DrawSlot(c.x, c.y, c.part ? &part : nullptr, 31, true), 0);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                drawn[y * 640 + x] = backPixel(x, y);
        FillSurface(TARGET_BACK_BUFFER, 0x123456 & (GetParam() == 16 ? 0xFFFF : 0xFFFFFF));
        SDL_Rect from = c.part ? SDL_Rect{3, 2, 28, 32} : SDL_Rect{0, 0, slot.width, slot.height};
        SDL_Rect to{c.x, c.y, from.w, from.h};
        SDL_BlitSurface(slot.surface, &from, back, &to);
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                differing += drawn[y * 640 + x] != backPixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, KeyedCopyTest, ::testing::Values(32, 16));

TEST_F(DrawTest, PicturesPastTheTopAndBottomAreCutAndWhollyOutsideDrawNothing)
{
    load(31, 32, 32, columnColour);
    EXPECT_EQ(DrawSlot(0, -31, nullptr, 31, false), 0);
    EXPECT_EQ(backPixel(5, 0), columnColour(5, 31));
    EXPECT_EQ(backPixel(5, 1), BACKDROP);
    EXPECT_EQ(DrawSlot(0, 470, nullptr, 31, false), 0);
    EXPECT_EQ(backPixel(5, 479), columnColour(5, 9));
    EXPECT_EQ(DrawSlot(0, 480, nullptr, 31, false), 0);
    EXPECT_EQ(DrawSlot(-1000, -1000, nullptr, 31, false), 0);
}

TEST_F(DrawTest, SourceRectangleCopiesItsBlockOnly)
{
    // Two 32 x 32 blocks side by side.
    load(32, 64, 32, [](int x, int y) { return x < 32 ? 0x111111u : columnColour(x, y); });
    Rect second{32, 0, 63, 31};
    EXPECT_EQ(DrawSlot(200, 50, &second, 32, false), 0);
    EXPECT_EQ(backPixel(200, 50), columnColour(32, 0));
    EXPECT_EQ(backPixel(231, 81), columnColour(63, 31));
    EXPECT_EQ(backPixel(232, 50), BACKDROP);
    EXPECT_EQ(backPixel(200, 82), BACKDROP);
    EXPECT_EQ(backPixel(199, 50), BACKDROP);
}

TEST_F(DrawTest, KeyedDrawingSkipsKeyPixelsAndOpaqueDrawingCopiesThem)
{
    // A 10 x 10 picture whose left half is the key colour.
    load(33, 10, 10, [](int x, int) { return x < 5 ? KEY : 0xABCDEFu; });
    EXPECT_EQ(DrawSlot(0, 0, nullptr, 33, true), 0);
    EXPECT_EQ(backPixel(4, 4), BACKDROP);
    EXPECT_EQ(backPixel(5, 4), 0xABCDEFu);
    EXPECT_EQ(DrawSlot(0, 0, nullptr, 33, false), 0);
    EXPECT_EQ(backPixel(4, 4), KEY);
    // Keyed again after an opaque copy: the key is still in force.
    FillSurface(TARGET_BACK_BUFFER, BACKDROP);
    EXPECT_EQ(DrawSlot(0, 0, nullptr, 33, true), 0);
    EXPECT_EQ(backPixel(0, 0), BACKDROP);
}

TEST_F(DrawTest, KeyedDrawingOfAnAllKeyPictureChangesNothing)
{
    for (int bits : {32, 16}) {
        SCOPED_TRACE(bits);
        CloseDisplay();
        openAt(bits);
        FillSurface(TARGET_BACK_BUFFER, ConvertColour(BACKDROP));
        load(34, 40, 40, [](int, int) { return KEY; });
        EXPECT_EQ(DrawSlot(-5, -5, nullptr, 34, true), 0);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(backPixel(x, y), ConvertColour(BACKDROP));
    }
}

TEST_F(DrawTest, EmptyOrUnknownSlotsAndEmptyRectanglesFailQuietly)
{
    EXPECT_EQ(DrawSlot(0, 0, nullptr, 12, false), -1);
    EXPECT_EQ(DrawSlot(0, 0, nullptr, 71, true), -1);
    EXPECT_EQ(DrawSlot(0, 0, nullptr, -3, true), -1);
    load(31, 32, 32, columnColour);
    Rect inverted{10, 10, 5, 20};
    EXPECT_EQ(DrawSlot(0, 0, &inverted, 31, false), -1);
    // A rectangle reaching past the picture copies only what the picture has.
    Rect past{16, 0, 63, 31};
    EXPECT_EQ(DrawSlot(0, 0, &past, 31, false), 0);
    EXPECT_EQ(backPixel(0, 0), columnColour(16, 0));
    EXPECT_EQ(backPixel(16, 0), BACKDROP);
}

// Counts back-buffer pixels in a box that differ from the backdrop.
int changedPixels(int left, int top, int right, int bottom)
{
    int changed = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            changed += backPixel(x, y) != BACKDROP;
    return changed;
}

TEST_F(DrawTest, TextDrawsGlyphsInsideItsCellsOnly)
{
    ASSERT_EQ(DrawTextLine("5", 622, 177, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    EXPECT_GT(changedPixels(622, 177, 629, 193), 10);
    // The background around the glyph stays: nothing outside one 8 x 17 cell
    // (a pixel of slack for antialiasing).
    EXPECT_EQ(changedPixels(600, 150, 639, 176), 0);
    EXPECT_EQ(changedPixels(631, 177, 639, 200), 0);
    EXPECT_EQ(changedPixels(600, 195, 639, 210), 0);
    EXPECT_EQ(backPixel(622, 177), BACKDROP); // the cell's corner is background
    bool white = false; // a glyph stroke at full ink
    for (int y = 177; y < 194; ++y)
        for (int x = 622; x < 630; ++x)
            white = white || (backPixel(x, y) & 0xF0F0F0) == 0xF0F0F0;
    EXPECT_TRUE(white);
}

TEST_F(DrawTest, TextAdvancesOneEightPixelCellPerCharacter)
{
    ASSERT_EQ(DrawTextLine("MMMMMMMMMM", 100, 100, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    EXPECT_GT(changedPixels(172, 100, 179, 116), 5); // the tenth cell
    EXPECT_EQ(changedPixels(181, 95, 200, 120), 0);
}

TEST_F(DrawTest, TextColourIsBlueGreenRed)
{
    ASSERT_EQ(DrawTextLine("M", 10, 10, 0x0000FF, TARGET_BACK_BUFFER), 0); // red
    bool red = false;
    for (int y = 10; y < 27; ++y)
        for (int x = 10; x < 18; ++x)
            red = red || (backPixel(x, y) & 0xF0F0C0) == 0xF00000;
    EXPECT_TRUE(red);
}

// The same caption as UTF-8 and as GBK bytes draws the same picture, and the
// CJK glyphs are real glyphs, not the same box for every character.
TEST_F(DrawTest, GbkAndUtf8CaptionsDrawTheSameGlyphs)
{
    std::string utf8 = "关卡1"; // 关 卡 in UTF-8, then a digit
    std::string gbk = "\xB9\xD8\xBF\xA8" "1";
    ASSERT_EQ(DrawTextLine(utf8, 0, 0, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    ASSERT_EQ(DrawTextLine(gbk, 0, 40, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    int inked = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(backPixel(x, y), backPixel(x, y + 40)) << x << "," << y;
            inked += backPixel(x, y) != BACKDROP;
        }
    EXPECT_GT(inked, 40);
    int firstGlyph = changedPixels(0, 0, 15, 16);
    EXPECT_GT(firstGlyph, 20);
    bool differ = false;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 16; ++x)
            differ = differ || backPixel(x, y) != backPixel(x + 16, y);
    EXPECT_TRUE(differ);
}

TEST_F(DrawTest, LongTextIsCutAtThePictureEdge)
{
    std::string longCaption(200, 'W');
    EXPECT_EQ(DrawTextLine(longCaption, 576, 321, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    EXPECT_GT(changedPixels(630, 321, 639, 337), 0);
    EXPECT_EQ(DrawTextLine("", 0, 0, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
    EXPECT_EQ(DrawTextLine("x", 0, 0, 0xFFFFFF, 12), -1); // empty slot
}

} // namespace

namespace {

// The panel's numbers are drawn every frame; rendered glyphs are kept
// between frames, and a changed number must still show as itself.
TEST_F(DrawTest, ARedrawnNumberShowsItsNewDigits)
{
    auto shot = [] {
        std::vector<uint32_t> pixels;
        for (int y = 177; y < 194; ++y)
            for (int x = 622; x < 640; ++x)
                pixels.push_back(backPixel(x, y));
        return pixels;
    };
    std::vector<std::vector<uint32_t>> frames;
    for (const char* number : {"5", "4", "5", "4"}) {
        FillSurface(TARGET_BACK_BUFFER, BACKDROP);
        ASSERT_EQ(DrawTextLine(number, 622, 177, 0xFFFFFF, TARGET_BACK_BUFFER), 0);
        frames.push_back(shot());
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_EQ(frames[0], frames[2]);
    EXPECT_EQ(frames[1], frames[3]);
}

} // namespace
