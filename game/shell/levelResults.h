#pragma once
// Recording passed levels in the player's results file (resultsFile.h).
// The state machine calls noteLevelFrame once per playing step, after the
// level result is decided. The frame only counts and copies numbers; the
// level file is hashed and the results file written by a worker thread, so
// a slow disk or another game holding the file never delays a frame.
#include "gameState.h"

struct Player;

// Counts the frame for the level in play (the first call after a pass, a
// game over or the game's start is the level's first frame) and, when
// `result` is RESULT_PASSED, hands the record to the worker: frames from
// the level's start, lives left and lost, coins collected, shots held.
void noteLevelFrame(LevelResult result, const Player* player);
