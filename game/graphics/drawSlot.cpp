#include "displayState.h"
#include "draw.h"
#include "vectorVersions.h"

#include <algorithm>
#include <cstring>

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
// Everything comes by value, so that no store can change the bounds.
template <typename Pixel>
static inline void copyKeyed(const SDL_Surface* source, SDL_Rect from, SDL_Surface* target, SDL_Rect to, Pixel key,
                             Pixel colourBits)
{
    const Uint8* inRow = static_cast<const Uint8*>(source->pixels) + from.y * source->pitch + from.x * sizeof(Pixel);
    Uint8* outRow = static_cast<Uint8*>(target->pixels) + to.y * target->pitch + to.x * sizeof(Pixel);
    const int width = from.w, inPitch = source->pitch, outPitch = target->pitch;
    for (int row = 0; row < from.h; ++row, inRow += inPitch, outRow += outPitch) {
        const Pixel* __restrict in = reinterpret_cast<const Pixel*>(inRow);
        Pixel* __restrict out = reinterpret_cast<Pixel*>(outRow);
        for (int i = 0; i < width; ++i)
            out[i] = (in[i] & colourBits) == key ? out[i] : in[i];
    }
}

// The keyed copy's two pixel sizes, each in vector versions.
VECTOR_VERSIONS
static void copyKeyed32(const SDL_Surface* source, SDL_Rect from, SDL_Surface* target, SDL_Rect to, Uint32 key,
                        Uint32 colourBits)
{
    copyKeyed<Uint32>(source, from, target, to, key, colourBits);
}

VECTOR_VERSIONS
static void copyKeyed16(const SDL_Surface* source, SDL_Rect from, SDL_Surface* target, SDL_Rect to, Uint16 key,
                        Uint16 colourBits)
{
    copyKeyed<Uint16>(source, from, target, to, key, colourBits);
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
        copyKeyed32(picture, from, target, to, key & colourBits, colourBits);
    else
        copyKeyed16(picture, from, target, to, static_cast<Uint16>(key & colourBits), static_cast<Uint16>(colourBits));
    return true;
}

// The opaque copy between pictures of one format, row by row with memcpy:
// SDL's own copy writes past the cache, so the keyed copies drawn over the
// frame next would read it back from memory. Returns false where SDL's blit
// must do it (colour or alpha modulation, blending).
static bool drawOpaqueDirect(SDL_Surface* picture, SDL_Rect from, SDL_Rect to, SDL_Surface* target)
{
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    if (picture->format->format != target->format->format || SDL_MUSTLOCK(picture) || SDL_MUSTLOCK(target) ||
        SDL_HasColorKey(picture) || SDL_GetSurfaceBlendMode(picture, &blend) != 0 || blend != SDL_BLENDMODE_NONE ||
        SDL_GetSurfaceColorMod(picture, &red, &green, &blue) != 0 || (red & green & blue) != 255 ||
        SDL_GetSurfaceAlphaMod(picture, &alpha) != 0 || alpha != 255)
        return false;
    if (!clipCopy(&from, &to, picture, target->clip_rect))
        return true;
    const int bytes = target->format->BytesPerPixel;
    const Uint8* in = static_cast<const Uint8*>(picture->pixels) + from.y * picture->pitch + from.x * bytes;
    Uint8* out = static_cast<Uint8*>(target->pixels) + to.y * target->pitch + to.x * bytes;
    for (int row = 0; row < from.h; ++row, in += picture->pitch, out += target->pitch)
        std::memcpy(out, in, static_cast<size_t>(from.w) * bytes);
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
    SDL_Surface* picture = keyed ? entry.surface : entry.opaque;
    SDL_Surface* target = display.backBuffer;
    if (keyed ? drawKeyedDirect(picture, from, to, target) : drawOpaqueDirect(picture, from, to, target))
        return 0;
    return SDL_BlitSurface(picture, &from, target, &to) == 0 ? 0 : -1;
}
