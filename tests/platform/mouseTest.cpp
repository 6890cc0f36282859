// The mouse's wheel, counted by an event watch into the mouse's own record:
// each record counts the steps since its last read, both ways, and stops
// counting when it is closed.
#include "mouse.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

void turnWheel(int steps, bool flipped)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = steps;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(MouseTest, EachMouseRecordCountsTheWheelUntilItIsClosed)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    MouseDevice mouse, other;
    ASSERT_EQ(openMouse(&mouse), 0);
    ASSERT_EQ(openMouse(&other), 0);

    turnWheel(2, false);
    turnWheel(3, true); // a flipped wheel's steps count the other way
    MouseRead read{};
    ASSERT_EQ(readMouseDevice(&mouse, &read), 0);
    EXPECT_EQ(read.dz, -1);
    ASSERT_EQ(readMouseDevice(&mouse, &read), 0);
    EXPECT_EQ(read.dz, 0) << "a read forgets the steps it gave";
    ASSERT_EQ(readMouseDevice(&other, &read), 0);
    EXPECT_EQ(read.dz, -1) << "one mouse's read took the other's steps";

    closeMouse(&mouse);
    turnWheel(4, false);
    EXPECT_EQ(mouse.wheelSteps, 0) << "a closed mouse still counts";
    ASSERT_EQ(readMouseDevice(&other, &read), 0);
    EXPECT_EQ(read.dz, 4) << "closing one mouse stopped the other's count";
    closeMouse(&other);
    SDL_Quit();
}

} // namespace
