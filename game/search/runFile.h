#pragma once
// A run kept as a file: the per-frame controls in the text form of
// replayText.h, after comment lines that name the level it was played on
// and how it was played:
//
//   # BrinkoRun 1
//   # level 0123456789abcdef      (the level file's hash, as in results.txt)
//   R 30
//   RJ 4
//
// A file without the comment lines (levelsearch --out writes none) is a run
// of any level. Run files come from the player's folder or anyone's hands:
// they are read as untrusted (a regular file, at most RUN_FILE_LIMIT bytes).
#include "play.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t RUN_FILE_LIMIT = 1u << 20;
// About 50 minutes of play; a longer run is neither kept nor read.
constexpr size_t RUN_FRAME_LIMIT = 100000;

struct RunFile {
    bool hasLevelHash = false;
    uint64_t levelHash = 0;
    std::vector<PlayControls> frames;
};

std::string formatRunFile(const RunFile& run);

// Returns 0, or -1 with the reason in *error (a line that is neither a
// comment nor controls, a level line without 16 hex digits, too many frames).
int parseRunFile(const std::string& text, RunFile* run, std::string* error);

// Reads and parses the run file at `path`. Returns 0, or -1 with the reason
// in *error (missing, not a regular file, too large, damaged).
int readRunFile(const std::string& path, RunFile* run, std::string* error);
