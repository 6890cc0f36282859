#pragma once
// Replays of the shipped levels: a script of per-frame controls, stored as
// run-length lines ("R 30", "RJ 12", "- 5": the held controls L, R, J, F or
// "-" for none, then the number of frames), and the level start that every
// replay begins from.
#include <string>
#include <vector>

struct ReplayControls {
    bool left, right, jump, fire;
};

// Returns 0, or -1 on a line that is not controls and a positive count.
int parseReplay(const std::string& text, std::vector<ReplayControls>* frames);

std::string formatReplay(const std::vector<ReplayControls>& frames);

// Start-up and the first playing step's set-up, as the game does them: empty
// records, the level file at `path` with its enemies, a new game's player.
// Returns the loader's result (0 when the level is in play).
int startReplayLevel(const std::string& path);

// One play frame's actor part.
void playReplayFrame(const ReplayControls& controls);
