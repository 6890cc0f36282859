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

LevelObject objectOnCell(int kind, int x, int y)
{
    const int height = gameLayout().kinds[kind].height;
    return withinLevel(LevelObject{kind, x / TILE_SIZE * TILE_SIZE, (y / TILE_SIZE + 1) * TILE_SIZE - height});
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
