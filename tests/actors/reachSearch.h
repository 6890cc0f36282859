#pragma once
// A small beam search over held controls that runs the game's own actors:
// from the present state of a record of play, it looks for controls that
// bring the player to a state the caller accepts, without the player being
// hurt. The plank-crossing test and the level measure use it.
#include "levelDifficulty.h" // playerHurtSince
#include "play.h"

#include <functional>
#include <vector>

struct ReachSearchLimits {
    int frameLimit = 900;   // give up after this many frames
    int width = 40;         // worlds kept after each step
    int framesPerStep = 4;  // a control is held this long
};

// Searches from `play` (left unchanged) until `reached` accepts a world.
// Returns the frames it took, with their controls in *script when given,
// or -1 when no world within the limits was accepted.
int searchReach(const Play& play, const std::function<bool(const Play&)>& reached, const ReachSearchLimits& limits,
                std::vector<PlayControls>* script = nullptr);
