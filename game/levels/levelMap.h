#pragma once
// The tile grid of the loaded level, its fixed values and the camera.
// Part of the record of play (Play). Writers: loadLevelText (each start of
// play), scrollStep (cameraX), startBump / advanceBumps and broken bricks
// (single cells during play). Readers: tile drawing, the player, map
// collision, enemies, items, shots, the heads-up display (caption).
#include <cstdint>
#include <string>

constexpr int MAP_ROWS = 30;        // rows of `cells`; a level uses 0 to 14
constexpr int MAP_COLUMNS = 360;    // columns of `cells`; a level uses 0 to 180
constexpr int LEVEL_ROWS = 15;      // rows that the level file fills
constexpr int LEVEL_COLUMNS = 181;  // columns that the level file fills
constexpr int PLAYFIELD_WIDTH = 576; // the visible playing field, left of the side panel
constexpr int TILE_SIZE = 32;       // a cell's side in level pixels

// Whether something `width` wide with its left edge at level x `x` shows in
// the playing field when the view starts at `cameraX`; touching either edge
// counts.
bool inView(int x, int width, int cameraX);

// Tile codes a cell can hold; 201 to 226 follow from the file characters.
constexpr int32_t TILE_EMPTY = 0;
constexpr int32_t TILE_BUMPING = -1; // a block in the middle of its bump: solid, not drawn
constexpr int32_t TILE_QUESTION = 200; // "1": bumps, a coin pops out, ends as TILE_USED
constexpr int32_t TILE_BRICK = 201;    // "2": bumps or breaks, stays a brick
constexpr int32_t TILE_USED = 204;     // "5": a plain block, the used-block look
constexpr int32_t TILE_PIPE_FIRST = 209;
constexpr int32_t TILE_PIPE_LAST = 226;

struct LevelMap {
    int32_t cells[MAP_ROWS][MAP_COLUMNS] = {}; // tile codes, [row][column], row 0 at the top
    int tileWidth = TILE_SIZE;
    int tileHeight = TILE_SIZE;
    int cameraX = 0;        // world x of the playing field's left edge; 0 at each load
    int startFloorY = 415;  // the player's lowest pixel row at its start; decoration base line
    int startScreenX = 90;  // the player's screen x at its start
    int levelRight = LEVEL_COLUMNS * TILE_SIZE - 1; // 5791: world x of the level's last pixel column
    std::string caption; // bytes between the grid and the first "#", as they stand
};

// Whether (row, column) lies in the 30 x 360 grid.
bool inGrid(int row, int column);

// The tile code at (row, column), 0 outside the grid.
int cellAt(const LevelMap* map, int row, int column);

// Back to a fresh map: the fixed values, cameraX 0, an empty grid, caption
// and object list.
void initLevelMap(LevelMap* map);
