// Where the thumbnailer meets files: the level read as the game reads it
// (a regular file within the game's limit that the game's loader takes),
// and the picture written through the safe write. Both in this one place.
#pragma once
#include <string>

#include "image.h"
#include "levelFile.h"

// The level at `path` as the game reads it (CR LF read as LF, only the
// counted objects). Returns 0, or -1 with *error when the file is not a
// regular file within the limit or not a level the game plays.
int readLevelForThumbnail(const std::string& path, LevelFile* level, std::string* error);

// Writes the picture as a PNG at `path` through the safe write (a new file
// beside it, synced, renamed). Returns 0, or -1 with *error.
int writeThumbnail(const std::string& path, const Image* picture, std::string* error);
