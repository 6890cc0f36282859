#pragma once
// Tile tests: before an actor moves, shorten its speeds so that it comes to
// rest against the first solid cells it would sweep through (wall, ceiling,
// floor). Every non-zero cell is solid; cells outside the grid are empty.
// Each member changes the actor's vx, vy and airborne in place.
struct LevelMap;
struct Player;
struct Enemy;
struct Item;
struct Shot;

// A ceiling the player struck from below: its row and the columns under the
// left and right edges of the player's head (the same column when both are
// over one cell). The play frame runs the reactions of the struck blocks.
struct TileHit {
    int row;
    int firstColumn;
    int lastColumn;
};

// The ceilings struck in one tile test, in the order they were found. A
// sweep spans at most four rows of cells, so no strike is ever dropped.
constexpr int TILE_HITS_MAX = 4;
struct TileHits {
    int count = 0;
    TileHit hits[TILE_HITS_MAX] = {};
};

// The player's test also reports the ceilings it struck.
TileHits playerVsTiles(Player* player, const LevelMap* map);
void enemyVsTiles(Enemy* enemy, const LevelMap* map);
void itemVsTiles(Item* item, const LevelMap* map);
void shotVsTiles(Shot* shot, const LevelMap* map); // a wall stops a shot dead (vx 0)
