#pragma once
// How unforgiving a level is along a run through it: at every frame of the
// run, each other held control (run, jump, stand, jump in place, back, jump
// back) is held for SLIP_FRAMES frames in place of the run's, then let go
// until the player stands again. A frame where one of them costs a life or
// the big form, or drops the player below the ground's surface into a pit,
// is a slip frame; their number is the level's difficulty. Deterministic:
// the same level and run give the same number.
//
// Users: brinko-site (each published level's difficulty), the levelMeasure
// tool and levelDifficultyTest.
#include "play.h"

#include <vector>

constexpr int SLIP_FRAMES = 8;

struct LevelDifficulty {
    int slipFrames;   // frames of the run where another control costs the player
    int runFrames;    // frames of the run
    int pitColumns;   // columns without ground
    int objects;      // enemies and planks
    bool reachedGoal; // the run ends at the goal
};

// Plays `run` from the level start already in `play` (which it changes) and
// measures it; the player's level x at each slip frame goes to *slipXs when given.
// True when the frame just played cost the player a life or its big form.
bool playerHurtSince(const Player& before, const Player& after);

LevelDifficulty measureLevel(Play* play, const std::vector<PlayControls>& run, std::vector<int>* slipXs = nullptr);
