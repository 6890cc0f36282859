// The readable source of a level (assets/levels/*.txt), read into the
// record that the level file writer (levelFile.h) turns into the game's file.
//
// Source layout, line by line:
//   # ...                    a comment
//   caption TEXT             the caption shown in the side panel (UTF-8)
//   grid                     followed by exactly 15 lines of 181 tile
//                            characters: "1"-"9", "a"-"r", and "." or "0"
//                            for an empty cell
//   objects                  followed by one line per enemy or platform:
//                            KIND X Y with KIND walker, shelled, bobber,
//                            hopper or platform, X and Y in pixels
#pragma once
#include "levelFile.h"

#include <string>

constexpr int SOURCE_ROWS = LEVEL_ROWS;
constexpr int SOURCE_COLUMNS = LEVEL_COLUMNS;

// Reads and checks a source text: row lengths and characters, whole pipes,
// a caption line, known object kinds (the writer checks the rest).
// Returns 0, or -1 with a message naming the line or cell in error.
int parseLevelSource(const std::string& text, LevelFile* level, std::string* error);
