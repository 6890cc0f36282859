#include "displayState.h"
#include "draw.h"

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
    // SDL cuts the copy to the back buffer's clip rectangle (the whole
    // picture) and the source to the slot's picture, keeping the two aligned.
    SDL_Rect to{x, y, from.w, from.h};
    SDL_Surface* picture = keyed ? entry.surface : entry.opaque;
    return SDL_BlitSurface(picture, &from, display.backBuffer, &to) == 0 ? 0 : -1;
}
