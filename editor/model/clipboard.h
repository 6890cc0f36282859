// Copy and paste of a rectangle of tiles with the objects that stand in it.
#pragma once
#include "tileEdits.h"

struct TileClip {
    int rows = 0;
    int columns = 0;
    std::vector<char> tiles;          // rows x columns, row by row
    std::vector<LevelObject> objects; // positions relative to the clip's top-left pixel
};

// The rectangle with corners a and b (limited to the grid) and every object
// whose top-left point lies in it.
TileClip copyRegion(const LevelDocument& doc, CellPosition a, CellPosition b);

// Puts the clip with its top-left cell at `at`; what falls outside the grid
// is dropped, pipes are cut where the grid ends, objects beyond the game's
// 100 are not added. Returns the number of objects added.
int pasteRegion(LevelDocument* doc, const TileClip& clip, CellPosition at);
