/*
 * Fills a table of background pictures at fixed world positions and draws those that reach into
 * the view. Layout depends only on the map's startFloorY and rewrites every entry, so it can be
 * repeated after each load; drawing subtracts cameraX from x alone.
 */
#include "decorations.h"

#include "catalogue.h"
#include "draw.h"

void layOutDecorations(DecorationTable* table, const LevelMap* map)
{
    const int bgItem1 = SLOT_BG_ITEM_FIRST;
    const int bgItem2 = SLOT_BG_ITEM_FIRST + 1;
    const int bgItem3 = SLOT_BG_ITEM_FIRST + 2;
    const int low = map->startFloorY - 350;  // 65
    const int high = map->startFloorY - 400; // 15
    // The same four pictures every 576 pixels of the level.
    for (int i = 0; i < DECORATION_COUNT / 4; ++i) {
        // Eleven groups of four, starting at world x 0, 576 and so on up to 5760.
        int groupX = PLAYFIELD_WIDTH * i;
        Decoration* group = &table->entries[4 * i];
        group[0] = Decoration{bgItem1, groupX + 50, low, 68};
        group[1] = Decoration{bgItem3, groupX + 200, high, 104};
        group[2] = Decoration{bgItem1, groupX + 350, low, 68};
        group[3] = Decoration{bgItem2, groupX + 500, high, 132};
    }
}

int drawDecorations(const DecorationTable* table, const LevelMap* map)
{
    const int left = map->cameraX;
    const int right = map->cameraX + PLAYFIELD_WIDTH;
    for (const Decoration& d : table->entries) {
        // Testing the two edges is enough because the widths, 68 to 132, are far below the 576 of
        // the view: no picture can span it with both edges outside.
        bool leftEdgeInView = d.x >= left && d.x <= right;
        int rightEdge = d.x + d.width;
        bool rightEdgeInView = rightEdge >= left && rightEdge <= right;
        if (!leftEdgeInView && !rightEdgeInView)
            continue;
        if (DrawSlot(d.x - map->cameraX, d.y, nullptr, d.slot, false) != 0)
            return -1;
    }
    return 0;
}
