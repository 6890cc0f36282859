#include "tileDrawing.h"

#include "catalogue.h"
#include "draw.h"

namespace {

constexpr int PIECE_SIZE = 32; // pipe pictures are 2 pieces wide

// Draws one cell's code at (x, y), opaque. Empty cells, bumping cells (the
// bump draws itself) and unknown codes draw nothing.
int drawTile(int32_t code, int x, int y)
{
    int slot = -1;
    int piece = -1; // -1: the whole picture
    switch (code) {
    case 200: case 205: case 207: slot = SLOT_TEXTURE_FIRST; break;     // question look
    case 201: case 206: case 208: slot = SLOT_TEXTURE_FIRST + 1; break; // brick look
    case 202: slot = SLOT_TEXTURE_FIRST + 2; break;
    case 203: slot = SLOT_TEXTURE_FIRST + 3; break;
    case 204: slot = SLOT_TEXTURE_FIRST + 4; break;                     // used block
    default:
        if (code >= 209 && code <= 212) {
            slot = SLOT_PIPE_FIRST;
            piece = code - 209;
        } else if (code >= 213 && code <= 218) {
            slot = SLOT_PIPE_FIRST + 1;
            piece = code - 213;
        } else if (code >= 219 && code <= 226) {
            slot = SLOT_PIPE_FIRST + 2;
            piece = code - 219;
        } else {
            return 0;
        }
    }
    if (piece < 0)
        return DrawSlot(x, y, nullptr, slot, false);
    // Pieces run row by row, left before right.
    Rect source;
    source.left = (piece % 2) * PIECE_SIZE;
    source.top = (piece / 2) * PIECE_SIZE;
    source.right = source.left + PIECE_SIZE - 1;
    source.bottom = source.top + PIECE_SIZE - 1;
    return DrawSlot(x, y, &source, slot, false);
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
