// The readable source of a level (assets/levels/*.txt) and its translation
// into the game's level file.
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
#include <string>
#include <vector>

constexpr int SOURCE_ROWS = 15;
constexpr int SOURCE_COLUMNS = 181;

struct PlacedObject {
    int kind; // 0 walker, 1 shelled, 2 bobber, 3 hopper, 4 platform
    int x;
    int y;
};

struct LevelSource {
    std::string caption;
    std::vector<std::string> rows; // SOURCE_ROWS rows of SOURCE_COLUMNS file characters
    std::vector<PlacedObject> objects;
};

// Reads and checks a source text: row lengths and characters, whole pipes,
// a caption without the file's section marks, known object kinds.
// Returns 0, or -1 with a message naming the line or cell in error.
int parseLevelSource(const std::string& text, LevelSource* level, std::string* error);

// The level file: the 15 rows back to back (181 characters each, so the last
// column is filled and no line break is needed), the caption, "#", the entry
// count, "*" and the entries "kind,x,y,%", ending with a line feed.
std::string levelFileText(const LevelSource& level);
