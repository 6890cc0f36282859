/*
 * Runs a fixed table of short-lived pictures. A head hit goes through blockHitEffects to hitCell,
 * which looks up the tile and either breaks the brick or pops a coin; both take free records from
 * the table. updateEffects moves the active records and frees them by clearing active, and
 * drawEffects shows them relative to the camera. The coin and life counts change where the coin is
 * created, so they depend on a free record.
 */
#include "effects.h"

#include "catalogue.h"
#include "draw.h"
#include "enemies.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "player.h"
#include "screenLayout.h"
#include "soundBank.h"
#include "tileTable.h"

namespace {

constexpr int SLOT_DEBRIS = SLOT_SHOW_FIRST;
constexpr int COINS_PER_LIFE = 10;

Effect* firstFree(EffectTable* effects)
{
    for (Effect& effect : effects->effects)
        if (!effect.active)
            return &effect;
    return nullptr;
}

// Four pieces fly out of the broken brick; the sound plays once all four exist.
void breakBrick(EffectTable* effects, LevelMap* map, EnemyList* enemies, int row, int column)
{
    // The cell is emptied and the enemies knocked before any record is taken, so a full table
    // costs only the missing pieces and the sound.
    map->cells[row][column] = 0;
    const int X = column * map->tileWidth;
    const int Y = row * map->tileHeight;
    knockAboveBlock(map, X, Y, enemies);
    struct Piece {
        int dx, dy, vx, vy;
    };
    // The offsets are the brick's quarters. With gravity 1 added before each move, the upper
    // pieces climb 17 + 16 + ... + 1 = 153 pixels and the lower ones 45.
    constexpr Piece pieces[4] = {{0, 0, -3, -18}, {16, 0, 3, -18}, {0, 16, -3, -10}, {16, 16, 3, -10}};
    for (const Piece& piece : pieces) {
        Effect* e = firstFree(effects);
        if (!e)
            return;
        *e = Effect{};
        e->active = true;
        e->kind = EFFECT_DEBRIS;
        // The same slot in all four frames keeps the picture still while updateEffects cycles
        // frame.
        for (int& slot : e->frameSlot)
            slot = SLOT_DEBRIS;
        e->width = 16;
        e->height = 16;
        e->gravity = 1;
        e->x = X + piece.dx;
        e->y = Y + piece.dy;
        e->vx = piece.vx;
        e->vy = piece.vy;
    }
    PlaySoundById(SOUND_BRICK_BREAK, 1);
}

void popCoin(EffectTable* effects, const LevelMap* map, int row, int column, Player* p)
{
    Effect* e = firstFree(effects);
    if (!e)
        return; // no coin shown, none counted
    *e = Effect{};
    e->active = true;
    e->kind = EFFECT_COIN;
    e->frameSlot[0] = SLOT_COIN_A;
    e->frameSlot[1] = SLOT_COIN_A;
    e->frameSlot[2] = SLOT_COIN_B;
    e->frameSlot[3] = SLOT_COIN_B;
    e->width = 16;
    e->height = 32;
    e->gravity = 2;
    e->x = column * map->tileWidth + e->width / 2;
    e->y = row * map->tileHeight;
    e->vx = 0;
    // With gravity 2 the coin climbs 22 + 20 + ... + 2 = 132 pixels, then falls. vy reaches 18 on
    // the 21st update, where updateEffects removes it, 42 pixels above its start.
    e->vy = -24;
    PlaySoundById(SOUND_COIN, 1);
    p->coins += 1;
    // Coins grow by one here, so equality catches the tenth, and the count starts again at 0.
    if (p->coins == COINS_PER_LIFE) {
        p->lives += 1;
        p->coins = 0;
    }
}

void hitCell(EffectTable* effects, LevelMap* map, EnemyList* enemies, int row, int column, Player* p)
{
    // Outside the grid the cell is empty: nothing happens there.
    const TileKind* tile = tileKind(cellAt(map, row, column));
    if (!tile)
        return;
    // Breaking is tested first: a big player gets no coin from a tile that breaks, while a small
    // player leaves such a tile whole.
    if (p->form == FORM_BIG && tile->breaks)
        breakBrick(effects, map, enemies, row, column);
    else if (tile->prize == PRIZE_COIN)
        popCoin(effects, map, row, column, p);
}

} // namespace

void initEffects(EffectTable* effects)
{
    for (Effect& effect : effects->effects)
        effect = Effect{};
}

void blockHitEffects(EffectTable* effects, LevelMap* map, EnemyList* enemies, Player* p, const TileHit& hit)
{
    hitCell(effects, map, enemies, hit.row, hit.firstColumn, p);
    // The head can strike two cells at once. When both columns are the same, a second call would
    // pop a second coin from one block.
    if (hit.lastColumn != hit.firstColumn)
        hitCell(effects, map, enemies, hit.row, hit.lastColumn, p);
}

void knockAboveBlock(const LevelMap* map, int x, int y, EnemyList* list)
{
    Outline box;
    makeBoxOutline(&box, map->tileWidth, map->tileHeight);
    // An enemy standing on the block only borders it; raising the box by one pixel makes the two
    // overlap.
    placeOutline(&box, x, y - 1);
    for (int i = 0; i < list->count; ++i) {
        Enemy* e = &list->records[i];
        if (!knockable(e))
            continue;
        // The stored outline does not follow the enemy, so it is moved to the current position
        // before the test.
        Outline* theirs = &e->frameOutline[e->frame];
        placeOutline(theirs, e->x, e->y);
        if (outlinesOverlap(&box, theirs))
            knockOut(e);
    }
}

void updateEffects(EffectTable* effects)
{
    for (Effect& e : effects->effects) {
        if (!e.active)
            continue;
        e.frame = e.frame + 1 > 3 ? 0 : e.frame + 1;
        e.x += e.vx;
        e.vy += e.gravity;
        e.y += e.vy;
        if (e.kind == EFFECT_COIN && e.vy > 17)
            e.active = false;
        // Only the bottom edge frees a record: a piece that leaves sideways keeps its place in the
        // table until it has fallen this far.
        if (e.y >= SCREEN_HEIGHT)
            e.active = false;
    }
}

int drawEffects(const EffectTable* effects, int cameraX)
{
    for (const Effect& e : effects->effects) {
        if (!e.active)
            continue;
        if (DrawSlot(e.x - cameraX, e.y, nullptr, e.frameSlot[e.frame], true) != 0)
            return -1;
    }
    return 0;
}
