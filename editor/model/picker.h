// The picker: what lies at a place of the map, as the palette would choose
// it, so that painting goes on with the same thing.
#pragma once
#include "levelDocument.h"

enum PickKind {
    PICK_TILE,   // a block, or "0" for an empty cell
    PICK_PIPE,   // a piece of a pipe: the pipe of that height
    PICK_OBJECT, // an object's picture covers the place
};

struct Pick {
    PickKind kind;
    char tile;      // PICK_TILE
    int pipeHeight; // PICK_PIPE: 2, 3 or 4
    int objectKind; // PICK_OBJECT: 0 to 4
};

// What is at the level pixel (x, y): an object drawn there first, else the
// cell's tile (empty outside the grid).
Pick pickAt(const LevelDocument& doc, int x, int y);
