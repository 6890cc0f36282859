#pragma once
// The camera rule: when the view follows the player horizontally.
#include "levelMap.h"

// Run by the player's update as its last step. `d` is the player's tentative
// screen x; `worldX` and the thresholds come from the Player record. May move
// map->cameraX; returns the player's new screen x.
int scrollStep(LevelMap* map, int worldX, int leftThreshold, int rightThreshold, int d);
