#pragma once
// The display device: the 640 x 480 back buffer every drawing goes into, its
// presentation in the game window once per frame, and the table of surface
// slots. Opened once by start-up, closed first at shutdown.
#include <cstdint>

struct GameWindow;

// Filled by start-up from the display mode.
struct DisplaySetup {
    uint8_t fullScreen; // 1 = full screen (the picture scaled to the desktop), 0 = windowed
    int width;          // 640
    int height;         // 480
    int bitsPerPixel;   // 32 or 16 in full screen; windowed uses the desktop's depth
    int clientOffsetX;  // windowed: the window frame's left thickness
    int clientOffsetY;  // windowed: the window frame's top thickness
};

// Creates the back buffer in the display's pixel format, what shows it in
// `window` (a renderer only in full screen), the slot table of `slotCount` empty slots and the game
// font. Full screen that cannot be had shows the message box
// "显示模式不被支持" (or its English). Returns 0, or -1.
int OpenDisplay(GameWindow* window, DisplaySetup setup, int slotCount);

// Shows the back buffer: one to one in a window, scaled to fit in full
// screen (aspect kept, every art pixel the same size, in step with the
// display's refresh). Returns 0; -1 in full screen when the
// renderer lost its textures since the last frame, after which the caller
// reloads every slot (ReloadAllSlots, catalogue.h).
int PresentFrame();

// Releases every slot's surface, the back buffer and the renderer. Returns 0.
int CloseDisplay();

// Fills the whole target surface (-2 back buffer, n slot n) with `colour`, a
// pixel value in that surface's format. Returns 0, or -1.
int FillSurface(int target, uint32_t colour);

// 1 while an open display runs in full screen.
int DisplayIsFullScreen();

// Reads the back-buffer pixel at (x, y) as 0x00RRGGBB (16-bit pixels are
// widened by repeating their high bits). Returns 0, or -1 outside the picture
// or when the display is closed. For tests.
int ReadBackBufferPixel(int x, int y, uint32_t* pixel);
