#include "clock.h"

#include <SDL.h>
#include <time.h>

uint32_t tickCount()
{
    return SDL_GetTicks();
}

uint32_t remainingWait(uint32_t startTick, uint32_t now, uint32_t milliseconds)
{
    uint32_t elapsed = now - startTick;
    return elapsed >= milliseconds ? 0 : milliseconds - elapsed;
}

void waitSinceTick(uint32_t startTick, uint32_t milliseconds)
{
    // Whole milliseconds are slept; the last one, where a sleep could
    // overshoot by a scheduler tick, is waited out in short naps so that
    // the frame neither ends early nor holds the core.
    constexpr uint32_t napMargin = 1;
    const timespec nap{0, 100000}; // 0.1 ms
    for (;;) {
        uint32_t remaining = remainingWait(startTick, tickCount(), milliseconds);
        if (remaining == 0)
            return;
        if (remaining > napMargin)
            SDL_Delay(remaining - napMargin);
        else
            nanosleep(&nap, nullptr);
    }
}
