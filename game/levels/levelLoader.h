#pragma once
// Filling the LevelMap from a level file (levelFile.h): the tiles and the
// caption. The objects of the same file are the actors' (objectList.h).
#include "levelFile.h"
#include "levelMap.h"

#include <string>

// Reads the file at `path` (see readLevelFile) and fills the map from it
// (see loadLevelText). Returns LEVEL_LOADED, LEVEL_NOT_READ when the file
// cannot be read (nothing changes then) or LEVEL_UNKNOWN_FORMAT.
int loadLevel(LevelMap* map, const std::string& path, LevelFile* level);

// Reads a level file's raw bytes through readLevelText into *level and
// fills the map from it. Clears the grid and cameraX first; on
// LEVEL_UNKNOWN_FORMAT the caption and *level keep what they held.
// Called when play starts (startPlay).
int loadLevelText(LevelMap* map, const std::string& fileBytes, LevelFile* level);
