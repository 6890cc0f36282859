// What the game puts into every level regardless of the file, and the size
// and picture of each object kind, taken from the game's own start-up code
// and kind templates so that the editor shows exactly what the game places.
#pragma once
#include "enemyKinds.h"
#include "levelFile.h"

constexpr int OBJECT_KIND_COUNT = ENEMY_KIND_COUNT;

struct PlacedPicture {
    int slot; // the game's surface slot of the picture
    int x;    // level x of the left edge
    int y;    // top edge
    int width;
    int height;
};

struct GameLayout {
    PlacedPicture start;                    // the player standing at its start
    PlacedPicture goal;                     // the goal post
    PlacedPicture kinds[OBJECT_KIND_COUNT]; // each object kind's first frame, at (0, 0)
    std::vector<PlacedPicture> decorations; // the background pictures
};

// Filled once, on first use.
const GameLayout& gameLayout();

// The object's picture where the level places it.
PlacedPicture objectPicture(const LevelObject& object);
