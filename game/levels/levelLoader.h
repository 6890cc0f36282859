#pragma once
// Reading a level file (.peboMap) into the LevelMap.
#include "levelMap.h"

#include <cstddef>
#include <string>

constexpr int LEVEL_LOADED = 0;
constexpr int LEVEL_NOT_READ = -1;       // missing, unreadable, a directory, or failed to close
constexpr int LEVEL_UNKNOWN_FORMAT = -5; // not a level this game understands

// Largest level file accepted, in bytes; larger files get LEVEL_UNKNOWN_FORMAT.
constexpr size_t LEVEL_FILE_LIMIT = 1 << 20;

// Reads the bytes of the level file at `path` into *bytes, stopping soon
// after LEVEL_FILE_LIMIT. Returns 0, or -1 when the file cannot be opened,
// read to its end or closed.
int readLevelFile(const std::string& path, std::string* bytes);

// Reads the file at `path` as text and fills the map from it (see loadLevelText).
// Returns 0, -1 when the file cannot be opened, read to its end or closed
// (nothing changes then), or -5 for an unknown format or an oversized file.
// Called by the state machine in the first frame of play; it sets cameraX 0.
int loadLevel(LevelMap* map, const std::string& path);

// Fills the map from a level file's raw bytes: CR LF counts as one line feed,
// a byte 26 ends the text. Clears the grid and cameraX first; on -5 the
// caption and object list keep what they held. Returns 0 or -5.
int loadLevelText(LevelMap* map, const std::string& fileBytes);
