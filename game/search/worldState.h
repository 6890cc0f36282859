#pragma once
// A snapshot of everything a play frame changes, small enough that a search
// can hold thousands: the cells that differ from the level's start, the
// camera, the player and the enemies without their frame tables (which only
// the level start writes), the goal, and the item, shot, effect and bump
// tables, shared between snapshots while they stay the same.
#include "play.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct CellChange {
    int16_t row;
    int16_t column;
    int32_t code;
};

// The byte ranges of Player and Enemy before and after their frame tables.
constexpr size_t PLAYER_HEAD = offsetof(Player, frameSlot);
constexpr size_t PLAYER_TAIL = offsetof(Player, form);
constexpr size_t ENEMY_HEAD = offsetof(Enemy, frameSlot);
constexpr size_t ENEMY_TAIL = offsetof(Enemy, frame);

using PlayerBytes = std::array<unsigned char, PLAYER_HEAD + sizeof(Player) - PLAYER_TAIL>;
using EnemyBytes = std::array<unsigned char, ENEMY_HEAD + sizeof(Enemy) - ENEMY_TAIL>;

struct ActorTables {
    ItemTable items;
    ShotTable shots;
    EffectTable effects;
    BumpTable bumps;
};

using CellChanges = std::vector<CellChange>;

struct WorldState {
    std::shared_ptr<const CellChanges> changedCells; // against the level's start, row by row; shared while unchanged
    int cameraX = 0;
    PlayerBytes player{};
    Goal goal{};
    std::vector<EnemyBytes> enemies;              // records 0 .. count-1
    std::shared_ptr<const ActorTables> tables;    // shared while unchanged
};

// The level's cells at its start, which snapshots are told apart from, and
// what is known of the record of play that snapshots go in and out of: the
// cells and tables it holds when they are those of a snapshot (null when
// frames may have changed them since).
struct SnapshotBase {
    int32_t cells[LEVEL_ROWS][MAP_COLUMNS];
    const CellChanges* liveCells = nullptr;
    const ActorTables* liveTables = nullptr;
};

// Takes the start grid from a record of play just started.
void takeStartGrid(const Play* play, SnapshotBase* base);

// Saves *play into *state. `parent`, when given, is the snapshot that *play
// was restored from before its last frames: its tables and cells are shared
// when *play still has the same tables (every change of a cell comes with a
// bump, an effect or an item that lasts longer than a few frames).
void saveWorld(const Play* play, const WorldState* parent, SnapshotBase* base, WorldState* state);

// Puts *state back into *play, which must hold the same level.
void restoreWorld(const WorldState* state, SnapshotBase* base, Play* play);

// Play frames ran since the last save or restore: what *play holds is not known.
void forgetLiveWorld(SnapshotBase* base);
