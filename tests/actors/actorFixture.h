#pragma once
// A small world for the actor tests: the level map with a ground floor,
// the player at its start, and every actor table empty. Sounds and drawings
// are recorded instead of played or drawn.
#include "mapCollision.h"
#include "nullSound.h"
#include "play.h"
#include "recordingDraw.h"

#include <gtest/gtest.h>

#include <vector>

// Calls of the global operator new so far, counted for the whole test program.
long allocationCount();

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Every sound the test played was played once (1) or looped (0).
    void TearDown() override;

    // Rows 13 and 14 solid (code 202) over columns [first, last].
    void ground(int first = 0, int last = LEVEL_COLUMNS - 1);
    void setCell(int row, int column, int code) { levelMap.cells[row][column] = code; }

    // The next record of the enemy list, placed from an object-list entry.
    Enemy* placeEnemy(char kind, int x, int y);

    // The player's tile test and the reactions of the blocks it struck, as
    // the play frame runs them.
    TileHits playerVsTilesAndBlocks();

    static int countSound(int id);
    int activeEffects() const;
    int activeItems() const;

    // A fresh record of play for each test; the names below are its parts.
    Play play;
    LevelMap& levelMap = play.levelMap;
    Player& player = play.player;
    Goal& goal = play.goal;
    EnemyList& enemyList = play.enemyList;
    ItemTable& itemTable = play.itemTable;
    ShotTable& shotTable = play.shotTable;
    EffectTable& effectTable = play.effectTable;
    BumpTable& bumpTable = play.bumpTable;
};

