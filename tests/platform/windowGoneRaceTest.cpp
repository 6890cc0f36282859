// Another program destroys the game's window while a drawing request is on
// its way to it: the error that request meets is not printed as a fault,
// and the message queue reports the window as destroyed. Needs an X display.
#include "messages.h"
#include "window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdio>
#include <string>
#include <unistd.h>
// Last: Xlib's macros (Bool, None) would break the test framework's names.
#include <X11/Xlib.h>

namespace {

// What the code run by `step` writes on standard error.
template <typename Step>
std::string standardErrorOf(Step step)
{
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    step();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

TEST(WindowGoneRaceTest, ADrawingThatMeetsTheDestroyedWindowIsTheNoticeOfIt)
{
    ASSERT_EQ(initPlatform("WINDOWGONERACE"), 0) << platformError();
    GameWindow window;
    const WindowRequest request{"WINDOWGONERACE", "race", 20, 20, 64, 48, false};
    int borderLeft = 0, borderTop = 0;
    ASSERT_EQ(openWindow(&window, request, &borderLeft, &borderTop), 0) << platformError();
    ASSERT_NE(window.x11Window, 0u) << "not on X11";
    // The windowed game draws through the window surface (X11 shared memory).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_NE(SDL_GetWindowSurface(window.sdl), nullptr) << platformError();
    ASSERT_EQ(SDL_UpdateWindowSurface(window.sdl), 0) << platformError();
    auto* display = static_cast<Display*>(window.x11Display);
    XSync(display, False);

    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, window.x11Window);
    XSync(other, False);
    XCloseDisplay(other);

    // The game has not looked at its messages yet and presents a frame.
    const std::string errors = standardErrorOf([&] {
        SDL_UpdateWindowSurface(window.sdl);
        XSync(display, False);
    });
    EXPECT_EQ(errors, "");

    bool destroyed = false;
    pumpMessages();
    WindowMessage message;
    while (takeMessage(&message))
        destroyed = destroyed || (message.kind == MESSAGE_DESTROYED && message.x11Window == window.x11Window);
    EXPECT_TRUE(destroyed);
}

} // namespace
