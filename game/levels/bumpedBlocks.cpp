/*
 * Runs the short hop of a struck block through a fixed table of records. startBump marks the map
 * cell TILE_BUMPING and keeps its old code in a free record, advanceBumps moves that record each
 * frame and finally writes a code back into the cell, and drawBumps paints it meanwhile. Cell and
 * record have to change together, because only the record remembers what the cell held.
 */
#include "bumpedBlocks.h"

#include "draw.h"
#include "soundBank.h"
#include "tileTable.h"

namespace {

// Gravity is added before the move, so y changes by -6, -5 and so on up to +4: the block peaks 21
// pixels up, and the twelfth step, where dy is 5, ends the bump without moving it.
constexpr int BUMP_START_SPEED = -7;
constexpr int BUMP_GRAVITY = 1;
constexpr int BUMP_END_SPEED = 5; // the bump ends in the step where dy reaches it

} // namespace

void resetBumps(BumpTable* table)
{
    for (BumpedBlock& b : table->blocks)
        b.active = false;
}

void startBump(BumpTable* table, LevelMap* map, int row, int column, int width, int height)
{
    if (!inGrid(row, column))
        return;
    int code = map->cells[row][column];
    const TileKind* tile = tileKind(code);
    if (!tile || !tile->bumps)
        return;
    BumpedBlock* b = nullptr;
    for (BumpedBlock& candidate : table->blocks) {
        if (!candidate.active) {
            b = &candidate;
            break;
        }
    }
    if (!b)
        return; // all busy: the block stays as it is rather than vanish into a solid gap

    map->cells[row][column] = TILE_BUMPING;
    b->active = true;
    b->code = code;
    b->slot = tile->bumpSlot;
    b->column = column;
    b->row = row;
    b->x = column * map->tileWidth;
    b->y = row * map->tileHeight;
    b->width = width;
    b->height = height;
    b->dy = BUMP_START_SPEED;
    b->ddy = BUMP_GRAVITY;
    if (tile->breaks)
        PlaySoundById(SOUND_BRICK_BUMP, 1); // bricks knock, question blocks do not
}

void advanceBumps(BumpTable* table, LevelMap* map)
{
    for (BumpedBlock& b : table->blocks) {
        if (!b.active)
            continue;
        b.dy += b.ddy;
        if (b.dy < BUMP_END_SPEED) {
            b.y += b.dy;
            continue;
        }
        b.active = false;
        // The lookup needs no null check: startBump stores only codes that have a table row.
        map->cells[b.row][b.column] = tileKind(b.code)->codeAfterBump;
    }
}

int drawBumps(const BumpTable* table, const LevelMap* map)
{
    for (const BumpedBlock& b : table->blocks) {
        if (b.active && DrawSlot(b.x - map->cameraX, b.y, nullptr, b.slot, true) != 0)
            return -1;
    }
    return 0;
}
