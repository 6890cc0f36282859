#include "clock.h"

#include <SDL.h>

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
    // Sleeping hands the core back; the last 2 ms are spun because a sleep
    // may overshoot by about a scheduler tick.
    constexpr uint32_t spinMargin = 2;
    for (;;) {
        uint32_t remaining = remainingWait(startTick, tickCount(), milliseconds);
        if (remaining == 0)
            return;
        if (remaining > spinMargin)
            SDL_Delay(remaining - spinMargin);
    }
}
