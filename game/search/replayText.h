#pragma once
// The text form of a run: per-frame controls stored as run-length lines
// ("R 30", "RJ 12", "- 5": the held controls L, R, J, F or "-" for none,
// then the number of frames). The replays of the tests, the level search's
// runs and the levelsearch program's --out file are written in it.
#include "play.h"

#include <string>
#include <vector>

// Appends the frames of `text` to *frames; lines beginning with '#' are
// comments. Returns 0, or -1 on a line that is not controls and a positive
// count, or when the text holds more than `frameLimit` frames (checked
// before they are stored, so a hostile text cannot take all memory).
int parseReplay(const std::string& text, std::vector<PlayControls>* frames, size_t frameLimit = 1000000);

std::string formatReplay(const std::vector<PlayControls>& frames);
