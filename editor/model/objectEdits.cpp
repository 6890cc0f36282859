/*
 * Places, changes and finds the objects of a level document. Positions are limited to the level
 * before they are stored, and a refused edit leaves the document as it was. An index is a place in
 * doc->objects, so a deletion shifts the later ones down.
 */
#include "objectEdits.h"

#include "enemies.h"
#include "gameLayout.h"

#include <algorithm>

LevelObject withinLevel(LevelObject object)
{
    object.x = std::clamp(object.x, OBJECT_X_MIN, OBJECT_X_MAX);
    object.y = std::clamp(object.y, OBJECT_Y_MIN, OBJECT_Y_MAX);
    return object;
}

// `kind` must be in range, as it indexes the layout unchecked. If tiles were 32 pixels and the
// picture 40 high, (70, 100) would give x 64 and y 128 - 40 = 88.
LevelObject objectOnCell(int kind, int x, int y)
{
    const int height = gameLayout().kinds[kind].height;
    return withinLevel(LevelObject{kind, x / TILE_SIZE * TILE_SIZE, (y / TILE_SIZE + 1) * TILE_SIZE - height});
}

LevelObject placedObject(const LevelDocument& doc, int kind, int x, int y, bool free)
{
    // A kind out of range has no picture to measure, so it skips the grid too; addObject and
    // setObject refuse it.
    if (free || kind < 0 || kind >= OBJECT_KIND_COUNT)
        return withinLevel(LevelObject{kind, x, y});
    LevelObject object = objectOnCell(kind, x, y);
    if (!objectKindWalks(kind))
        return object;
    const PlacedPicture& size = gameLayout().kinds[kind];
    const int first = object.x / TILE_SIZE;
    const int last = std::min(LEVEL_COLUMNS - 1, (object.x + size.width - 1) / TILE_SIZE);
    // Starts at the clicked row, not at object.y, since a tall picture's top may lie rows higher.
    for (int r = std::clamp(y / TILE_SIZE, 0, LEVEL_ROWS - 1); r < LEVEL_ROWS; ++r)
        for (int c = first; c <= last; ++c)
            if (doc.tiles[r][c] != EMPTY_TILE)
                return withinLevel(LevelObject{kind, object.x, r * TILE_SIZE - size.height});
    return object;
}

int changeObjectKind(LevelDocument* doc, int index, int kind)
{
    if (index < 0 || index >= static_cast<int>(doc->objects.size()) || kind < 0 || kind >= OBJECT_KIND_COUNT)
        return -1;
    LevelObject& object = doc->objects[static_cast<size_t>(index)];
    // Taken before the kind changes, because the height depends on it: y 100 and height 32 give
    // feet at 132, so a height of 48 gives y 84.
    const int feet = object.y + objectPicture(object).height;
    object.kind = kind;
    object.y = feet - objectPicture(object).height;
    // Near the top a taller picture can get a negative y; it is then set to 0 and the feet move
    // down.
    object = withinLevel(object);
    return 0;
}

int addObject(LevelDocument* doc, const LevelObject& object)
{
    if (static_cast<int>(doc->objects.size()) >= ENEMY_LIST_SIZE || object.kind < 0 ||
        object.kind >= OBJECT_KIND_COUNT)
        return -1;
    doc->objects.push_back(withinLevel(object));
    return static_cast<int>(doc->objects.size()) - 1;
}

int objectAt(const LevelDocument& doc, int x, int y)
{
    for (int i = static_cast<int>(doc.objects.size()) - 1; i >= 0; --i) {
        PlacedPicture p = objectPicture(doc.objects[i]);
        if (x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height)
            return i;
    }
    return -1;
}

int setObject(LevelDocument* doc, int index, const LevelObject& object)
{
    if (index < 0 || index >= static_cast<int>(doc->objects.size()) || object.kind < 0 ||
        object.kind >= OBJECT_KIND_COUNT)
        return -1;
    doc->objects[index] = withinLevel(object);
    return 0;
}

int deleteObject(LevelDocument* doc, int index)
{
    if (index < 0 || index >= static_cast<int>(doc->objects.size()))
        return -1;
    doc->objects.erase(doc->objects.begin() + index);
    return 0;
}
