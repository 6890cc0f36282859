#pragma once
// The row of background pictures drawn behind the tiles.
#include "levelMap.h"

constexpr int DECORATION_COUNT = 44;

struct Decoration {
    int slot;  // surface slot of the picture
    int x;     // world x of its left edge
    int y;     // screen y of its top edge
    int width; // width used for the visibility test
};

// One table for the run, filled after each successful load.
struct DecorationTable {
    Decoration entries[DECORATION_COUNT];
};

// Called by the state machine right after every successful loadLevel.
void layOutDecorations(DecorationTable* table, const LevelMap* map);

// Draws each entry with an edge inside the view, opaque. Returns 0, or -1
// at the first failed drawing call.
int drawDecorations(const DecorationTable* table, const LevelMap* map);
