// Runs under an X server (the GUI tests' Xvfb, and screens of other sizes
// that fullScreenSizes.sh starts): opens the real display in a window and in
// full screen, presents a known picture and compares a screenshot of the X
// screen (xwd, converted by ImageMagick) with it.
#include <gtest/gtest.h>

#include "displayState.h"
#include "window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every pixel of the picture differs from its neighbours in red and green
// and the bands of blue tell the quarters apart; the low bits of each
// channel are set, so 16-bit quantisation shows.
uint32_t pictureColour(int x, int y)
{
    return uint32_t((x * 5 + 7) & 0xFF) << 16 | uint32_t((y * 3 + 5) & 0xFF) << 8 | uint32_t(x / 160 * 60 + y / 240 * 30 + 7);
}

// The 5-6-5 value a 16-bit display stores for 0x00RRGGBB (the top bits).
uint32_t rgb565Of(uint32_t rgb)
{
    return (rgb >> 19 & 0x1F) << 11 | (rgb >> 10 & 0x3F) << 5 | (rgb >> 3 & 0x1F);
}

// The 5-6-5 value a screen colour was widened from. Renderers widen by bit
// replication or by scaling, which differ by one step of 8 bits; rounding
// to the nearest level undoes either.
uint32_t rgb565Shown(uint32_t rgb)
{
    auto level = [](uint32_t value, uint32_t top) { return (value * top + 127) / 255; };
    return level(rgb >> 16 & 0xFF, 31) << 11 | level(rgb >> 8 & 0xFF, 63) << 5 | level(rgb & 0xFF, 31);
}

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const
    {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

// Takes a screenshot of the root window; keeps a PNG beside the test for
// people to look at.
bool takeScreenshot(const std::string& name, Screenshot* shot)
{
    std::string xwd = name + ".xwd";
    if (std::system(("xwd -root -silent > " + xwd).c_str()) != 0)
        return false;
    std::system(("convert xwd:" + xwd + " " + name + ".png").c_str());
    std::FILE* pipe = popen(("convert xwd:" + xwd + " -depth 8 ppm:-").c_str(), "r");
    if (!pipe)
        return false;
    // The header: "P6", width, height and the largest value, with
    // comment lines allowed between them, then one blank.
    int fields[3] = {};
    bool ok = std::fgetc(pipe) == 'P' && std::fgetc(pipe) == '6';
    for (int i = 0; ok && i < 3; ++i) {
        int c = std::fgetc(pipe);
        while (c == '#' || c == ' ' || c == '\n') {
            if (c == '#')
                while (c != '\n' && c != EOF)
                    c = std::fgetc(pipe);
            c = std::fgetc(pipe);
        }
        ok = std::ungetc(c, pipe) != EOF && std::fscanf(pipe, "%d", &fields[i]) == 1;
    }
    std::fgetc(pipe);
    shot->width = fields[0];
    shot->height = fields[1];
    ok = ok && fields[2] == 255 && shot->width > 0 && shot->height > 0;
    if (ok) {
        shot->rgb.resize(static_cast<size_t>(shot->width) * shot->height * 3);
        ok = std::fread(shot->rgb.data(), 1, shot->rgb.size(), pipe) == shot->rgb.size();
    }
    pclose(pipe);
    std::remove(xwd.c_str());
    return ok;
}

// The colour of picture pixel (x, y).
using Picture = uint32_t (*)(int x, int y);

// Blocks of 8 x 8 pixels in the colours of pictureColour: a linearly
// filtered screen shows every block's own colour at its middle.
uint32_t blockColour(int x, int y)
{
    return pictureColour(x / 8 * 8, y / 8 * 8);
}

// Red on even columns, green on even rows, blue everywhere: how much of a
// screen pixel comes from which column (row) reads from its red (green),
// and the picture stands out from the black bars by its blue.
uint32_t parityColour(int x, int y)
{
    return (x % 2 == 0 ? 0xFF0000u : 0) | (y % 2 == 0 ? 0x00FF00u : 0) | 0x80u;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display";
        ASSERT_EQ(initPlatform("BrinkoGraphicsScreenTest"), 0);
    }
    void TearDown() override
    {
        CloseDisplay();
        closeWindow(&window);
        SDL_Quit();
    }
    void open(bool fullScreen, int bitsPerPixel, Picture picture)
    {
        WindowRequest request{};
        request.className = "BrinkoGraphicsScreenTest";
        request.title = "Brinko";
        request.width = 640;
        request.height = 480;
        request.fullScreen = fullScreen;
        int desktopWidth = 0, desktopHeight = 0;
        desktopSize(&desktopWidth, &desktopHeight);
        request.x = desktopWidth / 2 - 320;
        request.y = desktopHeight / 2 - 240;
        int borderLeft = 0, borderTop = 0;
        ASSERT_EQ(openWindow(&window, request, &borderLeft, &borderTop), 0);
        DisplaySetup setup{static_cast<uint8_t>(fullScreen ? 1 : 0), 640, 480, bitsPerPixel, borderLeft, borderTop};
        ASSERT_EQ(OpenDisplay(&window, setup, 71), 0);
        SDL_Surface* back = display.backBuffer;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                SDL_Rect pixel{x, y, 1, 1};
                uint32_t c = picture(x, y);
                SDL_FillRect(back, &pixel, SDL_MapRGB(back->format, c >> 16, c >> 8 & 0xFF, c & 0xFF));
            }
        // Let the X server settle the window, presenting as the game would.
        for (int frame = 0; frame < 20; ++frame) {
            SDL_PumpEvents();
            PresentFrame();
            SDL_Delay(30);
        }
    }
    GameWindow window;
};

