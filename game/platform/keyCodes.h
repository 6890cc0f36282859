#pragma once
// Codes of the keys the game asks for, as they index the snapshot that
// readGlobalKeys fills. They are SDL scancodes (USB usage ids); keyboard.cpp
// checks them against SDL's own names, so game code needs no SDL header.

constexpr int KEY_SNAPSHOT_SIZE = 512; // SDL_NUM_SCANCODES

enum KeyCodeName : int {
    KEY_A = 4,
    KEY_C = 6,
    KEY_D = 7,
    KEY_F = 9,
    KEY_G = 10,
    KEY_H = 11,
    KEY_J = 13,
    KEY_K = 14,
    KEY_L = 15,
    KEY_S = 22,
    KEY_V = 25,
    KEY_W = 26,
    KEY_X = 27,
    KEY_Z = 29,
    KEY_ESCAPE = 41,
    KEY_TAB = 43,
    KEY_SPACE = 44,
    KEY_RIGHT = 79,
    KEY_LEFT = 80,
    KEY_DOWN = 81,
    KEY_UP = 82,
    KEY_LCONTROL = 224,
    KEY_LSHIFT = 225,
};
