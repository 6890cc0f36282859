#pragma once
// The player's runs, kept in the runs folder of the data folder
// ($XDG_DATA_HOME/Brinko/runs/): the best run of each level (the fewest
// frames) as best-HASH.peboRun, and the last RECENT_RUNS_KEPT runs of any
// level as recent-TIME-PID.peboRun. The game keeps a run after each pass (on
// its writer thread); the launcher finds the best run of a level to watch.
// Every file goes through the safe write; the folder holds at most
// RECENT_RUNS_KEPT + BEST_RUNS_KEPT runs.
#include "runFile.h"

#include <cstdint>
#include <string>

constexpr int RECENT_RUNS_KEPT = 20;
constexpr int BEST_RUNS_KEPT = 1000; // levels; past it the best run written longest ago goes
constexpr const char* RUN_FILE_ENDING = ".peboRun";

// dataFolder/runs
std::string runsFolder(const std::string& dataFolder);

// Where the best run of the level with `levelHash` is kept in `folder`.
std::string bestRunPath(const std::string& folder, uint64_t levelHash);

// Keeps `run` (which names its level) in `folder`, making the folder: as
// the newest recent run, and as the level's best when it has fewer frames
// than the best kept (a best run that cannot be read counts as none). Then
// the oldest recent runs past the bound go. Two games keeping runs at once
// take turns under a lock on folder/runs.lock. `bestAllowed` false keeps the
// run only among the recent ones. Returns 0 (with a line on *notice when a
// damaged best run was replaced), or -1 with the reason in *error.
int keepRun(const std::string& folder, const RunFile& run, bool bestAllowed, std::string* notice, std::string* error);
