#pragma once
// The game's one top-level window, over SDL2 and X11.
// Called by start-up (createGameWindow); the display device reads `sdl`.

#include <cstdint>

struct SDL_Window;

struct GameWindow {
    SDL_Window* sdl = nullptr;   // the SDL window; the display device renders into it
    void* x11Display = nullptr;  // the X11 Display* of the window, null when not on X11
    unsigned long x11Window = 0; // the X11 window id, 0 when not on X11
    bool gone = false;           // another program destroyed it: nothing may touch it any more
};

struct WindowRequest {
    const char* className; // X11 WM_CLASS (res_name and res_class); must not be empty
    const char* title;
    int x, y;              // client area's top-left corner on the desktop (windowed)
    int width, height;     // client area size
    bool fullScreen;       // desktop-fullscreen, the picture scaled by the display device
    int minWidth = 0;      // windowed: the window can be resized and maximised, down to this
    int minHeight = 0;     //   client size; 0 keeps its size fixed
};

// Brings up SDL's video, events and timer. `windowClassName` becomes the
// X11 WM_CLASS of every window (SDL reads it when video starts). Video is
// X11 unless SDL_VIDEODRIVER names another driver. Returns 0, or -1 (no X
// display can be opened).
int initPlatform(const char* windowClassName);

// Why the last platform call failed, in SDL's words.
const char* platformError();

// Creates and shows the window. Returns 0, or -1 (an empty class name fails
// like a refused class registration). On success `borderLeft` and `borderTop`
// are the window frame's left and top thickness (0 without a window manager).
int openWindow(GameWindow* window, const WindowRequest& request, int* borderLeft, int* borderTop);

// Largest icon side handed to the window system; a bigger icon would not fit
// in one X request.
constexpr int MAX_ICON_SIDE = 256;

// Sets the window's icon from 24-bit pixels stored blue, green, red, rows
// top-down `rowLength` bytes apart; black is transparent. Returns 0, or -1
// (the icon stays as it was) for a side of 0 or beyond MAX_ICON_SIDE.
int setWindowIcon(GameWindow* window, const uint8_t* pixels, int width, int height, int rowLength);

// Hides the window; the window itself lives until closeWindow at process end.
// Does nothing to a window that is gone.
void hideWindow(GameWindow* window);

// Destroys the window; of one that is gone only the record is cleared (SDL
// would wait for X events that never come).
void closeWindow(GameWindow* window);

// The window's client size now (windowed: as the player resized or
// maximised it). Returns 0, or -1 for a window that is gone.
int windowClientSize(const GameWindow* window, int* width, int* height);

// The desktop's width and height in pixels. Returns 0, or -1.
int desktopSize(int* width, int* height);
