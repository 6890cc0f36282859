#include "enemyKinds.h"

#include "catalogue.h"

namespace {

constexpr int A = SLOT_SPRIT_A_FIRST;
constexpr int B = SLOT_SPRIT_B_FIRST;
constexpr int C = SLOT_SPRIT_C_FIRST;
constexpr int D = SLOT_SPRIT_D_FIRST;
constexpr int E = SLOT_SPRIT_E;

// Frames 0-5 face right (or bob), 6-11 face left, 12 flat or the shell, 13 knocked over.
constexpr EnemyKindRow KINDS[] = {
    // walker: two pictures both ways, squashed (36 x 10), knocked over
    {ENEMY_WALKER, '0', -3, -1, 0, 1, 3, 3, 0, 0, 0,
     {A, A, A, A + 1, A + 1, A + 1, A, A, A, A + 1, A + 1, A + 1, A + 2, A + 3},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 10, 32}},
    // shelled: two pictures each way, the 32 x 28 shell for frames 12 and 13
    {ENEMY_SHELLED, '1', -2, -1, 0, 1, 2, 7, 0, 0, 0,
     {B, B, B, B + 1, B + 1, B + 1, B + 2, B + 2, B + 2, B + 3, B + 3, B + 3, B + 4, B + 4},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 32, 32},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 28, 28}},
    // bobber: no sideways motion, no gravity; starts rising, turns 100 pixels from home
    {ENEMY_BOBBER, '2', 0, 0, -5, 0, 0, 0, 0, 5, 100,
     {C, C, C, C + 1, C + 1, C + 1, C, C, C, C + 1, C + 1, C + 1, C + 2, C + 2},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // hopper: walks and jumps again on every landing
    {ENEMY_HOPPER, '3', -2, -1, 0, 1, 2, 2, -15, 0, 0,
     {D, D, D, D + 1, D + 1, D + 1, D + 2, D + 2, D + 2, D + 3, D + 3, D + 3, D + 4, D + 4},
     {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    // platform: one picture, 120 x 13, no gravity; turns 300 pixels from home
    {ENEMY_PLATFORM, '4', -5, -1, 0, 0, 5, 5, 0, 0, 300,
     {E, E, E, E, E, E, E, E, E, E, E, E, E, E},
     {120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120},
     {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
};

} // namespace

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
