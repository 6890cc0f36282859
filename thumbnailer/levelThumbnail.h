// The picture a file manager shows for a level: the start of the level at
// the game's scale (its first 640 x 480, the shape of the game's picture),
// fitted into a square of the asked size. A whole level is 12 times as wide
// as it is high and reads as a thin strip at thumbnail sizes; its start,
// with the hero, reads as the game.
#pragma once
#include <string>

#include "artSet.h"
#include "image.h"
#include "levelFile.h"

constexpr int THUMBNAIL_VIEW_WIDTH = 640;
constexpr int THUMBNAIL_VIEW_HEIGHT = 480;
constexpr int THUMBNAIL_SIZE_LIMIT = 4096;  // beyond any file manager's largest (1024)

// Scales src to fit a size x size square, aspect kept, each target pixel the
// average of the source area it covers (the larger side becomes size).
Image fittedInto(const Image* src, int size);

// Draws the level and fits its start into size.
void drawLevelThumbnail(const ArtSet* set, const LevelFile& level, int size, Image* thumbnail);
