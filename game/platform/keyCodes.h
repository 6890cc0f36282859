#pragma once
// The keys the game reads, each named once. The first 22, in this order, are
// the game's key table (keyDown's indexes 0 to 21); the pause keys and
// Escape, which ends the game, come after them. A key snapshot holds one byte per key, indexed by
// these names. keyboard.cpp binds each key to its place on the keyboard.

enum GameKey : int {
    KEY_UP,       // 0
    KEY_DOWN,     // 1
    KEY_LEFT,     // 2
    KEY_RIGHT,    // 3
    KEY_A,        // 4
    KEY_D,        // 5
    KEY_W,        // 6
    KEY_S,        // 7
    KEY_SPACE,    // 8
    KEY_LCONTROL, // 9
    KEY_LSHIFT,   // 10
    KEY_TAB,      // 11
    KEY_Z,        // 12
    KEY_X,        // 13
    KEY_C,        // 14
    KEY_V,        // 15
    KEY_F,        // 16
    KEY_G,        // 17
    KEY_H,        // 18
    KEY_J,        // 19
    KEY_K,        // 20
    KEY_L,        // 21
    KEY_P,        // pauses and resumes play
    KEY_PAUSE,    // the same
    KEY_ESCAPE,
    GAME_KEY_COUNT,
};

constexpr int KEY_TABLE_SIZE = KEY_L + 1; // the keys keyDown knows

// Each key's name in the player's settings file, by GameKey.
constexpr const char* gameKeyNames[GAME_KEY_COUNT] = {
    "UP", "DOWN", "LEFT", "RIGHT", "A", "D", "W", "S", "SPACE", "LCTRL", "LSHIFT", "TAB", "Z",
    "X", "C", "V", "F", "G", "H", "J", "K", "L", "P", "PAUSE", "ESCAPE",
};
