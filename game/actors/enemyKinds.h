#pragma once
// What each kind of enemy or platform starts with and how fast and how far
// it moves, written once: the object list fills its records from a row, the
// enemy step takes its speeds and limits from it.
#include "enemies.h"

struct EnemyKindRow {
    EnemyKind kind;
    char objectCharacter; // its kind in a level's object list, "0" to "4"
    int startVx;          // pixels per frame at the start
    int startDir;         // +1 right, -1 left, 0 none
    int startVy;
    int gravity;          // added to vy each frame
    int speed;            // sideways speed after a turn
    int flatSpeed;        // ... once flat: the kicked shell
    int jumpSpeed;        // vy on each landing; 0: it does not jump
    int bobSpeed;         // a bobber's vertical speed
    int travel;           // how far it goes from home: sideways for a platform, up or down for a bobber; 0 unlimited
    int frameSlot[ENEMY_FRAMES];
    int frameWidth[ENEMY_FRAMES];
    int frameHeight[ENEMY_FRAMES];
};

// The row of an object-list kind character, or nullptr when it names no kind.
const EnemyKindRow* enemyKindOf(char objectCharacter);

// The row of a kind the record holds; nullptr for a record that holds none.
const EnemyKindRow* enemyKindRow(int kind);
