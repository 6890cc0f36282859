#pragma once
// The picture of a published level, as PNG bytes made in memory from the
// program folder's bitmaps with the level picture code of tools/artgen.
// The site's one use of that code, so that a change there touches only this
// file.
#include "artSet.h"

#include <memory>
#include <string>

// The bitmaps a level picture is drawn from, read once at start-up.
struct LevelPictureArt {
    std::unique_ptr<ArtSet> set;
};

// Reads the bitmaps from the program folder. Returns 0, or -1 with *missing
// naming the first that cannot be read.
int loadLevelPictureArt(const std::string& programDir, LevelPictureArt* art, std::string* missing);

// The level in `levelBytes` drawn whole and shrunk by LEVEL_PICTURE_SHRINK
// (1448 x 120 pixels, whatever the file holds), as PNG. Returns 0, or -1 when
// the file's tile grid is short.
constexpr int LEVEL_PICTURE_SHRINK = 4;
int levelPicturePng(const LevelPictureArt* art, const std::string& levelBytes, std::string* png);
