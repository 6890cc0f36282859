// Level files come from users: whatever the bytes, loading stays inside the
// text and the grid, the map it leaves is consistent, and the enemy list is
// made from its object list as the first frame of play does. Each input is
// loaded as it stands, and once more after a complete grid so that the
// caption, count and object-list paths are reached from the first runs.
#include "enemies.h"
#include "levelLoader.h"
#include "objectList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void loadAndCheck(const std::string& bytes)
{
    static LevelMap map;
    static EnemyList enemies;
    initLevelMap(&map);
    static LevelFile level;
    int result = loadLevelText(&map, bytes, &level);
    check(result == 0 || result == -5);
    if (result == 0) {
        placeObjects(&enemies, level.objects);
        check(enemies.count >= 0 && enemies.count <= ENEMY_LIST_SIZE);
    }
    check(map.cameraX == 0);
    check(map.caption.size() <= bytes.size() && level.objects.size() <= size_t(LEVEL_OBJECT_LIMIT));
    static const int32_t zeros[MAP_COLUMNS] = {};
    for (int r = 0; r < MAP_ROWS; ++r) {
        int used = r < LEVEL_ROWS ? LEVEL_COLUMNS : 0;
        for (int c = 0; c < used; ++c)
            check(map.cells[r][c] == 0 || (map.cells[r][c] >= 200 && map.cells[r][c] <= 226));
        check(std::memcmp(&map.cells[r][used], zeros, sizeof(int32_t) * size_t(MAP_COLUMNS - used)) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    loadAndCheck(bytes);
    loadAndCheck(std::string(LEVEL_ROWS * LEVEL_COLUMNS, '1') + bytes);
    return 0;
}
