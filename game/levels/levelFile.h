#pragma once
// A level file (.peboMap) as one record, with its one reader and its one
// writer. The game's loader fills the tile grid from the record and the
// actors place its objects; the editor edits the record; levelsearch, the
// level picture, the launcher's caption and the level generator read or
// write level files through here alone.
//
// The file is text: CR LF counts as one line feed and a byte 26 ends it;
// an optional leading "a"; 15 rows of 181 tile characters back to back; the
// caption up to the first "#"; the object count up to the first "*"; then
// the objects "kind,x,y,%", of which the game takes as many as the count says.
#include "levelMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int LEVEL_LOADED = 0;
constexpr int LEVEL_NOT_READ = -1;       // missing, unreadable, or not a regular file (a directory, a pipe, a device)
constexpr int LEVEL_UNKNOWN_FORMAT = -5; // not a level this game understands

// Largest level file accepted, in bytes; larger files are of an unknown format.
constexpr size_t LEVEL_FILE_LIMIT = 1 << 20;
// The writer refuses a longer caption (in bytes): the side panel shows far
// less, and a short caption keeps the file small.
constexpr int CAPTION_BYTE_LIMIT = 255;
// The game places at most this many objects, whatever the count says.
constexpr int LEVEL_OBJECT_LIMIT = 100;
// Positions further out are read as this limit, so that no step's
// arithmetic can overflow whatever a level file says.
constexpr int OBJECT_POSITION_LIMIT = 1000000;
// The kind of an entry that names no row of the enemy-kind table: the game
// keeps its place in the list but puts nothing into play.
constexpr int OBJECT_KIND_UNKNOWN = -1;
constexpr char EMPTY_TILE = '0';

struct LevelObject {
    int kind; // the number the object list gives it (0 walker .. 4 platform, enemyKinds.h), or OBJECT_KIND_UNKNOWN
    int x;    // level x of the left edge
    int y;    // top edge

    bool operator==(const LevelObject&) const = default;
};

struct LevelFile {
    // The tile characters, [row][column]: EMPTY_TILE, or the file character
    // of a tile table row; every other character of a file reads as EMPTY_TILE.
    std::array<std::array<char, LEVEL_COLUMNS>, LEVEL_ROWS> tiles;
    std::string caption;              // bytes between the grid and the first "#", as they stand
    std::vector<LevelObject> objects; // the entries the count takes, in file order

    bool operator==(const LevelFile&) const = default;
};

// Reads the bytes of the level file at `path` into *bytes, stopping one byte
// after LEVEL_FILE_LIMIT (readLevelText refuses such a file). Returns 0, or
// LEVEL_NOT_READ when it cannot be opened or read or is not a regular file
// (a named pipe is refused at once).
int readLevelFile(const std::string& path, std::string* bytes);

// Reads a level file's bytes into *level as the game plays them. Returns
// LEVEL_LOADED, or LEVEL_UNKNOWN_FORMAT (*level unchanged) for a file over
// the limit, without the marker or a digit first, with its grid cut short
// or without "#" and then "*". *statedCount, when given, gets the count as
// the file states it (it may exceed the objects the game takes).
int readLevelText(const std::string& fileBytes, LevelFile* level, int32_t* statedCount = nullptr);

// The objects of an object list text (the file after its first "*") under a
// stated count: as many entries as the count says, 0 to LEVEL_OBJECT_LIMIT.
std::vector<LevelObject> readObjectList(const std::string& text, int32_t count);

// A level with nothing in it: every cell empty, no caption, no objects.
LevelFile emptyLevelFile();

// The bytes a caption may not hold: the file's section marks "#" and "*",
// and the line-break and end-of-text bytes the reader changes or stops at.
bool captionByteAllowed(char c);

// The level file text of *level: a leading "a" only when the first tile is a
// letter (the reader would take it for the marker), the rows back to back,
// the caption, "#", the count, "*", the entries and a line feed. Only what
// readLevelText gives back unchanged is written: tiles and object kinds the
// tables know, the limits above. Returns 0 with *text set, or -1 with *error
// naming the first fault, in English for the tools' command line or in
// Chinese for the editor's user.
enum WriterLanguage { WRITER_ENGLISH, WRITER_CHINESE };
int writeLevelText(const LevelFile& level, std::string* text, std::string* error,
                   WriterLanguage language = WRITER_ENGLISH);
