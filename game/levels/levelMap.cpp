/*
 * Resets the map and answers bounds and visibility questions, so that callers can ask about cells
 * outside the grid without indexing past it.
 */
#include "levelMap.h"

void initLevelMap(LevelMap* map)
{
    *map = LevelMap{};
}

bool inGrid(int row, int column)
{
    return row >= 0 && row < MAP_ROWS && column >= 0 && column < MAP_COLUMNS;
}

int cellAt(const LevelMap* map, int row, int column)
{
    return inGrid(row, column) ? map->cells[row][column] : 0;
}

bool inView(int x, int width, int cameraX)
{
    return -width <= x - cameraX && x - cameraX <= PLAYFIELD_WIDTH;
}
