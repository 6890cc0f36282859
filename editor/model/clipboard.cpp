#include "clipboard.h"

#include "objectEdits.h"

#include <algorithm>

TileClip copyRegion(const LevelDocument& doc, CellPosition a, CellPosition b)
{
    int top = std::clamp(std::min(a.row, b.row), 0, LEVEL_ROWS - 1);
    int bottom = std::clamp(std::max(a.row, b.row), 0, LEVEL_ROWS - 1);
    int left = std::clamp(std::min(a.column, b.column), 0, LEVEL_COLUMNS - 1);
    int right = std::clamp(std::max(a.column, b.column), 0, LEVEL_COLUMNS - 1);
    TileClip clip;
    clip.rows = bottom - top + 1;
    clip.columns = right - left + 1;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            clip.tiles.push_back(doc.tiles[r][c]);
    for (const LevelObject& o : doc.objects) {
        if (o.x >= left * TILE_SIZE && o.x < (right + 1) * TILE_SIZE && o.y >= top * TILE_SIZE && o.y < (bottom + 1) * TILE_SIZE)
            clip.objects.push_back(LevelObject{o.kind, o.x - left * TILE_SIZE, o.y - top * TILE_SIZE});
    }
    return clip;
}

int pasteRegion(LevelDocument* doc, const TileClip& clip, CellPosition at)
{
    for (int r = 0; r < clip.rows; ++r) {
        for (int c = 0; c < clip.columns; ++c) {
            int row = at.row + r;
            int column = at.column + c;
            if (insideGrid(row, column))
                doc->tiles[row][column] = clip.tiles[r * clip.columns + c];
        }
    }
    int added = 0;
    for (const LevelObject& o : clip.objects) {
        LevelObject placed{o.kind, o.x + at.column * TILE_SIZE, o.y + at.row * TILE_SIZE};
        if (placed.x > OBJECT_X_MAX || placed.y > OBJECT_Y_MAX)
            continue;
        if (addObject(doc, placed) < 0)
            break;
        ++added;
    }
    return added;
}
