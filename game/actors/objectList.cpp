#include "objectList.h"

#include "enemyKinds.h"
#include "textFields.h"

namespace {

void copyKind(Enemy* e, const EnemyKindRow& k)
{
    *e = Enemy{};
    e->kind = k.kind;
    e->vx = k.startVx;
    e->dir = k.startDir;
    e->vy = k.startVy;
    e->gravity = k.gravity;
    for (int j = 0; j < ENEMY_FRAMES; ++j) {
        e->frameSlot[j] = k.frameSlot[j];
        e->frameWidth[j] = k.frameWidth[j];
        e->frameHeight[j] = k.frameHeight[j];
    }
    e->alive = true;
    e->active = true;
}

int limitPosition(int value)
{
    if (value > OBJECT_POSITION_LIMIT)
        return OBJECT_POSITION_LIMIT;
    if (value < -OBJECT_POSITION_LIMIT)
        return -OBJECT_POSITION_LIMIT;
    return value;
}

} // namespace

int parseObjectList(EnemyList* list, const std::string& text, int entryCount)
{
    int count = entryCount < 0 ? 0 : (entryCount > ENEMY_LIST_SIZE ? ENEMY_LIST_SIZE : entryCount);
    list->count = count;
    std::vector<std::string> entries = splitFields(text, "%", count);
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> field = splitFields(entries[i], ",", 3);
        Enemy* e = &list->records[i];
        const std::string& kind = field[0];
        const EnemyKindRow* row = kind.size() == 1 ? enemyKindOf(kind[0]) : nullptr;
        if (row) {
            copyKind(e, *row);
        } else {
            // An unknown kind places nothing: the record stays out of play.
            e->active = false;
            e->alive = false;
        }
        e->x = limitPosition(readDecimal(field[1]));
        e->y = limitPosition(readDecimal(field[2]));
        if (e->kind == ENEMY_BOBBER)
            e->homeY = e->y;
        if (e->kind == ENEMY_PLATFORM)
            e->homeX = e->x;
        for (int j = 0; j < ENEMY_FRAMES; ++j)
            makeBoxOutline(&e->frameOutline[j], e->frameWidth[j], e->frameHeight[j]);
    }
    return 0;
}
