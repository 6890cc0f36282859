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
// whose top-left point lies in it. A pipe that the rectangle cuts is left
// out (its cells are empty in the clip): a clip holds whole pipes only.
TileClip copyRegion(const LevelDocument& doc, CellPosition a, CellPosition b);

// Puts the clip with its top-left cell at `at`. Empty cells of the clip
// leave what is under them; a pipe is placed whole, or not at all where it
// would leave the grid; what else falls outside the grid is dropped;
// objects beyond the game's 100 are not added. Returns the number of
// objects added.
int pasteRegion(LevelDocument* doc, const TileClip& clip, CellPosition at);
