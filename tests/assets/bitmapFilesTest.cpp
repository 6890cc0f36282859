// The shipped pictures, read with the game's own bitmap reader: every file of
// the catalogue at the size the drawing code relies on, in 24 bits; sprites
// painted on their colour key; opaque pictures empty in the sky's colour;
// the screens' buttons under their click rectangles, in both languages'
// pictures; and the icon, program picture and launcher picture in their
// formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "bitmap.h"
#include "pictureList.h"
#include "pictureSet.h"
#include "screenLayout.h"

namespace {

const std::string DIST = BRINKO_DIST_DIR;

// A bitmap read by the game's reader, with its pixels as 0x00RRGGBB.
struct Loaded {
    int width = 0, height = 0, bits = 0;
    std::vector<uint32_t> pixels;  // top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A file of the program folder ("bmps/en/begin.bmp").
bool loadFile(const std::string& relative, Loaded* out)
{
    BitmapFile file;
    const std::string path = DIST + "/" + relative;
    if (ReadBitmapFile(&file, path.c_str()) != 0)
        return false;
    out->width = file.width;
    out->height = file.height;
    out->bits = file.bitCount;
    if (file.bitCount == 24)
        for (int y = 0; y < file.height; ++y)
            for (int x = 0; x < file.width; ++x) {
                const uint8_t* p = file.pixels.get() + static_cast<size_t>(y) * file.rowLength + x * 3;
                out->pixels.push_back(static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0]);
            }
    FreeBitmapPixels(&file);
    return true;
}

// A picture of bmps/ by its name ("pebo1").
bool load(const std::string& name, Loaded* out)
{
    return loadFile("bmps/" + name + ".bmp", out);
}

constexpr UserLanguage LANGUAGES[] = {LANGUAGE_CHINESE, LANGUAGE_ENGLISH};

class CatalogueFile : public testing::TestWithParam<Picture> {};

// "bmps/pebo1.bmp" -> "pebo1".
std::string nameOf(const Picture& p)
{
    std::string name = p.file;
    return name.substr(5, name.size() - 5 - 4);
}

// Sizes from the drawing code: screens 640 x 480, panel 64 x 480, sliding
// screens 264 x 157, prompts 264 x 160, tiles 32 x 32, pipes 64 wide, the
// player 30 x 34 / 30 x 64, the enemies' frame tables, items 32 x 31, shot
// and debris 16 x 16, coins 16 x 32, goal 52 x 350, decorations 68 / 132 /
// 104 wide. Keys as the game loads them.
TEST_P(CatalogueFile, HasItsSizeAndDepthAndKeyedBackground)
{
    const Picture& p = GetParam();
    Loaded image;
    ASSERT_TRUE(load(nameOf(p), &image)) << p.file;
    EXPECT_EQ(image.width, p.width) << p.file;
    EXPECT_EQ(image.height, p.height) << p.file;
    ASSERT_EQ(image.bits, 24) << p.file;
    if (!p.keyed)
        return;
    // The generator paints a sprite's empty parts in its background, which
    // must be the key the game loads it with; the corners are empty, so
    // they carry the key, and the picture holds something besides it.
    EXPECT_EQ(p.background, p.colourKey) << p.file;
    const uint32_t key = p.colourKey;
    EXPECT_EQ(image.at(0, 0), key) << p.file;
    EXPECT_EQ(image.at(p.width - 1, 0), key) << p.file;
    size_t painted = 0;
    for (uint32_t pixel : image.pixels)
        painted += pixel != key;
    EXPECT_GT(painted, image.pixels.size() / 10) << p.file;
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, CatalogueFile, testing::ValuesIn(PICTURES),
                         [](const testing::TestParamInfo<Picture>& info) { return nameOf(info.param); });

// The English set is whole: every picture the game loads in Chinese it
// loads in English at the same size and depth, and each picture with words
// is a picture of its own there, not a copy of the Chinese.
TEST(EnglishPictures, AreTheChineseSetInSizeAndDepthWithOtherWords)
{
    int worded = 0;
    for (const Picture& p : PICTURES) {
        const std::string english = pictureFileIn(p.file, LANGUAGE_ENGLISH);
        Loaded chinesePicture, englishPicture;
        ASSERT_TRUE(loadFile(pictureFileIn(p.file, LANGUAGE_CHINESE), &chinesePicture)) << p.file;
        ASSERT_TRUE(loadFile(english, &englishPicture)) << english;
        EXPECT_EQ(englishPicture.width, chinesePicture.width) << english;
        EXPECT_EQ(englishPicture.height, chinesePicture.height) << english;
        EXPECT_EQ(englishPicture.bits, chinesePicture.bits) << english;
        if (carriesWords(p.file)) {
            ++worded;
            EXPECT_NE(english, p.file);
            EXPECT_NE(englishPicture.pixels, chinesePicture.pixels) << english << " has the Chinese words";
        }
    }
    EXPECT_EQ(worded, static_cast<int>(std::size(WORDED_PICTURES))) << "a listed picture is not in the picture list";
}

// The decorations are drawn opaque over the background, so the background
// is flat sky wherever one can lie (down to the ground line at y 415); only
// the pits show what it holds below. Pipes' empty parts are that sky too.
TEST(OpaquePictures, SkyIsOneFlatColourAboveTheGroundAndEmptyPartsOfTilesMatchIt)
{
    Loaded bg;
    ASSERT_TRUE(load("bg", &bg));
    const uint32_t sky = bg.at(0, 0);
    for (int y = 0; y <= 415; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(bg.at(x, y), sky) << x << "," << y;
    EXPECT_NE(bg.at(100, 470), sky) << "the far valley below the ground line";
    for (const auto& [file, x, y] : {std::tuple{"pipe1", 0, 63}, {"pipe2", 63, 95}, {"pipe3", 1, 127}}) {
        Loaded image;
        ASSERT_TRUE(load(file, &image)) << file;
        EXPECT_EQ(image.at(x, y), sky) << file << " at " << x << "," << y;
    }
}

// The decoration row repeats every 576 pixels over ground and pits alike:
// every decoration holds sky things only, high up, so nothing in it reaches
// down towards the ground line (y 415) and seems to stand over a pit.
TEST(Decorations, HoldOnlySkyFarAboveTheGround)
{
    constexpr int LOWEST_SCENERY_Y = 300;
    Loaded bg;
    ASSERT_TRUE(load("bg", &bg));
    const uint32_t sky = bg.at(0, 0);
    const struct {
        const char* file;
        int drawnAtY;
    } decorations[] = {{"bgItem1", 65}, {"bgItem2", 15}, {"bgItem3", 15},
                       {"bgItem4", 65}, {"bgItem5", 15}, {"bgItem6", 15}};
    for (const auto& d : decorations) {
        Loaded image;
        ASSERT_TRUE(load(d.file, &image)) << d.file;
        EXPECT_EQ(d.drawnAtY + image.height - 1, 415) << d.file << " ends on the ground line";
        int painted = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y) == sky)
                    continue;
                ++painted;
                ASSERT_LT(d.drawnAtY + y, LOWEST_SCENERY_Y) << d.file << " is painted at " << x << "," << y;
            }
        EXPECT_GT(painted, 20) << d.file << " holds some scenery";
    }
}

