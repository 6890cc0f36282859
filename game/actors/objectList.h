#pragma once
// The level file's object list: "kind,x,y,%" entries, one enemy or platform
// each, turned into the EnemyList at every level load.
#include <string>

struct EnemyList;

// Positions further out than this are limited to it, so that no step's
// arithmetic can overflow whatever a level file says.
constexpr int OBJECT_POSITION_LIMIT = 1000000;

// Fills records 0 .. entryCount-1 from `text` (the file after its first "*")
// and sets count; the count is limited to 0 .. 100. A kind other than "0" to
// "4" leaves an inactive record. Returns 0.
int parseObjectList(EnemyList* list, const std::string& text, int entryCount);
