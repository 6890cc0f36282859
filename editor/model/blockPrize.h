// What a block holds, for the badge the editor draws on it.
#pragma once
#include "tileTable.h"

// The prize the game's tile table gives the tile of a level file character:
// PRIZE_NONE for empty cells, plain blocks, pipes and unknown characters.
TilePrize blockPrize(char tileCharacter);
