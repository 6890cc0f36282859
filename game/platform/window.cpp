#include "window.h"

#include "messages.h"
#include "x11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdlib>
#include <initializer_list>

int initPlatform(const char* windowClassName)
{
    // SDL names the X11 WM_CLASS after this variable as it stands when its
    // video starts; the launcher finds its games by that name.
    setenv("SDL_VIDEO_X11_WMCLASS", windowClassName, 1);
    // The game lives on X11 (XWayland on a Wayland desktop): without a
    // display it must not fall back to an invisible off-screen driver.
    // SDL_VIDEODRIVER, when set, still chooses another one.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || !*driver)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    keepGoingOnX11Errors();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return -1;
    // The keyboard is polled; queued key repeats would only pile up.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTEDITING, SDL_TEXTINPUT})
        SDL_EventState(type, SDL_IGNORE);
    SDL_StopTextInput();
    listenForDestroyedWindows();
    return 0;
}

const char* platformError()
{
    return SDL_GetError();
}

int setWindowIcon(GameWindow* window, const uint8_t* pixels, int width, int height, int rowLength)
{
    if (!window->sdl || width <= 0 || height <= 0 || width > MAX_ICON_SIDE || height > MAX_ICON_SIDE)
        return -1;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height, 24,
                                                           rowLength, SDL_PIXELFORMAT_BGR24);
    if (!icon)
        return -1;
    // The icon's transparent parts are painted black.
    SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 0, 0));
    SDL_SetWindowIcon(window->sdl, icon);
    SDL_FreeSurface(icon);
    return 0;
}

int openWindow(GameWindow* window, const WindowRequest& request, int* borderLeft, int* borderTop)
{
    *borderLeft = 0;
    *borderTop = 0;
    if (!request.className || request.className[0] == '\0')
        return -1;

    Uint32 flags = SDL_WINDOW_SHOWN;
    int x = request.x;
    int y = request.y;
    if (request.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = 0;
        y = 0;
    } else if (request.minWidth > 0 && request.minHeight > 0) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* sdl = SDL_CreateWindow(request.title, x, y, request.width, request.height, flags);
    if (!sdl)
        return -1;
    if (flags & SDL_WINDOW_RESIZABLE)
        SDL_SetWindowMinimumSize(sdl, request.minWidth, request.minHeight);
    window->sdl = sdl;
    // A window manager may keep the program that started the game (the
    // launcher) above a new window; the game asks to come to the front.
    SDL_RaiseWindow(sdl);

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
        window->x11Display = info.info.x11.display;
        window->x11Window = info.info.x11.window;
        watchWindowForErrors(window->x11Window);
    }
    if (!request.fullScreen) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right) == 0) {
            *borderLeft = left;
            *borderTop = top;
        }
    }
    return 0;
}

void hideWindow(GameWindow* window)
{
    if (window->sdl && !window->gone)
        SDL_HideWindow(window->sdl);
}

void closeWindow(GameWindow* window)
{
    if (window->sdl && !window->gone)
        SDL_DestroyWindow(window->sdl);
    *window = GameWindow{};
}

int windowClientSize(const GameWindow* window, int* width, int* height)
{
    if (!window->sdl || window->gone)
        return -1;
    SDL_GetWindowSize(window->sdl, width, height);
    return 0;
}

int desktopSize(int* width, int* height)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return -1;
    *width = mode.w;
    *height = mode.h;
    return 0;
}
