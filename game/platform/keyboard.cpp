#include "keyboard.h"
#include "window.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cstring>

// X11 keycodes are evdev codes plus 8; SDL names keys by USB usage. The
// game only ever asks for a few keys, so the keysym of each is looked up.
struct KeyName {
    SDL_Scancode scancode;
    KeySym keysym;
};

static const KeyName knownKeys[] = {
    {SDL_SCANCODE_ESCAPE, XK_Escape}, {SDL_SCANCODE_UP, XK_Up},        {SDL_SCANCODE_DOWN, XK_Down},
    {SDL_SCANCODE_LEFT, XK_Left},     {SDL_SCANCODE_RIGHT, XK_Right},  {SDL_SCANCODE_SPACE, XK_space},
    {SDL_SCANCODE_LCTRL, XK_Control_L}, {SDL_SCANCODE_LSHIFT, XK_Shift_L}, {SDL_SCANCODE_TAB, XK_Tab},
    {SDL_SCANCODE_A, XK_a}, {SDL_SCANCODE_C, XK_c}, {SDL_SCANCODE_D, XK_d}, {SDL_SCANCODE_F, XK_f},
    {SDL_SCANCODE_G, XK_g}, {SDL_SCANCODE_H, XK_h}, {SDL_SCANCODE_J, XK_j}, {SDL_SCANCODE_K, XK_k},
    {SDL_SCANCODE_L, XK_l}, {SDL_SCANCODE_S, XK_s}, {SDL_SCANCODE_V, XK_v}, {SDL_SCANCODE_W, XK_w},
    {SDL_SCANCODE_X, XK_x}, {SDL_SCANCODE_Z, XK_z},
};

static int readX11Keys(Display* display, uint8_t* down, int count)
{
    char keymap[32];
    XQueryKeymap(display, keymap);
    for (const KeyName& key : knownKeys) {
        KeyCode code = XKeysymToKeycode(display, key.keysym);
        if (code == 0 || key.scancode >= count)
            continue;
        down[key.scancode] = (keymap[code / 8] >> (code % 8)) & 1;
    }
    return 0;
}

int readGlobalKeys(GameWindow* window, uint8_t* down, int count)
{
    std::memset(down, 0, count);
    if (window && window->x11Display)
        return readX11Keys(static_cast<Display*>(window->x11Display), down, count);
    SDL_PumpEvents();
    int sdlCount = 0;
    const Uint8* state = SDL_GetKeyboardState(&sdlCount);
    if (!state)
        return -1;
    std::memcpy(down, state, sdlCount < count ? sdlCount : count);
    return 0;
}

int escapeKeyDown(GameWindow* window)
{
    uint8_t keys[SDL_NUM_SCANCODES];
    if (readGlobalKeys(window, keys, SDL_NUM_SCANCODES) != 0)
        return 0;
    return keys[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}
