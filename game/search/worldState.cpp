/*
 * Copies a record of play into snapshots and back, moving as little data as it can. saveWorld
 * shares cells and tables with the parent snapshot when the tables are unchanged, and restoreWorld
 * rewrites only the cells and tables that differ from the snapshot *play already holds. Both keep
 * track of that through the live pointers in SnapshotBase, so takeStartGrid comes first, and
 * forgetLiveWorld has to follow any play frames before the next restore.
 */
#include "worldState.h"

#include <cstring>

static_assert(PLAYER_HEAD < PLAYER_TAIL && ENEMY_HEAD < ENEMY_TAIL, "frame tables lie between the copied fields");

void takeStartGrid(const Play* play, SnapshotBase* base)
{
    std::memcpy(base->cells, play->levelMap.cells, sizeof base->cells);
    base->liveCells = nullptr;
    base->liveTables = nullptr;
}

// With size 100, head 40 and tail 60, out gets bytes 0 to 39 and then bytes 60 to 99, 80 bytes in
// all.
static void copySplit(const void* whole, size_t head, size_t tail, size_t size, unsigned char* out)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(whole);
    std::memcpy(out, bytes, head);
    std::memcpy(out + head, bytes + tail, size - tail);
}

// The bytes of whole from head up to tail are left as they are, so the frame tables must already
// be in place there.
static void pasteSplit(const unsigned char* in, size_t head, size_t tail, size_t size, void* whole)
{
    unsigned char* bytes = static_cast<unsigned char*>(whole);
    std::memcpy(bytes, in, head);
    std::memcpy(bytes + tail, in + head, size - tail);
}

// Raw bytes are compared, so a difference that means nothing in play costs only a fresh copy.
static bool sameTables(const ActorTables* tables, const Play* play)
{
    return std::memcmp(&tables->items, &play->itemTable, sizeof tables->items) == 0 &&
           std::memcmp(&tables->shots, &play->shotTable, sizeof tables->shots) == 0 &&
           std::memcmp(&tables->effects, &play->effectTable, sizeof tables->effects) == 0 &&
           std::memcmp(&tables->bumps, &play->bumpTable, sizeof tables->bumps) == 0;
}

// Gives an empty list, not null, when no cell differs; restoreWorld reads the list without a null
// test.
static std::shared_ptr<const CellChanges> changedCells(const Play* play, const SnapshotBase* base)
{
    auto changes = std::make_shared<CellChanges>();
    const LevelMap& map = play->levelMap;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        if (std::memcmp(map.cells[r], base->cells[r], sizeof base->cells[r]) == 0)
            continue;
        for (int c = 0; c < MAP_COLUMNS; ++c)
            if (map.cells[r][c] != base->cells[r][c])
                changes->push_back(CellChange{static_cast<int16_t>(r), static_cast<int16_t>(c), map.cells[r][c]});
    }
    return changes;
}

void saveWorld(const Play* play, const WorldState* parent, SnapshotBase* base, WorldState* state)
{
    state->cameraX = play->levelMap.cameraX;
    copySplit(&play->player, PLAYER_HEAD, PLAYER_TAIL, sizeof(Player), state->player.data());
    state->goal = play->goal;
    const EnemyList& list = play->enemyList;
    state->enemies.resize(static_cast<size_t>(list.count));
    for (int i = 0; i < list.count; ++i)
        copySplit(&list.records[i], ENEMY_HEAD, ENEMY_TAIL, sizeof(Enemy), state->enemies[static_cast<size_t>(i)].data());

    // Sharing saves the scan of the grid, and it also keeps the pointers equal, which lets
    // restoreWorld skip cells and tables when it goes between such snapshots.
    if (parent && sameTables(parent->tables.get(), play)) {
        state->tables = parent->tables;
        state->changedCells = parent->changedCells;
    } else {
        auto tables = std::make_shared<ActorTables>();
        tables->items = play->itemTable;
        tables->shots = play->shotTable;
        tables->effects = play->effectTable;
        tables->bumps = play->bumpTable;
        state->tables = std::move(tables);
        state->changedCells = changedCells(play, base);
    }
    // These pointers own nothing. restoreWorld reads through liveCells, so the data of this
    // snapshot has to stay alive until the next restore or until forgetLiveWorld.
    base->liveTables = state->tables.get();
    base->liveCells = state->changedCells.get();
}

void restoreWorld(const WorldState* state, SnapshotBase* base, Play* play)
{
    LevelMap& map = play->levelMap;
    if (base->liveCells != state->changedCells.get()) {
        // The cells of the snapshot held now go back to their start codes before the new ones are
        // put in: with (3, 10) changed there and (3, 12) in *state, (3, 10) is reset and (3, 12)
        // is set.
        if (base->liveCells) {
            for (const CellChange& change : *base->liveCells)
                map.cells[change.row][change.column] = base->cells[change.row][change.column];
        } else {
            std::memcpy(map.cells, base->cells, sizeof base->cells);
        }
        for (const CellChange& change : *state->changedCells)
            map.cells[change.row][change.column] = change.code;
        base->liveCells = state->changedCells.get();
    }
    map.cameraX = state->cameraX;
    pasteSplit(state->player.data(), PLAYER_HEAD, PLAYER_TAIL, sizeof(Player), &play->player);
    play->goal = state->goal;
    EnemyList& list = play->enemyList;
    list.count = static_cast<int>(state->enemies.size());
    for (int i = 0; i < list.count; ++i)
        pasteSplit(state->enemies[static_cast<size_t>(i)].data(), ENEMY_HEAD, ENEMY_TAIL, sizeof(Enemy), &list.records[i]);
    if (base->liveTables != state->tables.get()) {
        play->itemTable = state->tables->items;
        play->shotTable = state->tables->shots;
        play->effectTable = state->tables->effects;
        play->bumpTable = state->tables->bumps;
        base->liveTables = state->tables.get();
    }
}

void forgetLiveWorld(SnapshotBase* base)
{
    base->liveCells = nullptr;
    base->liveTables = nullptr;
}
