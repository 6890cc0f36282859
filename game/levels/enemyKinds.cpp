#include "enemyKinds.h"

#include "catalogue.h"

namespace {

constexpr int A = SLOT_SPRIT_A_FIRST;
constexpr int B = SLOT_SPRIT_B_FIRST;
constexpr int C = SLOT_SPRIT_C_FIRST;
constexpr int D = SLOT_SPRIT_D_FIRST;
constexpr int E = SLOT_SPRIT_E;

// Frames 0-5 face right (or bob), 6-11 face left, 12 flat or the shell, 13 knocked over.
// A row leaves out what its kind does not use (it is zero).
constexpr EnemyKindRow KINDS[] = {
    // walker: two pictures both ways, squashed (36 x 10), knocked over
    {.kind = ENEMY_WALKER, .word = "walker", .name = "走走怪", .englishName = "Walker",
     .paletteKey = "Z", .objectCharacter = '0',
     .startVx = -3, .startDir = -1, .gravity = 1, .speed = 3,
     .frameSlot = {A, A, A, A + 1, A + 1, A + 1, A, A, A, A + 1, A + 1, A + 1, A + 2, A + 3},
     .frameWidth = {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     .frameHeight = {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 10, 32}},
    // shelled: two pictures each way, the 32 x 28 shell for frames 12 and 13
    {.kind = ENEMY_SHELLED, .word = "shelled", .name = "甲壳怪", .englishName = "Shell",
     .paletteKey = "X", .objectCharacter = '1',
     .startVx = -2, .startDir = -1, .gravity = 1, .speed = 2, .shellSpeed = 7,
     .frameSlot = {B, B, B, B + 1, B + 1, B + 1, B + 2, B + 2, B + 2, B + 3, B + 3, B + 3, B + 4, B + 4},
     .frameWidth = {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 32, 32},
     .frameHeight = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 28, 28}},
    // bobber: no sideways motion, no gravity; starts rising, turns 100 pixels from home
    {.kind = ENEMY_BOBBER, .word = "bobber", .name = "浮游怪", .englishName = "Floater",
     .paletteKey = "C", .objectCharacter = '2',
     .startVy = -5, .bobSpeed = 5, .travel = 100,
     .frameSlot = {C, C, C, C + 1, C + 1, C + 1, C, C, C, C + 1, C + 1, C + 1, C + 2, C + 2},
     .frameWidth = {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     .frameHeight = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // hopper: walks and jumps again on every landing
    {.kind = ENEMY_HOPPER, .word = "hopper", .name = "跳跳怪", .englishName = "Hopper",
     .paletteKey = "V", .objectCharacter = '3',
     .startVx = -2, .startDir = -1, .gravity = 1, .speed = 2, .jumpSpeed = -15,
     .frameSlot = {D, D, D, D + 1, D + 1, D + 1, D + 2, D + 2, D + 2, D + 3, D + 3, D + 3, D + 4, D + 4},
     .frameWidth = {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     .frameHeight = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // platform: one picture, 120 x 13, no gravity; turns 300 pixels from home
    {.kind = ENEMY_PLATFORM, .word = "platform", .name = "移动平台", .englishName = "Moving platform",
     .paletteKey = "B", .objectCharacter = '4',
     .startVx = -5, .startDir = -1, .speed = 5, .travel = 300,
     .frameSlot = {E, E, E, E, E, E, E, E, E, E, E, E, E, E},
     .frameWidth = {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120},
     .frameHeight = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
};

static_assert(sizeof KINDS / sizeof KINDS[0] == ENEMY_KIND_COUNT, "ENEMY_KIND_COUNT counts the rows");

} // namespace

const EnemyKindRow* enemyKindRows()
{
    return KINDS;
}

bool objectKindWalks(int levelKind)
{
    const EnemyKindRow* row = objectKindRow(levelKind);
    return row && row->gravity > 0;
}

const EnemyKindRow* enemyKindOf(char objectCharacter)
{
    for (const EnemyKindRow& row : KINDS)
        if (row.objectCharacter == objectCharacter)
            return &row;
    return nullptr;
}

const EnemyKindRow* enemyKindRow(int kind)
{
    for (const EnemyKindRow& row : KINDS)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

int levelObjectKind(const EnemyKindRow* row)
{
    return row->objectCharacter - '0';
}

const EnemyKindRow* objectKindRow(int levelKind)
{
    for (const EnemyKindRow& row : KINDS)
        if (levelObjectKind(&row) == levelKind)
            return &row;
    return nullptr;
}
