// Changes to the level's objects (enemies and moving platforms), within the
// limits the game applies: at most 100 objects, known kinds, positions
// inside the level.
#pragma once
#include "levelDocument.h"

// The positions the editor allows: the level's area.
constexpr int OBJECT_X_MIN = 0;
constexpr int OBJECT_X_MAX = LEVEL_COLUMNS * TILE_SIZE - 1;
constexpr int OBJECT_Y_MIN = 0;
constexpr int OBJECT_Y_MAX = LEVEL_ROWS * TILE_SIZE - 1;

// Limits x and y to the positions above.
LevelObject withinLevel(LevelObject object);

// An object of `kind` standing on the bottom of the cell under (x, y), at the
// cell's left edge: how a click places one.
LevelObject objectOnCell(int kind, int x, int y);

// Where a click at the level pixel (x, y) puts an object of `kind`. On the
// cell grid: at the clicked cell's left edge, and for the kinds that walk
// (walker, shelled enemy, hopper) standing on the first solid cell at or
// below the clicked one under its picture; a bobber, a platform, or a
// walker with nothing below stands on the clicked cell's bottom. With
// `free`, its top-left point goes exactly to (x, y).
LevelObject placedObject(const LevelDocument& doc, int kind, int x, int y, bool free);

// Gives object `index` another kind with its feet (the picture's bottom
// edge) where they were. Returns 0, or -1 for an index or kind out of range.
int changeObjectKind(LevelDocument* doc, int index, int kind);

// Appends the object (limited to the level). Returns its index, or -1 when
// the level already holds the game's 100 objects.
int addObject(LevelDocument* doc, const LevelObject& object);

// The last-drawn object whose picture covers the level pixel (x, y), or -1.
int objectAt(const LevelDocument& doc, int x, int y);

// Sets the object's fields (limited to the level); an index out of range
// changes nothing. Returns 0 or -1.
int setObject(LevelDocument* doc, int index, const LevelObject& object);
int deleteObject(LevelDocument* doc, int index);
