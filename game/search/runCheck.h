#pragma once
// Checking a run file against a level: the run played from the level's
// start through the game's own frames, without a display, as levelsearch
// --check does.
#include <string>

// Plays the run at `runPath` on the level at `levelPath`. Returns 0 with
// *line "finished in N frames, lives L" (the frame that reached the goal),
// 1 with *line "not finished: ..." (a game over, or the run ended short of
// the goal), or 2 with *line saying why the run or the level cannot be used
// (unreadable, damaged, not a level, a run of another level).
int checkRun(const std::string& runPath, const std::string& levelPath, std::string* line);
