#pragma once
// The player's shots: small balls that fly, bounce along floors, vanish at
// walls and out of view, and knock over the enemies they touch. The player's
// shotAllowance says how many of the five records it may use.
#include "outline.h"

constexpr int SHOT_COUNT = 5;

struct Shot {
    int x;           // level x of the left edge
    int y;           // top edge
    int vx;          // 12 - i right, i - 12 left, for record i
    int vy;          // negative upwards
    int gravity;     // 1
    int width;       // 16
    int height;      // 16
    int slot;        // picture
    bool active;     // in flight
    bool airborne;   // set before each tile test, cleared on landing
    Outline outline; // box 16 x 16
};

struct ShotTable {
    Shot shots[SHOT_COUNT];
};

struct Player;
struct EnemyList;
struct LevelMap;

// A fresh table: every record inactive.
void initShots(ShotTable* shots);

// Throws one shot from the first free record below the allowance.
void fireShot(ShotTable* shots, Player* player);

bool shotVisible(const Shot* shot, int cameraX); // inView, levelMap.h
// Steps and draws records 0 .. n-1 (n = the player's shotAllowance).
void updateShots(ShotTable* shots, int n, const LevelMap* map);
int drawShots(const ShotTable* shots, int n, int cameraX); // 0, or -1 at the first failed draw
// All five records, whatever the allowance.
void shotsVsEnemies(ShotTable* shots, EnemyList* list, int cameraX);
