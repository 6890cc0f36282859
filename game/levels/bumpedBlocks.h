#pragma once
// Blocks that jump up and fall back when struck from below.
#include "levelMap.h"

constexpr int BUMP_COUNT = 10;

struct BumpedBlock {
    bool active; // in use; its cell holds TILE_BUMPING meanwhile
    int code;    // the cell's code when the bump started
    int slot;    // picture drawn during the bump: 35 used-block look, 32 brick look
    int column;  // the cell's column
    int row;     // the cell's row
    int x;       // world x of the left edge
    int y;       // y of the top edge; starts at row * tileHeight
    int dy;      // vertical speed, negative upwards; starts at -7
    int ddy;     // added to dy every frame: 1
    int width;   // outline width (the caller passes tileWidth)
    int height;  // outline height (the caller passes tileHeight)
};

// The run's table. Read by bumpsVsEnemies, which tests enemies against the
// box width x height placed at (x, y) of every active record.
struct BumpTable {
    BumpedBlock blocks[BUMP_COUNT];
};

// Start-up: every record inactive. A level load does not call it.
void resetBumps(BumpTable* table);

// Called by map collision for a cell struck from below. Codes 200, 201 and
// 205 to 208 start a bump (the cell becomes TILE_BUMPING); a brick-look block
// plays sound 106. Other codes, cells outside the grid, and a full table
// leave everything as it was.
void startBump(BumpTable* table, LevelMap* map, int row, int column, int width, int height);

// Once per play frame, right after the player's update: moves each bump and
// writes the final code into its cell when it ends.
void advanceBumps(BumpTable* table, LevelMap* map);

// Draws each active bump with its colour key. Returns 0, or -1 at the first
// failed drawing call.
int drawBumps(const BumpTable* table, const LevelMap* map);
