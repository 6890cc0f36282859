#pragma once
// Presses of the game's keys seen in the window system's events between two
// polls of the keyboard. A poll once a frame misses a key pressed and let go
// between two frames; the latch keeps such a press until it is taken, so the
// key counts as down for that one poll. Each reader of the keyboard keeps a
// latch of its own, so that one taking a press does not hide it from another.
#include <cstdint>

#include "keyCodes.h"

struct KeyLatch {
    uint8_t pressed[GAME_KEY_COUNT]; // 1: pressed since the last take
};

// Notes a press of `key` (a GameKey; any other number is ignored).
void latchKeyPress(KeyLatch* latch, int key);

// Adds the presses noted since the last take to a poll's snapshot `down`
// (GAME_KEY_COUNT bytes, 1 = down) and forgets them.
void takeLatchedKeys(KeyLatch* latch, uint8_t* down);
