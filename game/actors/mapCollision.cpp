#include "mapCollision.h"

#include "enemies.h"
#include "items.h"
#include "levelMap.h"
#include "player.h"
#include "shots.h"
#include "tileTable.h"

namespace {

// One actor's box and speeds as a tile test sees them.
struct TileMover {
    const LevelMap* map;
    int x, y, w, h;
    int* vx;
    int* vy;
    bool* airborne;
    bool movingLeft = false;      // vx < 0 when the test began (set by sweep)
    bool wallStops = false;       // shots: a side contact sets vx to 0
    bool deeperFloor = false;     // items and shots look one more cell above a floor when moving right or standing
    TileHits* hits = nullptr;     // the player: ceilings struck are reported here
};

bool solid(const TileMover& m, int row, int column)
{
    return tileSolid(cellAt(m.map, row, column));
}

// The side the wall stops the actor at follows the direction it set out in:
// a second wall cell in a later row must not read the 0 that the first one
// left as "moving right" and throw the actor through the wall.
void sideContact(TileMover& m, int column)
{
    const int tw = m.map->tileWidth;
    if (m.wallStops)
        *m.vx = 0;
    else if (m.movingLeft)
        *m.vx = column * tw + tw - m.x;
    else
        *m.vx = column * tw - m.x - m.w;
}

// Notes a ceiling struck at `row` with the columns under the head's edges,
// from the speeds as they stand when the ceiling is found.
void reportHit(TileMover& m, int row)
{
    if (!m.hits || m.hits->count == TILE_HITS_MAX)
        return;
    const int tw = m.map->tileWidth;
    m.hits->hits[m.hits->count++] = TileHit{row, (m.x + *m.vx) / tw, (m.x + *m.vx + m.w) / tw};
}

void decideRising(TileMover& m, int r, int c)
{
    const int th = m.map->tileHeight;
    if (r * th + th > m.y) {
        sideContact(m, c);
        return;
    }
    // A cell with solid cells right below it, within the actor's height, is
    // part of a wall rather than a ceiling.
    for (int k = 1; k <= m.h / th; ++k)
        if (solid(m, r + k, c))
            return;
    *m.vy = r * th + th - m.y;
    *m.airborne = true;
    reportHit(m, r);
}

void decideFalling(TileMover& m, int r, int c, int depth)
{
    const int th = m.map->tileHeight;
    if (m.y + m.h - 1 >= r * th) {
        sideContact(m, c);
        return;
    }
    for (int k = 1; k <= depth; ++k)
        if (solid(m, r - k, c))
            return;
    *m.vy = r * th - m.y - m.h;
    *m.airborne = false;
}

void sweep(TileMover m)
{
    const int tw = m.map->tileWidth;
    const int th = m.map->tileHeight;
    const int vx = *m.vx;
    const int vy = *m.vy;
    m.movingLeft = vx < 0;

    // The swept cells, fixed before any decision shortens the speeds.
    int firstColumn = (m.x + vx) / tw;
    int lastColumn = vx < 0 ? (m.x + m.w - 1) / tw : (m.x + vx + m.w - 1) / tw;
    int topRow = vy < 0 ? (m.y + vy) / th : m.y / th;
    int bottomRow = vy < 0 ? (m.y + m.h - 1) / th : (m.y + vy + m.h - 1) / th;

    int depth = m.h / th;
    if (m.deeperFloor && vx >= 0)
        depth += 1;

    const int rowStep = vy < 0 ? -1 : 1;
    const int columnStep = vx < 0 ? -1 : 1;
    int rowFrom = vy < 0 ? bottomRow : topRow;
    int rowTo = vy < 0 ? topRow : bottomRow;
    int columnFrom = vx < 0 ? lastColumn : firstColumn;
    int columnTo = vx < 0 ? firstColumn : lastColumn;

    for (int r = rowFrom; r != rowTo + rowStep; r += rowStep) {
        for (int c = columnFrom; c != columnTo + columnStep; c += columnStep) {
            if (!solid(m, r, c))
                continue;
            // Only the first solid cell of a row decides.
            if (vy < 0)
                decideRising(m, r, c);
            else
                decideFalling(m, r, c, depth);
            break;
        }
    }
}

} // namespace

TileHits playerVsTiles(Player* p, const LevelMap* map)
{
    TileHits hits;
    sweep(TileMover{.map = map, .x = p->worldX, .y = p->y, .w = p->frameWidth[p->frame],
                    .h = p->frameHeight[p->frame], .vx = &p->vx, .vy = &p->vy, .airborne = &p->airborne,
                    .hits = &hits});
    return hits;
}

void enemyVsTiles(Enemy* e, const LevelMap* map)
{
    sweep(TileMover{.map = map, .x = e->x, .y = e->y, .w = e->frameWidth[e->frame], .h = e->frameHeight[e->frame],
                    .vx = &e->vx, .vy = &e->vy, .airborne = &e->airborne});
}

void itemVsTiles(Item* item, const LevelMap* map)
{
    sweep(TileMover{.map = map, .x = item->x, .y = item->y, .w = item->width, .h = item->height,
                    .vx = &item->vx, .vy = &item->vy, .airborne = &item->airborne, .deeperFloor = true});
}

void shotVsTiles(Shot* shot, const LevelMap* map)
{
    sweep(TileMover{.map = map, .x = shot->x, .y = shot->y, .w = shot->width, .h = shot->height,
                    .vx = &shot->vx, .vy = &shot->vy, .airborne = &shot->airborne, .wallStops = true,
                    .deeperFloor = true});
}
