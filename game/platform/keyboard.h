#pragma once
// The keyboard's state at this moment, whichever window has the focus, read
// by the keys' places on the keyboard (not by the letters a layout puts there).
#include <cstdint>

#include "keyCodes.h"
#include "keyLatch.h"

struct GameWindow;

// One keyboard's readers and what they keep between reads. Its owner (the
// input step's record) keeps it at one address from the first read to
// closeKeyboard, where SDL's event watch hands it the presses.
struct KeyboardDevice {
    // The two readers of the keyboard, the frame's input step and the main
    // loop's Escape check, each with its own latch of short presses.
    KeyLatch frameLatch{};
    KeyLatch escapeLatch{};
    // The X keycodes of the game's keys, looked up once by their XKB names;
    // 0 where the server has no key of that name.
    void* keycodeDisplay = nullptr; // the X Display* they were looked up on
    uint8_t keycodes[GAME_KEY_COUNT] = {};
    // A connection of the keyboard's own to the game's X server, on which the
    // root window reports every key press (raw input events), whichever
    // window has the focus: the presses a poll of the key map misses.
    void* watchDisplay = nullptr; // the own connection, null when none could be had
    void* watchedFor = nullptr;   // the game's connection it was opened for
    int inputOpcode = 0;          // the input extension's major opcode
    bool sdlWatch = false;        // without X11: SDL's key events are watched
};

// Fills `down` (GAME_KEY_COUNT bytes, indexed by GameKey; 1 = down). On X11
// the global key map is read, so keys typed into another application count
// too; elsewhere SDL's keyboard state is used. A key pressed since the last
// call counts as down even when it is up again (keyLatch.h). Returns 0, or
// -1 when the keyboard cannot be read.
int readGameKeys(KeyboardDevice* keyboard, GameWindow* window, uint8_t* down);

// 1 when Escape is down at this moment or was pressed since the last call,
// else 0.
int escapeKeyDown(KeyboardDevice* keyboard, GameWindow* window);

// Shutdown: lets go of the connection and the event watch that see key
// presses; the record is then as new.
void closeKeyboard(KeyboardDevice* keyboard);
