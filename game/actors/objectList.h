#pragma once
// A level file's objects (levelFile.h) turned into the EnemyList at every
// level load: one record each, in file order.
#include "levelFile.h"

#include <string>
#include <vector>

struct EnemyList;

// Fills records 0 .. objects.size()-1 and sets count. An object of an
// unknown kind leaves an inactive record in its place.
void placeObjects(EnemyList* list, const std::vector<LevelObject>& objects);

// The objects of an object list text under a stated count (readObjectList),
// placed. Returns 0.
int parseObjectList(EnemyList* list, const std::string& text, int entryCount);
