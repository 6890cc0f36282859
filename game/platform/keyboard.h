#pragma once
// The keyboard's state at this moment, whichever window has the focus, read
// by the keys' places on the keyboard (not by the letters a layout puts there).
#include <cstdint>

#include "keyCodes.h"

struct GameWindow;

// Fills `down` (GAME_KEY_COUNT bytes, indexed by GameKey; 1 = down). On X11
// the global key map is read, so keys typed into another application count
// too; elsewhere SDL's keyboard state is used. A key pressed since the last
// call counts as down even when it is up again (keyLatch.h). Returns 0, or
// -1 when the keyboard cannot be read.
int readGameKeys(GameWindow* window, uint8_t* down);

// 1 when Escape is down at this moment or was pressed since the last call,
// else 0.
int escapeKeyDown(GameWindow* window);

// Shutdown: lets go of the connection that watches for key presses.
void closeKeyboard();
