#pragma once
// A display without a window at a chosen depth, opened and closed around
// each test, and raw pixel reads of its surfaces.
#include <gtest/gtest.h>

#include "displayState.h"

#include <string>

class HeadlessDisplay : public ::testing::Test {
protected:
    void openAt(int bitsPerPixel)
    {
        ASSERT_EQ(OpenBackBuffer(640, 480, bitsPerPixel, 71), 0);
        ASSERT_EQ(OpenGameFont(&display.font), 0);
    }
    void TearDown() override { CloseDisplay(); }
};

// The stored pixel value at (x, y) of a surface, in its own format.
inline uint32_t rawPixel(SDL_Surface* surface, int x, int y)
{
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch +
                       x * surface->format->BytesPerPixel;
    switch (surface->format->BytesPerPixel) {
    case 4: return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
    case 3: return p[0] | p[1] << 8 | p[2] << 16;
    default: return p[0] | p[1] << 8;
    }
}

inline uint32_t slotPixel(int slot, int x, int y)
{
    return rawPixel(display.slots[slot].surface, x, y);
}

inline uint32_t backPixel(int x, int y)
{
    return rawPixel(display.backBuffer, x, y);
}
