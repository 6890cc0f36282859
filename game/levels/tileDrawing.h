#pragma once
// Drawing the visible tiles of the playing field.
#include "levelMap.h"

// Draws the 18 or 19 visible columns of rows 0 to 14 at cameraX, opaque.
// Returns 0, or -1 at the first failed drawing call (the rest stays undrawn).
int drawTiles(const LevelMap* map);
