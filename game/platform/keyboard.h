#pragma once
// The keyboard's state at this moment, whichever window has the focus.
#include <cstdint>

struct GameWindow;

// Reads the up/down state of every key into `down`, indexed by SDL scancode
// (SDL_NUM_SCANCODES entries, 1 = down). On X11 the global key map is read,
// so keys typed into another application count too; elsewhere SDL's
// keyboard state is used. Returns 0, or -1 when the keyboard cannot be read.
int readGlobalKeys(GameWindow* window, uint8_t* down, int count);

// 1 when Escape is down at this moment, else 0.
int escapeKeyDown(GameWindow* window);
