// The display device on SDL's dummy video driver: configurations, the
// presentation and the report of a lost renderer.
#include <gtest/gtest.h>

#include "displayState.h"
#include "window.h"

#include <cstdlib>
#include <string>

namespace {

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0); }
    void TearDown() override
    {
        CloseDisplay();
        if (window.sdl)
            SDL_DestroyWindow(window.sdl);
        SDL_Quit();
    }
    int open(bool fullScreen, int bitsPerPixel)
    {
        Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        window.sdl = SDL_CreateWindow("Brinko", 0, 0, 640, 480, flags);
        if (!window.sdl)
            return -1;
        DisplaySetup setup{static_cast<uint8_t>(fullScreen), 640, 480, bitsPerPixel, 0, 0};
        return OpenDisplay(&window, setup, 71);
    }
    GameWindow window;
};

struct ModeCase {
    bool fullScreen;
    int bitsPerPixel;
    Uint32 format;
};

class DisplayModeTest : public DisplayTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DisplayModeTest, BackBufferTakesTheModesFormat)
{
    const ModeCase& mode = GetParam();
    ASSERT_EQ(open(mode.fullScreen, mode.bitsPerPixel), 0);
    EXPECT_EQ(DisplayIsFullScreen(), mode.fullScreen ? 1 : 0);
    EXPECT_EQ(display.backBuffer->format->format, mode.format);
    EXPECT_EQ(display.backBuffer->w, 640);
    EXPECT_EQ(display.backBuffer->h, 480);
    EXPECT_EQ(display.slotCount, 71);
    // Cleared to black at the start.
    uint32_t pixel = 1;
    ASSERT_EQ(ReadBackBufferPixel(639, 479, &pixel), 0);
    EXPECT_EQ(pixel, 0u);
    EXPECT_EQ(ReadBackBufferPixel(640, 0, &pixel), -1);
    EXPECT_EQ(PresentFrame(), 0);
}

// The dummy driver's desktop is 32-bit, which the window takes.
INSTANTIATE_TEST_SUITE_P(Modes, DisplayModeTest,
                         ::testing::Values(ModeCase{true, 32, SDL_PIXELFORMAT_RGB888},
                                           ModeCase{true, 16, SDL_PIXELFORMAT_RGB565},
                                           ModeCase{false, 0, SDL_PIXELFORMAT_RGB888}));

// A render reset (as after a switch away from the full-screen game) makes
// the next presentation ask for a reload, once, where full screen draws with
// a renderer (SDL's software renderer, asked for by name, stands in for a
// GPU's here); a window and full screen scaled on the processor never ask.
TEST_F(DisplayTest, RenderResetIsReportedOnceWithARendererOnly)
{
    struct Case {
        bool fullScreen;
        const char* renderDriver;
        bool hasRenderer;
    };
    for (Case c : {Case{true, "software", true}, Case{true, "", false}, Case{false, "software", false}}) {
        SCOPED_TRACE(std::string(c.fullScreen ? "full screen, " : "window, ") + c.renderDriver);
        setenv("SDL_RENDER_DRIVER", c.renderDriver, 1);
        ASSERT_EQ(open(c.fullScreen, 32), 0);
        EXPECT_EQ(display.renderer != nullptr, c.hasRenderer);
        SDL_Event reset{};
        reset.type = c.fullScreen ? SDL_RENDER_TARGETS_RESET : SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&reset);
        EXPECT_EQ(PresentFrame(), c.hasRenderer ? -1 : 0);
        EXPECT_EQ(PresentFrame(), 0);
        CloseDisplay();
        SDL_DestroyWindow(window.sdl);
        window.sdl = nullptr;
    }
    unsetenv("SDL_RENDER_DRIVER");
}

TEST_F(DisplayTest, OpensOnceAndClosesEverySlot)
{
    ASSERT_EQ(open(false, 0), 0);
    EXPECT_EQ(OpenDisplay(&window, DisplaySetup{0, 640, 480, 0, 0, 0}, 71), -1);
    EXPECT_EQ(FillSurface(-2, 0x00FF00), 0);
    uint32_t pixel = 0;
    ReadBackBufferPixel(10, 10, &pixel);
    EXPECT_EQ(pixel, 0x00FF00u);
    EXPECT_EQ(FillSurface(5, 0), -1); // empty slot
    display.slots[5].surface = CreateOffscreenSurface(8, 8, 0, -1);
    ASSERT_NE(display.slots[5].surface, nullptr);
    EXPECT_EQ(CloseDisplay(), 0);
    EXPECT_FALSE(display.open);
    EXPECT_EQ(PresentFrame(), -1);
    EXPECT_EQ(ReadBackBufferPixel(0, 0, &pixel), -1);
}

} // namespace
