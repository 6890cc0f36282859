#pragma once
// A small world for the actor tests: the level map with a ground floor,
// the player at its start, and every actor table empty. Sounds and drawings
// are recorded instead of played or drawn.
#include "actorFrame.h"
#include "bumpedBlocks.h"
#include "effects.h"
#include "enemies.h"
#include "items.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "player.h"
#include "shots.h"

#include <gtest/gtest.h>

#include <vector>

struct DrawCall {
    int x, y, slot;
    bool keyed;
};

extern std::vector<int> soundsPlayed;
extern std::vector<DrawCall> drawCalls;
extern bool failDrawing; // DrawSlot returns -1 while set

// Calls of the global operator new so far, counted for the whole test program.
long allocationCount();

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Rows 13 and 14 solid (code 202) over columns [first, last].
    static void ground(int first = 0, int last = LEVEL_COLUMNS - 1);
    static void setCell(int row, int column, int code) { levelMap.cells[row][column] = code; }

    // Record i of the enemy list, placed from an object-list entry.
    static Enemy* placeEnemy(char kind, int x, int y);

    static int countSound(int id);
    static int activeEffects();
    static int activeItems();
};

