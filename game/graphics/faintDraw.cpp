/*
 * Mixes a keyed picture half and half into the back buffer by working on the pixels directly. The
 * entry function checks that both surfaces can be accessed that way and derives the channel masks,
 * then picks the loop for the pixel size.
 */
#include "faintDraw.h"

#include "displayState.h"

#include <algorithm>

// Half of each channel of two pixels, summed: `halfBits` are the colour
// bits without each channel's lowest, so no channel spills into the next.
template <typename Pixel>
static void blendKeyed(const SDL_Surface* picture, SDL_Surface* target, int x, int y, int clipRight, Uint32 key,
                       Uint32 colourBits, Uint32 halfBits)
{
    // Clipping is in picture coordinates: at x = -10 the first column read is 10. A picture wholly
    // outside gives an empty range, so the loops do nothing.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(picture->w, std::min(clipRight, target->w) - x);
    const int bottom = std::min(picture->h, target->h - y);
    for (int row = top; row < bottom; ++row) {
        const Pixel* in = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(picture->pixels) + row * picture->pitch);
        Pixel* out = reinterpret_cast<Pixel*>(static_cast<Uint8*>(target->pixels) + (y + row) * target->pitch) + x;
        for (int column = left; column < right; ++column) {
            const Uint32 source = in[column];
            if ((source & colourBits) == key)
                continue;
            const Uint32 under = out[column];
            // White over black gives 0x7F in each 8-bit channel. Both halves are rounded down, so
            // the sum cannot overflow a channel.
            out[column] = static_cast<Pixel>(((source & halfBits) >> 1) + ((under & halfBits) >> 1));
        }
    }
}

int DrawSlotFaint(int x, int y, int slot, int clipRight)
{
    if (!display.open || slot < 0 || slot >= display.slotCount)
        return -1;
    SDL_Surface* picture = display.slots[slot].surface;
    SDL_Surface* target = display.backBuffer;
    Uint32 key = 0;
    // SDL_GetColorKey fails on a surface without a key, so such a picture is refused.
    if (!picture || !target || picture->format->format != target->format->format || SDL_MUSTLOCK(picture) ||
        SDL_MUSTLOCK(target) || SDL_GetColorKey(picture, &key) != 0)
        return -1;
    const SDL_PixelFormat* format = target->format;
    const Uint32 colourBits = format->Rmask | format->Gmask | format->Bmask;
    // A mask ANDed with its two's complement leaves its lowest bit: 0xF800 gives 0x0800.
    const Uint32 lowest = (format->Rmask & (~format->Rmask + 1)) | (format->Gmask & (~format->Gmask + 1)) |
                          (format->Bmask & (~format->Bmask + 1));
    const Uint32 halfBits = colourBits & ~lowest;
    if (format->BytesPerPixel == 4)
        blendKeyed<Uint32>(picture, target, x, y, clipRight, key & colourBits, colourBits, halfBits);
    else if (format->BytesPerPixel == 2)
        blendKeyed<Uint16>(picture, target, x, y, clipRight, key & colourBits, colourBits, halfBits);
    else
        return -1;
    return 0;
}
