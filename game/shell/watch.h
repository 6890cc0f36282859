#pragma once
// Watching a kept run (pebo --watch RUN LEVEL): the level is played with
// the run's controls instead of the player's, exactly as it was played,
// with its sound; no result is recorded. F held runs four play frames in
// each frame; the watch ends when the pass or end screen is over, or a
// while after the run's last frame.
#include "play.h"

#include <cstddef>
#include <vector>

constexpr int WATCH_FAST_STEPS = 4;       // play frames per frame while F is held
constexpr int WATCH_FRAMES_AFTER_RUN = 100; // a run that ends short of the goal is shown this much longer

struct WatchState {
    bool watching = false;            // the game plays a run, not the player
    std::vector<PlayControls> frames; // the run
    size_t next = 0;                  // the run's frame the next playing step takes
    bool playStarted = false;         // a level was started: its end ends the watch
};

// The controls of the next playing step: the run's next frame, or none
// once the run is over.
PlayControls nextWatchedControls(WatchState* watch);

// True when the watch is over: play has left for the begin screen (the
// pass or end screen is over), or the run ended WATCH_FRAMES_AFTER_RUN
// playing steps ago.
bool watchIsOver(const WatchState* watch, bool onBeginScreen);
