/*
 * Turns a level's objects into enemy records: each object's kind picks a row of start values,
 * which is copied into a cleared record before position, home and outlines are added.
 */
#include "objectList.h"

#include <algorithm>

#include "enemies.h"
#include "enemyKinds.h"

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

} // namespace

void placeObjects(EnemyList* list, const std::vector<LevelObject>& objects)
{
    // Objects beyond the list's capacity are dropped. Records from count onwards keep their old
    // contents, so count marks where valid ones end.
    list->count = static_cast<int>(std::min(objects.size(), static_cast<size_t>(ENEMY_LIST_SIZE)));
    for (int i = 0; i < list->count; ++i) {
        const LevelObject& object = objects[static_cast<size_t>(i)];
        Enemy* e = &list->records[i];
        const EnemyKindRow* row = objectKindRow(object.kind);
        if (row) {
            copyKind(e, *row);
        } else {
            // An unknown kind places nothing: the record stays out of play.
            e->active = false;
            e->alive = false;
        }
        e->x = object.x;
        e->y = object.y;
        if (e->kind == ENEMY_BOBBER)
            e->homeY = e->y;
        if (e->kind == ENEMY_PLATFORM)
            e->homeX = e->x;
        // Each frame has its own box because sizes differ, such as a walker's 36 x 32 against 36 x
        // 10 when flat. The sizes must already be copied.
        for (int j = 0; j < ENEMY_FRAMES; ++j)
            makeBoxOutline(&e->frameOutline[j], e->frameWidth[j], e->frameHeight[j]);
    }
}

int parseObjectList(EnemyList* list, const std::string& text, int entryCount)
{
    placeObjects(list, readObjectList(text, entryCount));
    return 0;
}
