/*
 * Finds what a map pixel shows, objects before tiles, and names a pipe by its height.
 */
#include "picker.h"

#include "objectEdits.h"
#include "tileEdits.h"

Pick pickAt(const LevelDocument& doc, int x, int y)
{
    const int object = objectAt(doc, x, y);
    if (object >= 0)
        return Pick{PICK_OBJECT, EMPTY_TILE, 0, doc.objects[static_cast<size_t>(object)].kind};
    // Division rounds toward zero, so without the test a pixel just outside the left or top edge
    // would pick cell 0.
    const int row = y < 0 ? -1 : y / TILE_SIZE;
    const int column = x < 0 ? -1 : x / TILE_SIZE;
    if (!insideGrid(row, column))
        return Pick{PICK_TILE, EMPTY_TILE, 0, 0};
    const char tile = doc.tiles[row][column];
    const int height = pipeHeightOf(tile);
    if (height != 0)
        return Pick{PICK_PIPE, EMPTY_TILE, height, 0};
    return Pick{PICK_TILE, tile, 0, 0};
}