// A painted button has a dark outline exactly on the click rectangle's edge:
// the middle of each edge is outline, the pixel just outside it is not.
void expectButtonUnder(const Loaded& image, const ScreenRect& rect, const char* what)
{
    const auto [left, top, right, bottom] = rect;
    const uint32_t outline = image.at(left, (top + bottom) / 2);
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    EXPECT_EQ(image.at(right, midY), outline) << what;
    EXPECT_EQ(image.at(midX, top), outline) << what;
    EXPECT_EQ(image.at(midX, bottom), outline) << what;
    EXPECT_NE(image.at(left - 1, midY), outline) << what;
    EXPECT_NE(image.at(right + 1, midY), outline) << what;
    EXPECT_NE(image.at(midX, top - 1), outline) << what;
    EXPECT_NE(image.at(midX, bottom + 1), outline) << what;
    EXPECT_NE(image.at(midX, midY + 8), outline) << what;  // the face inside is not outline
}

// Every button of the screen layout, in the shipped picture it names.
TEST(ScreenButtons, LieUnderTheirClickRectangles)
{
    for (UserLanguage language : LANGUAGES)
        for (const ScreenButton& button : SCREEN_BUTTONS) {
            const std::string file = pictureFileIn(button.picture, language);
            Loaded picture;
            ASSERT_TRUE(loadFile(file, &picture)) << file;
            expectButtonUnder(picture, button.rect, (file + " " + button.label).c_str());
        }
}

TEST(ControlPanel, KeepsDarkWellsWhereTheWhiteNumbersAndCaptionGo)
{
    const struct {
        int x, y, width;
    } wells[] = {{SIDE_PANEL_VALUE_X, SIDE_PANEL_VALUE_Y[0], 18},
                 {SIDE_PANEL_VALUE_X, SIDE_PANEL_VALUE_Y[1], 18},
                 {SIDE_PANEL_VALUE_X, SIDE_PANEL_VALUE_Y[2], 18},
                 {0, SIDE_PANEL_CAPTION_Y, 64}};
    for (UserLanguage language : LANGUAGES) {
        const std::string file = pictureFileIn("bmps/controllorYR.bmp", language);
        Loaded panel;
        ASSERT_TRUE(loadFile(file, &panel)) << file;
        for (const auto& w : wells)
            for (int y = w.y; y < w.y + 17; ++y)
                for (int x = w.x; x < w.x + w.width; ++x) {
                    const uint32_t c = panel.at(x, y);
                    const int brightness = ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
                    ASSERT_LT(brightness, 3 * 96) << file << " at " << x << "," << y;
                }
    }
}

TEST(Pointer, TipIsItsTopmostPaintedPixelAtTheHotSpot)
{
    Loaded pointer;
    ASSERT_TRUE(load("cursor2", &pointer));
    EXPECT_NE(pointer.at(7, 0), 0x000000u);  // black is transparent
    for (int x = 0; x < pointer.width; ++x) {
        if (x < 5 || x > 9) {
            EXPECT_EQ(pointer.at(x, 0), 0x000000u) << "x " << x;
        }
    }
}

std::vector<uint8_t> readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(ProgramPictures, IconPngAndLauncherJpegHaveTheirFormatsAndSizes)
{
    const std::vector<uint8_t> png = readAll(DIST + "/brinko.png");
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19], 128);
    EXPECT_EQ(png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23], 128);

    // The JPEG's size is in its start-of-frame segment (a baseline or progressive SOF).
    const std::vector<uint8_t> jpeg = readAll(DIST + "/launcherPicture.jpg");
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_TRUE(jpeg[0] == 0xFF && jpeg[1] == 0xD8);
    int width = 0, height = 0;
    for (size_t i = 2; i + 9 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            break;
        const int marker = jpeg[i + 1], length = jpeg[i + 2] << 8 | jpeg[i + 3];
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            height = jpeg[i + 5] << 8 | jpeg[i + 6];
            width = jpeg[i + 7] << 8 | jpeg[i + 8];
            break;
        }
        i += 2 + static_cast<size_t>(length);
    }
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 150);
}

}  // namespace
