#pragma once
// Replays of the shipped levels: a script of per-frame controls in the text
// form of a run (replayText.h), and the level start that every replay
// begins from.
#include "play.h"
#include "replayText.h"

#include <string>
#include <vector>

// Reads and parses the replay file at `path`. Returns 0, or -1 when the file
// cannot be read, a line is not controls, or it holds no frames.
int readReplay(const std::string& path, std::vector<PlayControls>* frames);

// One line of a replay's state dump: the frame number, the player (level x,
// y, speeds, animation frame, form, alive, lives, shots, coins), the camera
// and the counts of active enemies, items, shots, effects and bumps.
std::string dumpLine(const Play& play, int frame);

// Every this many frames, and after the last one, a replay writes a dump line.
constexpr int DUMP_EVERY = 25;

// A fresh record of play with the level file at `path` started in it, as the
// game starts its first level. Returns the loader's result (0 when the level
// is in play).
int startReplayLevel(Play* play, const std::string& path);
