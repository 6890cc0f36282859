/*
 * Fills the map's grid and caption from a level file, by way of the LevelFile record that the
 * caller also receives.
 */
#include "levelLoader.h"

#include "tileTable.h"

#include <cstring>

int loadLevelText(LevelMap* map, const std::string& fileBytes, LevelFile* level)
{
    // Clears all 30 x 360 cells, as a level fills only 15 x 181; a refused text therefore leaves
    // an empty grid.
    std::memset(map->cells, 0, sizeof map->cells);
    map->cameraX = 0;
    const int read = readLevelText(fileBytes, level);
    if (read != LEVEL_LOADED)
        return read;
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c)
            map->cells[r][c] = tileCodeOf(level->tiles[r][c]);
    map->caption = level->caption;
    return LEVEL_LOADED;
}

int loadLevel(LevelMap* map, const std::string& path, LevelFile* level)
{
    std::string bytes;
    if (readLevelFile(path, &bytes) != 0)
        return LEVEL_NOT_READ;
    return loadLevelText(map, bytes, level);
}
