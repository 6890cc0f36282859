#include "levelMap.h"

void initLevelMap(LevelMap* map)
{
    *map = LevelMap{};
}
