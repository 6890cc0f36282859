#include "objectList.h"

#include "catalogue.h"
#include "enemies.h"
#include "textFields.h"

namespace {

// The starting record of each kind, indexed by the kind character "0" to "4".
struct KindTemplate {
    int kind;
    int vx, dir, vy, gravity;
    int slot[ENEMY_FRAMES];
    int width[ENEMY_FRAMES];
    int height[ENEMY_FRAMES];
};

constexpr int A = SLOT_SPRIT_A_FIRST;
constexpr int B = SLOT_SPRIT_B_FIRST;
constexpr int C = SLOT_SPRIT_C_FIRST;
constexpr int D = SLOT_SPRIT_D_FIRST;
constexpr int E = SLOT_SPRIT_E;

constexpr KindTemplate TEMPLATES[5] = {
    // walker: two pictures both ways, squashed (36 x 10), knocked over
    {ENEMY_WALKER, -3, -1, 0, 1,
     {A, A, A, A + 1, A + 1, A + 1, A, A, A, A + 1, A + 1, A + 1, A + 2, A + 3},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 10, 32}},
    // shelled: two pictures each way, the 32 x 28 shell for frames 12 and 13
    {ENEMY_SHELLED, -2, -1, 0, 1,
     {B, B, B, B + 1, B + 1, B + 1, B + 2, B + 2, B + 2, B + 3, B + 3, B + 3, B + 4, B + 4},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 32, 32},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 28, 28}},
    // bobber: no sideways motion, no gravity; starts rising
    {ENEMY_BOBBER, 0, 0, -5, 0,
     {C, C, C, C + 1, C + 1, C + 1, C, C, C, C + 1, C + 1, C + 1, C + 2, C + 2},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // hopper
    {ENEMY_HOPPER, -2, -1, 0, 1,
     {D, D, D, D + 1, D + 1, D + 1, D + 2, D + 2, D + 2, D + 3, D + 3, D + 3, D + 4, D + 4},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // platform: one picture, 120 x 13, no gravity
    {ENEMY_PLATFORM, -5, -1, 0, 0,
     {E, E, E, E, E, E, E, E, E, E, E, E, E, E},
     {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120},
     {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
};

void copyTemplate(Enemy* e, const KindTemplate& t)
{
    *e = Enemy{};
    e->kind = t.kind;
    e->vx = t.vx;
    e->dir = t.dir;
    e->vy = t.vy;
    e->gravity = t.gravity;
    for (int j = 0; j < ENEMY_FRAMES; ++j) {
        e->frameSlot[j] = t.slot[j];
        e->frameWidth[j] = t.width[j];
        e->frameHeight[j] = t.height[j];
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
        if (kind.size() == 1 && kind[0] >= '0' && kind[0] <= '4') {
            copyTemplate(e, TEMPLATES[kind[0] - '0']);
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
