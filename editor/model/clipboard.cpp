/*
 * Copies a rectangle of the level into a clip and puts it back elsewhere. Tiles are stored row by
 * row and objects relative to the clip's corner, so pasting just adds the new position. Pipes are
 * copied whole or left out, and on pasting each is rebuilt from its bottom-left piece.
 */
#include "clipboard.h"

#include "objectEdits.h"

#include <algorithm>

TileClip copyRegion(const LevelDocument& doc, CellPosition a, CellPosition b)
{
    // The corners may come in any order: rows 5 and 3 give top 3 and bottom 5, so 3 rows.
    int top = std::clamp(std::min(a.row, b.row), 0, LEVEL_ROWS - 1);
    int bottom = std::clamp(std::max(a.row, b.row), 0, LEVEL_ROWS - 1);
    int left = std::clamp(std::min(a.column, b.column), 0, LEVEL_COLUMNS - 1);
    int right = std::clamp(std::max(a.column, b.column), 0, LEVEL_COLUMNS - 1);
    TileClip clip;
    clip.rows = bottom - top + 1;
    clip.columns = right - left + 1;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            CellPosition pipeCorner;
            int height = 0;
            char tile = doc.tiles[r][c];
            if (pipeHeightOf(tile) != 0) {
                const bool whole = wholePipeAt(doc, {r, c}, &pipeCorner, &height);
                // The corner is the pipe's bottom-left cell: with row 12 and height 3 the pipe
                // covers rows 10 to 12, and two columns.
                const bool inside = pipeCorner.row - height + 1 >= top && pipeCorner.row <= bottom &&
                                    pipeCorner.column >= left && pipeCorner.column + 1 <= right;
                if (!whole || !inside)
                    tile = EMPTY_TILE;
            }
            // Pushed for empty cells too, since pasteRegion finds a tile by r * columns + c.
            clip.tiles.push_back(tile);
        }
    }
    for (const LevelObject& o : doc.objects) {
        // The right and bottom edges are exclusive, so an object on the border of two cells
        // belongs to one of them.
        if (o.x >= left * TILE_SIZE && o.x < (right + 1) * TILE_SIZE && o.y >= top * TILE_SIZE && o.y < (bottom + 1) * TILE_SIZE)
            clip.objects.push_back(LevelObject{o.kind, o.x - left * TILE_SIZE, o.y - top * TILE_SIZE});
    }
    return clip;
}

int pasteRegion(LevelDocument* doc, const TileClip& clip, CellPosition at)
{
    for (int r = 0; r < clip.rows; ++r) {
        for (int c = 0; c < clip.columns; ++c) {
            const char tile = clip.tiles[static_cast<size_t>(r * clip.columns + c)];
            const int height = pipeHeightOf(tile);
            if (tile == EMPTY_TILE)
                continue;
            if (height == 0)
                paintTile(doc, {at.row + r, at.column + c}, tile);
            else if (tile == firstPipePiece(height) + 2 * (height - 1)) // the bottom-left piece
                placePipe(doc, {at.row + r, at.column + c}, height);
        }
    }
    int added = 0;
    for (const LevelObject& o : clip.objects) {
        LevelObject placed{o.kind, o.x + at.column * TILE_SIZE, o.y + at.row * TILE_SIZE};
        // An object too far out is skipped and the next one tried, whereas a refusal by addObject
        // ends the loop.
        if (placed.x > OBJECT_X_MAX || placed.y > OBJECT_Y_MAX)
            continue;
        if (addObject(doc, placed) < 0)
            break;
        ++added;
    }
    return added;
}
