// Level files come from users: whatever the bytes, loading stays inside the
// text and the grid, and the map it leaves is consistent.
#include "levelLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LevelMap map;
    initLevelMap(&map);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    int result = loadLevelText(&map, bytes);
    if (result != 0 && result != -5)
        std::abort();
    if (map.cameraX != 0 || map.caption.size() > size || map.objectListText.size() > size)
        std::abort();
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            int32_t code = map.cells[r][c];
            bool inLevel = r < LEVEL_ROWS && c < LEVEL_COLUMNS;
            if (code != 0 && (!inLevel || code < 200 || code > 226))
                std::abort();
        }
    return 0;
}
