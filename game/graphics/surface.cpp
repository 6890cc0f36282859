/*
 * Creates surfaces in the display's pixel format and wraps SDL's locking; each successful
 * LockSurface is to be paired with an UnlockSurface.
 */
#include "displayState.h"

SDL_Surface* CreateOffscreenSurface(int width, int height, int memory, long long colourKey)
{
    (void)memory; // SDL surfaces all live in system memory
    if (!display.open || width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(display.pixelFormat), display.pixelFormat);
    // The key must already be in the display's format; a negative one leaves the surface unkeyed.
    if (surface && colourKey >= 0)
        SDL_SetColorKey(surface, SDL_TRUE, static_cast<Uint32>(colourKey));
    return surface;
}

int LockSurface(SDL_Surface* surface, void** pixels, int* pitch)
{
    // On failure the caller's pointer and pitch stay untouched.
    if (!surface || SDL_LockSurface(surface) != 0)
        return -1;
    *pixels = surface->pixels;
    *pitch = surface->pitch;
    return 0;
}

int UnlockSurface(SDL_Surface* surface)
{
    if (!surface)
        return -1;
    SDL_UnlockSurface(surface);
    return 0;
}
