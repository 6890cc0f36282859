#pragma once
// Tile tests: before an actor moves, shorten its speeds so that it comes to
// rest against the first solid cells it would sweep through (wall, ceiling,
// floor). Every non-zero cell is solid; cells outside the grid are empty.
// Each member changes the actor's vx, vy and airborne in place.
struct Player;
struct Enemy;
struct Item;
struct Shot;

// Also sets off the reactions of a block struck from below: releaseItems,
// blockHitEffects, then startBump for the cells above the head's two edges.
void playerVsTiles(Player* player);
void enemyVsTiles(Enemy* enemy);
void itemVsTiles(Item* item);
void shotVsTiles(Shot* shot); // a wall stops a shot dead (vx 0)

// The tile code at (row, column), 0 outside the 30 x 360 grid.
int cellAt(int row, int column);
