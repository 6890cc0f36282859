#include "displayState.h"
#include "draw.h"

#include <algorithm>

// Cuts `from` (in the source picture) and `to` (in the target) alike, first
// to the source's size, then to the target's clip rectangle, as SDL's blit
// does. Returns false when nothing is left.
static bool clipCopy(SDL_Rect* from, SDL_Rect* to, const SDL_Surface* source, const SDL_Rect& clip)
{
    int left = std::max({0 - from->x, clip.x - to->x, 0});
    int top = std::max({0 - from->y, clip.y - to->y, 0});
    int cutRight = std::max(from->x + from->w - source->w, to->x + to->w - (clip.x + clip.w));
    int cutBottom = std::max(from->y + from->h - source->h, to->y + to->h - (clip.y + clip.h));
    int width = from->w - left - std::max(cutRight, 0);
    int height = from->h - top - std::max(cutBottom, 0);
    if (width <= 0 || height <= 0)
        return false;
    *from = SDL_Rect{from->x + left, from->y + top, width, height};
    *to = SDL_Rect{to->x + left, to->y + top, width, height};
    return true;
}

// Keyed copy between pictures of one format: pixels equal to the key (in
// their colour bits) are skipped. A plain loop the compiler turns into
// vector compares, several times faster than SDL's general keyed blitter.
template <typename Pixel>
static void copyKeyed(const SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, const SDL_Rect& to,
                      Pixel key, Pixel colourBits)
{
    for (int row = 0; row < from.h; ++row) {
        const Pixel* __restrict in = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(source->pixels) +
                                                                    (from.y + row) * source->pitch) + from.x;
        Pixel* __restrict out =
            reinterpret_cast<Pixel*>(static_cast<Uint8*>(target->pixels) + (to.y + row) * target->pitch) + to.x;
        for (int i = 0; i < from.w; ++i)
            out[i] = (in[i] & colourBits) == key ? out[i] : in[i];
    }
}

// The keyed copy for 32- and 16-bit pictures in the target's own format.
// Returns false where SDL's blit must do it.
static bool drawKeyedDirect(SDL_Surface* picture, SDL_Rect from, SDL_Rect to, SDL_Surface* target)
{
    Uint32 key = 0;
    const SDL_PixelFormat* format = target->format;
    int bytes = format->BytesPerPixel;
    if (picture->format->format != format->format || (bytes != 4 && bytes != 2) || SDL_GetColorKey(picture, &key) != 0 ||
        SDL_MUSTLOCK(picture) || SDL_MUSTLOCK(target))
        return false;
    if (!clipCopy(&from, &to, picture, target->clip_rect))
        return true;
    Uint32 colourBits = format->Rmask | format->Gmask | format->Bmask;
    if (bytes == 4)
        copyKeyed<Uint32>(picture, from, target, to, key & colourBits, colourBits);
    else
        copyKeyed<Uint16>(picture, from, target, to, static_cast<Uint16>(key & colourBits), static_cast<Uint16>(colourBits));
    return true;
}

int DrawSlot(int x, int y, const Rect* source, int slot, bool keyed)
{
    if (!display.open || slot < 0 || slot >= display.slotCount)
        return -1;
    const SurfaceSlot& entry = display.slots[slot];
    if (!entry.surface)
        return -1;
    SDL_Rect from{0, 0, entry.width, entry.height};
    if (source)
        from = SDL_Rect{source->left, source->top, source->right - source->left + 1, source->bottom - source->top + 1};
    if (from.w <= 0 || from.h <= 0)
        return -1;
    // The copy is cut to the back buffer's clip rectangle (the whole
    // picture) and the source to the slot's picture, keeping the two aligned.
    SDL_Rect to{x, y, from.w, from.h};
    if (keyed && drawKeyedDirect(entry.surface, from, to, display.backBuffer))
        return 0;
    SDL_Surface* picture = keyed ? entry.surface : entry.opaque;
    return SDL_BlitSurface(picture, &from, display.backBuffer, &to) == 0 ? 0 : -1;
}
