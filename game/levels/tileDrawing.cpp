#include "tileDrawing.h"

#include "draw.h"
#include "tileTable.h"

namespace {

constexpr int PIECE_SIZE = TILE_SIZE; // pipe pictures are 2 pieces wide

// Draws one cell's code at (x, y), opaque. Empty cells, bumping cells (the
// bump draws itself) and unknown codes draw nothing.
int drawTile(int32_t code, int x, int y)
{
    const TileKind* tile = tileKind(code);
    if (!tile)
        return 0;
    if (tile->piece < 0)
        return DrawSlot(x, y, nullptr, tile->slot, false);
    // Pieces run row by row, left before right.
    Rect source;
    source.left = (tile->piece % 2) * PIECE_SIZE;
    source.top = (tile->piece / 2) * PIECE_SIZE;
    source.right = source.left + PIECE_SIZE - 1;
    source.bottom = source.top + PIECE_SIZE - 1;
    return DrawSlot(x, y, &source, tile->slot, false);
}

} // namespace

int drawTiles(const LevelMap* map)
{
    // C++ division truncates toward zero, so a camera briefly below 0 draws
    // column 0 at x = -cameraX. Columns outside the grid (a camera far past
    // either end) draw nothing.
    int offset = map->cameraX % map->tileWidth;
    int firstColumn = map->cameraX / map->tileWidth;
    int columns = offset == 0 ? 18 : 19;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        int y = r * map->tileHeight;
        int x = -offset;
        for (int c = firstColumn; c < firstColumn + columns; ++c) {
            if (c >= 0 && c < MAP_COLUMNS && drawTile(map->cells[r][c], x, y) != 0)
                return -1;
            x += map->tileWidth;
        }
    }
    return 0;
}
