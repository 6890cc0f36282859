// A whole level drawn as one long picture, the way the game draws it while
// scrolling: background, decorations, tiles, goal, then the enemies and
// platforms at their starting places and the hero at the start. The level is
// read through the level file's reader, so the picture shows what the game
// plays: CR LF rows as LF rows, only the objects the count takes.
#pragma once
#include <string>
#include <vector>

#include "artSet.h"
#include "levelFile.h"

constexpr int LEVEL_PICTURE_WIDTH = LEVEL_COLUMNS * TILE_SIZE;
constexpr int LEVEL_PICTURE_HEIGHT = LEVEL_ROWS * TILE_SIZE;

// The pictures a level picture is drawn from, by their program-folder names.
std::vector<std::string> levelPictureFiles();

// Reads those pictures from the program folder into *set. Returns 0, or -1
// with *missing naming the first that cannot be read.
int loadLevelPictureSet(const std::string& programDir, ArtSet* set, std::string* missing);

// Draws a level record.
void drawLevel(const ArtSet* set, const LevelFile& level, Image* picture);

// Draws a level from its file's bytes. Returns 0, or -1 when the game would
// not read them as a level.
int drawLevelText(const ArtSet* set, const std::string& text, Image* picture);

// Reads a level file (a regular file of at most 1 MB) and draws it. Returns 0, or -1 with a message when the
// file cannot be read or is not a level.
int drawLevelPicture(const ArtSet* set, const std::string& levelPath, Image* picture, std::string* error);