TEST_F(ScreenTest, WindowShowsTheBackBufferOneToOne)
{
    open(false, 0, pictureColour);
    EXPECT_TRUE(display.bitsPerPixel == 24 || display.bitsPerPixel == 32);
    EXPECT_EQ(display.renderer, nullptr); // the window surface is enough
    int left = 0, top = 0;
    SDL_GetWindowPosition(window.sdl, &left, &top);
    Screenshot shot;
    ASSERT_TRUE(takeScreenshot("graphicsWindowed", &shot));
    ASSERT_GE(shot.width, left + 640);
    ASSERT_GE(shot.height, top + 480);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            wrong += shot.at(left + x, top + y) != pictureColour(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenTest, FullScreenSixteenBitsShowsRgb565Colours)
{
    open(true, 16, blockColour);
    EXPECT_EQ(display.bitsPerPixel, 16);
    EXPECT_EQ(display.backBuffer->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB565));
    Screenshot shot;
    ASSERT_TRUE(takeScreenshot("graphicsFullScreen16", &shot));
    double scale = std::min(shot.width / 640.0, shot.height / 480.0);
    double offsetX = (shot.width - 640 * scale) / 2, offsetY = (shot.height - 480 * scale) / 2;
    int wrong = 0, quantised = 0;
    for (int y = 4; y < 480; y += 8)
        for (int x = 4; x < 640; x += 8) {
            // The middle of the screen area that shows the block.
            int screenX = static_cast<int>(offsetX + x * scale);
            int screenY = static_cast<int>(offsetY + y * scale);
            uint32_t seen = shot.at(screenX, screenY);
            wrong += rgb565Shown(seen) != rgb565Of(blockColour(x, y));
            quantised += seen != blockColour(x, y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(quantised, 1000);
}

// The screen pixels that show each picture column (or row), counted with
// the share of the pixel that comes from it: `level` gives, for the n-th
// screen pixel along the line, how much of it is an even column (0 to 1).
// Each screen pixel lies between two neighbouring columns (filtered) or on
// one (sampled): the columns under its middle, from the ideal scale.
std::vector<double> artPixelSizes(int pictureSize, int offset, double scale, int shownSize,
                                  double (*level)(const Screenshot&, int, int), const Screenshot& shot, int fixed)
{
    std::vector<double> sizes(pictureSize, 0.0);
    for (int n = 0; n < shownSize; ++n) {
        double u = (n + 0.5) / scale - 0.5;
        int first = std::clamp(static_cast<int>(std::floor(u)), 0, pictureSize - 1);
        int second = std::min(first + 1, pictureSize - 1);
        double even = level(shot, offset + n, fixed);
        if (first == second) {
            sizes[first] += 1;
            continue;
        }
        int evenOne = first % 2 == 0 ? first : second;
        sizes[evenOne] += even;
        sizes[evenOne == first ? second : first] += 1 - even;
    }
    return sizes;
}

double redLevel(const Screenshot& shot, int x, int y) { return (shot.at(x, y) >> 16 & 0xFF) / 255.0; }
double greenLevel(const Screenshot& shot, int y, int x) { return (shot.at(x, y) >> 8 & 0xFF) / 255.0; }

// Full screen on any screen: the picture keeps its aspect, lies centred
// between black bars, and every art pixel takes the same room on the screen
// (nearest sampling by a fraction would make some one pixel and others two
// pixels wide). The GUI tests run this on screens of several sizes, scaled
// on the processor and, with OpenGL asked for by name, by a renderer.
struct FitCase {
    int bitsPerPixel;
    const char* renderDriver;
};

class FullScreenFitTest : public ScreenTest, public ::testing::WithParamInterface<FitCase> {
protected:
    void TearDown() override
    {
        ScreenTest::TearDown();
        unsetenv("SDL_RENDER_DRIVER");
    }
};

TEST_P(FullScreenFitTest, PictureIsCentredWithEvenArtPixels)
{
    const FitCase& c = GetParam();
    setenv("SDL_RENDER_DRIVER", c.renderDriver, 1);
    open(true, c.bitsPerPixel, parityColour);
    EXPECT_EQ(display.renderer != nullptr, *c.renderDriver != '\0');
    int screenWidth = 0, screenHeight = 0;
    desktopSize(&screenWidth, &screenHeight);
    Screenshot shot;
    ASSERT_TRUE(takeScreenshot("graphicsFullScreen" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
                                   "at" + std::to_string(c.bitsPerPixel) + c.renderDriver,
                               &shot));
    // The picture's extent: its pixels all carry blue, the bars none.
    int left = shot.width, right = -1, top = shot.height, bottom = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if ((shot.at(x, y) & 0xFF) > 0x40) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else {
                ASSERT_EQ(shot.at(x, y), 0u) << "neither bar nor picture at " << x << ", " << y;
            }
    int width = right - left + 1, height = bottom - top + 1;
    double scale = std::min(shot.width / 640.0, shot.height / 480.0);
    EXPECT_NEAR(width, 640 * scale, 1.0);
    EXPECT_NEAR(height, 480 * scale, 1.0);
    EXPECT_TRUE(width == shot.width || height == shot.height) << "the picture fills neither side";
    EXPECT_LE(std::abs(left - (shot.width - 1 - right)), 1) << "not centred across";
    EXPECT_LE(std::abs(top - (shot.height - 1 - bottom)), 1) << "not centred down";

    std::vector<double> columns = artPixelSizes(640, left, width / 640.0, width, redLevel, shot, top + height / 2);
    std::vector<double> rows = artPixelSizes(480, top, height / 480.0, height, greenLevel, shot, left + width / 2);
    auto spread = [](const std::vector<double>& sizes) {
        auto [low, high] = std::minmax_element(sizes.begin() + 1, sizes.end() - 1);
        return *high - *low;
    };
    EXPECT_LE(spread(columns), 0.3) << "art pixels of uneven width at scale " << scale;
    EXPECT_LE(spread(rows), 0.3) << "art pixels of uneven height at scale " << scale;
}

// The position of the last pointer motion SDL queued, after the X pointer
// was moved to (x, y) on the screen.
bool pointerAfterMove(int x, int y, int* pictureX, int* pictureY)
{
    if (std::system(("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y)).c_str()) != 0)
        return false;
    bool moved = false;
    for (int attempt = 0; attempt < 20 && !moved; ++attempt) {
        SDL_Delay(20);
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1) {
            *pictureX = event.motion.x;
            *pictureY = event.motion.y;
            moved = true;
        }
    }
    return moved;
}

// Over the bars and at the screen's corners the pointer stays on the
// picture's edge (SDL reports window positions, negative over a bar).
TEST_F(ScreenTest, FullScreenPointerStopsAtThePicturesEdge)
{
    open(true, 32, parityColour);
    const PictureFit& fit = display.fit;
    int x = -1, y = -1;
    ASSERT_TRUE(pointerAfterMove(fit.x + fit.width / 2, fit.y + fit.height / 2, &x, &y));
    EXPECT_NEAR(x, 320, 1);
    EXPECT_NEAR(y, 240, 1);
    ASSERT_TRUE(pointerAfterMove(0, 0, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(pointerAfterMove(display.screenWidth - 1, display.screenHeight - 1, &x, &y));
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
}

INSTANTIATE_TEST_SUITE_P(Presentations, FullScreenFitTest,
                         ::testing::Values(FitCase{32, ""}, FitCase{16, ""}, FitCase{32, "opengl"}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::to_string(info.param.bitsPerPixel) + "Bits" +
                                    (*info.param.renderDriver ? "Renderer" : "Processor");
                         });

} // namespace
