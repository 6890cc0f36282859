#pragma once
// Power-ups that jump out of item blocks struck from below, slide or bounce
// along the level and are collected by the player.
#include "outline.h"

enum ItemKind {
    ITEM_GROW = 400, // makes the small player big
    ITEM_SHOT = 401, // one more shot in the player's allowance
};
constexpr int ITEM_COUNT = 10;
constexpr int ITEM_SPEED = 4;

struct Item {
    ItemKind kind;   // ITEM_GROW or ITEM_SHOT
    int x;           // level x of the left edge
    int y;           // top edge
    int vx;          // +4 or -4 while moving
    int vy;          // negative upwards
    int gravity;     // 1
    int slot;        // picture
    int width;       // 32
    int height;      // 31
    Outline outline; // box width x height
    bool airborne;   // set before each tile test, cleared on landing
    int dir;         // +1 right, -1 left
    bool active;     // in the level
};

struct ItemTable {
    Item items[ITEM_COUNT];
};

struct Player;
struct LevelMap;
struct TileHit;

// A fresh table: every record inactive.
void initItems(ItemTable* items);
// Every level start: every record inactive.
void resetItems(ItemTable* items);

// Head-hit reaction: an item for each struck item block (205 to 208) in the
// hit's row and columns, while records are free.
void releaseItems(ItemTable* items, const LevelMap* map, const TileHit& hit);

bool itemVisible(const Item* item, int cameraX); // inView, levelMap.h
void updateItems(ItemTable* items, const LevelMap* map);
// Returns 0, or -1 at the first failed drawing call.
int drawItems(const ItemTable* items, int cameraX);
// The player collects every active item it touches; growing looks at the
// map for head room.
void playerVsItems(Player* player, ItemTable* items, const LevelMap* map);
