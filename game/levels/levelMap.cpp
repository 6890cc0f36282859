#include "levelMap.h"

#include <cstring>

LevelMap levelMap;

void initLevelMap(LevelMap* map)
{
    std::memset(map->cells, 0, sizeof map->cells);
    map->tileWidth = 32;
    map->tileHeight = 32;
    map->cameraX = 0;
    map->startFloorY = 415;
    map->startScreenX = 90;
    map->levelRight = LEVEL_COLUMNS * 32 - 1;
    map->caption.clear();
    map->objectListText.clear();
    map->entryCount = 0;
}
