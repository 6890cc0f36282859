// Feeds arbitrary object-list text and entry counts to parseObjectList: it
// must never read or write outside the text or the 100 records.
#include "enemies.h"
#include "objectList.h"

#include <cstdint>
#include <cstring>
#include <string>

static EnemyList list;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks a count around and beyond the table's size.
    int count = static_cast<int8_t>(data[0]) * 2;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    parseObjectList(&list, text, count);
    if (list.count < 0 || list.count > ENEMY_LIST_SIZE)
        __builtin_trap();
    for (int i = 0; i < list.count; ++i) {
        const Enemy& e = list.records[i];
        if (e.active && (e.frame < 0 || e.frame >= ENEMY_FRAMES))
            __builtin_trap();
    }
    return 0;
}
