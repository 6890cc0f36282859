#include "bumpedBlocks.h"

#include "catalogue.h"
#include "draw.h"
#include "soundBank.h"

namespace {

constexpr int SLOT_USED_LOOK = SLOT_TEXTURE_FIRST + 4;  // bmps/texture5.bmp
constexpr int SLOT_BRICK_LOOK = SLOT_TEXTURE_FIRST + 1; // bmps/texture2.bmp
constexpr int BUMP_START_SPEED = -7;
constexpr int BUMP_GRAVITY = 1;
constexpr int BUMP_END_SPEED = 5; // the bump ends in the step where dy reaches it

bool questionLook(int code)
{
    return code == 200 || code == 205 || code == 207;
}

bool brickLook(int code)
{
    return code == 201 || code == 206 || code == 208;
}

// The code a cell gets back when its bump ends: question-look blocks are
// used up, brick-look blocks become plain bricks.
int codeAfterBump(int code)
{
    return questionLook(code) ? TILE_USED : TILE_BRICK;
}

} // namespace

void resetBumps(BumpTable* table)
{
    for (BumpedBlock& b : table->blocks)
        b.active = false;
}

void startBump(BumpTable* table, LevelMap* map, int row, int column, int width, int height)
{
    if (row < 0 || row >= MAP_ROWS || column < 0 || column >= MAP_COLUMNS)
        return;
    int code = map->cells[row][column];
    if (!questionLook(code) && !brickLook(code))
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
    b->slot = questionLook(code) ? SLOT_USED_LOOK : SLOT_BRICK_LOOK;
    b->column = column;
    b->row = row;
    b->x = column * map->tileWidth;
    b->y = row * map->tileHeight;
    b->width = width;
    b->height = height;
    b->dy = BUMP_START_SPEED;
    b->ddy = BUMP_GRAVITY;
    if (b->slot == SLOT_BRICK_LOOK)
        PlaySoundById(SOUND_BRICK_BUMP, 1);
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
        map->cells[b.row][b.column] = codeAfterBump(b.code);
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
