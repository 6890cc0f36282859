/*
 * Keeps power-ups in a fixed table whose active flag alone tells whether a record is in use. A
 * struck block with a prize claims a free record and throws the item upwards; each frame the item
 * is then accelerated, held back by the tiles, moved, and dropped once it leaves the view.
 * Touching the player applies its effect and frees the record. initItems has to run before
 * anything else, because sizes, gravity and outlines are set only there.
 */
#include "items.h"

#include "screenLayout.h"
#include "catalogue.h"
#include "draw.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "player.h"
#include "soundBank.h"
#include "tileTable.h"

namespace {

constexpr int ITEM_WIDTH = 32;
constexpr int ITEM_HEIGHT = 31;

// The item hidden in a block code; false for a block without one.
bool itemInBlock(int code, ItemKind* kind)
{
    const TileKind* tile = tileKind(code);
    if (tile && tile->prize == PRIZE_GROW)
        *kind = ITEM_GROW;
    else if (tile && tile->prize == PRIZE_SHOT)
        *kind = ITEM_SHOT;
    else
        return false;
    return true;
}

// Takes the first inactive record; with all ten in use the block gives nothing and no sound plays.
void releaseFromCell(ItemTable* items, const LevelMap* map, int row, int column)
{
    ItemKind kind;
    if (!itemInBlock(cellAt(map, row, column), &kind))
        return;
    for (Item& item : items->items) {
        if (item.active)
            continue;
        item.active = true;
        item.kind = kind;
        item.slot = kind == ITEM_GROW ? SLOT_POP_A : SLOT_POP_B;
        item.vx = ITEM_SPEED;
        item.dir = 1;
        item.x = column * map->tileWidth;
        item.y = row * map->tileHeight - ITEM_HEIGHT; // standing on the block
        // Gravity is added before each move, so a grow item in open air rises 9 + 8 + ... + 1 = 45
        // pixels.
        item.vy = -10;
        PlaySoundById(SOUND_ITEM_OUT, 1);
        return;
    }
}

void turnRound(Item* item)
{
    if (item->dir > 0) {
        item->dir = -1;
        item->vx = -ITEM_SPEED;
    } else {
        item->dir = 1;
        item->vx = ITEM_SPEED;
    }
}

// The small player becomes big with its feet in place, pushed down below
// any solid cell its taller body would reach into.
void grow(Player* p, const LevelMap* map)
{
    p->form = FORM_BIG;
    // This needs the height of the old frame, so p->frame changes only at the end.
    p->y += p->frameHeight[p->frame] - p->frameHeight[12];
    const int tw = map->tileWidth;
    const int th = map->tileHeight;
    // The -1 keeps feet resting exactly on a cell's top edge from counting that floor cell as an
    // obstacle.
    int bottomRow = (p->y + p->frameHeight[12] - 1) / th;
    int topRow = p->y / th;
    int firstColumn = p->worldX / tw;
    int lastColumn = (p->worldX + p->frameWidth[12] - 1) / tw;
    int newY = p->y;
    // Rows run upwards and the break leaves only the column loop, so the topmost solid row
    // decides: with 40-pixel cells, a hit in row 3 puts the head at 160.
    for (int r = bottomRow; r >= topRow; --r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            if (tileSolid(cellAt(map, r, c))) {
                newY = r * th + th;
                break;
            }
        }
    }
    p->y = newY;
    p->frame = p->frame < 6 ? 12 : 18;
}

} // namespace

void initItems(ItemTable* items)
{
    for (Item& item : items->items) {
        // What every item shares; the rest is set when a block releases it.
        item = Item{};
        item.gravity = 1;
        item.width = ITEM_WIDTH;
        item.height = ITEM_HEIGHT;
        makeBoxOutline(&item.outline, ITEM_WIDTH, ITEM_HEIGHT);
    }
}

void resetItems(ItemTable* items)
{
    for (Item& item : items->items)
        item.active = false;
}

void releaseItems(ItemTable* items, const LevelMap* map, const TileHit& hit)
{
    releaseFromCell(items, map, hit.row, hit.firstColumn);
    // With both edges over one cell, a second call would release two items from the same block.
    if (hit.lastColumn != hit.firstColumn)
        releaseFromCell(items, map, hit.row, hit.lastColumn);
}

bool itemVisible(const Item* item, int cameraX)
{
    return inView(item->x, item->width, cameraX);
}

void updateItems(ItemTable* items, const LevelMap* map)
{
    for (Item& item : items->items) {
        if (!item.active)
            continue;
        item.vy += item.gravity;
        if (item.kind == ITEM_SHOT && !item.airborne)
            item.vy = -12; // the shot item bounces each time it lands
        // Only a landing in the tile test clears this, which is how the next frame knows to
        // bounce.
        item.airborne = true;
        itemVsTiles(&item, map);
        item.y += item.vy;
        if (item.y > SCREEN_HEIGHT)
            item.active = false;
        // The tile test shortens vx to the gap before a wall: from 2 pixels away it goes 4, 2, 0,
        // and the item turns only at 0, leaving at full speed in that same frame.
        if (item.vx == 0)
            turnRound(&item);
        item.x += item.vx;
        int rightmost = map->levelRight - item.width;
        if (item.x > rightmost) {
            item.x = rightmost;
            item.dir = -1;
            item.vx = -ITEM_SPEED;
        } else if (item.x < 0) {
            item.x = 0;
            item.dir = 1;
            item.vx = ITEM_SPEED;
        }
        if (!itemVisible(&item, map->cameraX))
            item.active = false;
    }
}

int drawItems(const ItemTable* items, int cameraX)
{
    for (const Item& item : items->items) {
        if (!item.active)
            continue;
        if (DrawSlot(item.x - cameraX, item.y, nullptr, item.slot, true) != 0)
            return -1;
    }
    return 0;
}

void playerVsItems(Player* p, ItemTable* items, const LevelMap* map)
{
    if (!p->alive)
        return;
    // Placed once: items later in the table meet the player where it was
    // before a grow item in this frame made it big.
    Outline* mine = &p->frameOutline[p->frame];
    placeOutline(mine, p->worldX, p->y);
    for (Item& item : items->items) {
        if (!item.active)
            continue;
        placeOutline(&item.outline, item.x, item.y);
        if (!outlinesOverlap(mine, &item.outline))
            continue;
        // An item without effect, for a big player or at five shots, is still used up.
        if (item.kind == ITEM_GROW && p->form == FORM_SMALL)
            grow(p, map);
        else if (item.kind == ITEM_SHOT && p->shotAllowance < 5)
            p->shotAllowance += 1;
        item.active = false;
        PlaySoundById(SOUND_ITEM_TAKEN, 1);
    }
}
