#pragma once
// Every picture file of the programs, once: the game's catalogue loads its
// slots from this list, the art generator makes each file at its size on its
// background, and the tests read both against it. Plain data, no library
// headers, so that tools/artgen can include it.
#include <cstdint>

// The start-up step that loads a picture (one group per step).
enum PictureGroup {
    GROUP_NONE,    // not in a slot: the window icon
    GROUP_WAITING, // the wait picture, shown as soon as the display is open
    GROUP_POINTER,
    GROUP_BEGIN_SCREEN,
    GROUP_BACKGROUND,
    GROUP_PANEL,
    GROUP_TILES,
    GROUP_DECORATIONS,
    GROUP_END_SCREEN,
    GROUP_PASS_SCREEN,
    GROUP_GET_MAP,
    GROUP_PLAYER,
    GROUP_ENEMIES,
    GROUP_ITEMS,
    GROUP_SHOT,
    GROUP_EFFECTS,
    GROUP_NEW_VERSION,
    GROUP_GOAL,
    GROUP_LAST = GROUP_GOAL,
};

constexpr int PICTURE_MEMORY_VIDEO = 0;  // MEMORY_VIDEO of bitmap.h
constexpr int PICTURE_MEMORY_SYSTEM = 1; // MEMORY_SYSTEM of bitmap.h

// The flat sky of bg.bmp, behind every picture drawn opaque.
constexpr uint32_t PICTURE_SKY = 0x5080FF;

struct Picture {
    const char* file;    // relative to the program folder
    int slot;            // surface slot, -1 for a file no slot holds
    int width;           // pixels, as the drawing code relies on
    int height;
    int memory;          // PICTURE_MEMORY_VIDEO or PICTURE_MEMORY_SYSTEM
    uint32_t colourKey;  // 0x00RRGGBB, the key the slot is loaded with
    bool keyed;          // drawn with its colour key
    uint32_t background; // colour of the empty parts: the key when keyed
    PictureGroup group;
};

namespace picture_list_detail {
constexpr int V = PICTURE_MEMORY_VIDEO;
constexpr int S = PICTURE_MEMORY_SYSTEM;
constexpr uint32_t SKY = PICTURE_SKY;
} // namespace picture_list_detail

// In start-up load order within each group.
inline constexpr Picture PICTURES[] = {
#define P picture_list_detail
    {"bmps/waitingHInt.bmp", 5, 640, 480, P::S, 0, false, 0, GROUP_WAITING},
    {"bmps/cursor2.bmp", 16, 16, 20, P::V, 0x000000, true, 0x000000, GROUP_POINTER},
    {"bmps/begin.bmp", 6, 640, 480, P::S, 0, false, 0, GROUP_BEGIN_SCREEN},
    {"bmps/bg.bmp", 17, 640, 480, P::V, 0, false, P::SKY, GROUP_BACKGROUND},
    {"bmps/controllorYR.bmp", 4, 64, 480, P::S, 0, false, 0, GROUP_PANEL},
    {"bmps/texture1.bmp", 31, 32, 32, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/texture2.bmp", 32, 32, 32, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/texture3.bmp", 33, 32, 32, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/texture4.bmp", 34, 32, 32, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/texture5.bmp", 35, 32, 32, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/pipe1.bmp", 36, 64, 64, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/pipe2.bmp", 37, 64, 96, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/pipe3.bmp", 38, 64, 128, P::V, 0x5080FF, false, P::SKY, GROUP_TILES},
    {"bmps/bgItem1.bmp", 39, 68, 351, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/bgItem2.bmp", 40, 132, 401, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/bgItem3.bmp", 41, 104, 401, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/bgItem4.bmp", 42, 68, 351, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/bgItem5.bmp", 43, 132, 401, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/bgItem6.bmp", 44, 104, 401, P::S, 0x4070E0, false, P::SKY, GROUP_DECORATIONS},
    {"bmps/endScreen.bmp", 10, 264, 157, P::S, 0, false, 0, GROUP_END_SCREEN},
    {"bmps/passScreen.bmp", 11, 264, 157, P::S, 0, false, 0, GROUP_PASS_SCREEN},
    {"bmps/getMap.bmp", 14, 264, 160, P::S, 0, false, 0, GROUP_GET_MAP},
    {"bmps/pebo1.bmp", 18, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo2.bmp", 19, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo3.bmp", 20, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo4.bmp", 21, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo5.bmp", 22, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo6.bmp", 23, 30, 34, P::S, 0x4070E0, true, 0x4070E0, GROUP_PLAYER},
    {"bmps/pebo7.bmp", 24, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo8.bmp", 25, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo9.bmp", 26, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo10.bmp", 27, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo11.bmp", 28, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo12.bmp", 29, 30, 64, P::S, 0x5080FE, true, 0x5080FE, GROUP_PLAYER},
    {"bmps/pebo13.bmp", 30, 30, 34, P::S, 0x5080FF, true, 0x5080FF, GROUP_PLAYER},
    {"bmps/spritA1.bmp", 45, 36, 32, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritA2.bmp", 46, 36, 32, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritA3.bmp", 47, 36, 10, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritA4.bmp", 48, 36, 32, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritB1.bmp", 49, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritB2.bmp", 50, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritB3.bmp", 51, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritB4.bmp", 52, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritB5.bmp", 53, 32, 28, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritC1.bmp", 54, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritC2.bmp", 55, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritC3.bmp", 56, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritD1.bmp", 57, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritD2.bmp", 58, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritD3.bmp", 59, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritD4.bmp", 60, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritD5.bmp", 61, 36, 50, P::V, 0x5080FF, true, 0x5080FF, GROUP_ENEMIES},
    {"bmps/spritE.bmp", 62, 120, 13, P::V, 0x888888, true, 0x888888, GROUP_ENEMIES},
    {"bmps/popA.bmp", 63, 32, 31, P::V, 0x5080FE, true, 0x5080FE, GROUP_ITEMS},
    {"bmps/popB.bmp", 64, 32, 31, P::V, 0x5080FE, true, 0x5080FE, GROUP_ITEMS},
    {"bmps/shield1.bmp", 65, 16, 16, P::S, 0xFE8050, true, 0xFE8050, GROUP_SHOT},
    {"bmps/show1.bmp", 66, 16, 16, P::S, 0xFE8050, true, 0xFE8050, GROUP_EFFECTS},
    {"bmps/show2.bmp", 67, 16, 32, P::S, 0xFE8050, true, 0xFE8050, GROUP_EFFECTS},
    {"bmps/show3.bmp", 68, 16, 32, P::S, 0xFE8050, true, 0xFE8050, GROUP_EFFECTS},
    {"bmps/getNewVersion.bmp", 70, 264, 160, P::S, 0, false, 0, GROUP_NEW_VERSION},
    {"bmps/gloab.bmp", 69, 52, 350, P::V, 0x5080FF, true, 0x5080FF, GROUP_GOAL},
    {"bmps/brinkoIcon.bmp", -1, 32, 32, P::S, 0x000000, true, 0x000000, GROUP_NONE},
#undef P
};

constexpr int PICTURE_COUNT = static_cast<int>(sizeof PICTURES / sizeof PICTURES[0]);
