// Which enemies can come to where the player starts. The game sends the
// player back to its start after a lost life with the view at the level's
// left end, and an enemy that gets there meets a player who has pressed
// nothing yet. So each enemy is walked through the level alone with the
// game's own enemy step, always in view (as when the player has led it there
// and died), setting off to the left as the game starts it and, since a
// meeting with another enemy can turn it, once more to the right. Other
// enemies, the player and its shots are left out.
#pragma once
#include "levelDocument.h"

#include <vector>

// The indexes in doc.objects of the enemies that touch the player standing
// at its start on their own, in order. Platforms never hurt and are never
// listed; a document the game would not read lists none.
std::vector<int> enemiesReachingStart(const LevelDocument& doc);
