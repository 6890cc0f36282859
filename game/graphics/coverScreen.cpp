/*
 * Reads the window's X11 handles from SDL and uses them to resize the window directly.
 */
#include "coverScreen.h"

#include "window.h"

#include <SDL.h>
#include <SDL_syswm.h>

void refreshX11Window(GameWindow* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the record, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window->sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
        window->x11Display = info.info.x11.display;
        window->x11Window = info.info.x11.window;
    }
}

void coverScreen(GameWindow* window, int screenWidth, int screenHeight)
{
    if (!window->x11Display || !window->x11Window)
        return;
    ::Display* x11 = static_cast<::Display*>(window->x11Display);
    XMoveResizeWindow(x11, window->x11Window, 0, 0, static_cast<unsigned>(screenWidth),
                      static_cast<unsigned>(screenHeight));
    // Waits until the X server has handled the resize.
    XSync(x11, False);
}
