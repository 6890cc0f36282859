// The level being edited: the tile characters of the grid, the caption bytes
// and the objects, exactly what a level file holds. Read through the game's
// own loader and object list parser, written through the shared level writer.
#pragma once
#include "levelMap.h"
#include "levelWriter.h"

#include <array>
#include <string>
#include <vector>

constexpr char EMPTY_TILE = '0';
constexpr char GROUND_TILE = '4';
constexpr int GROUND_ROW = 13; // the ground surface; row 14 lies under it
constexpr int TILE_SIZE = 32;  // a cell's side in level pixels, as the game draws it

struct LevelDocument {
    std::array<std::array<char, LEVEL_COLUMNS>, LEVEL_ROWS> tiles; // "0" empty, "1"-"9", "a"-"r"
    std::string caption;                                          // bytes as the file holds them
    std::vector<LevelObject> objects;                             // in file order

    bool operator==(const LevelDocument&) const = default;
};

// A new level: ground along the two bottom rows, nothing else. The goal and
// the player's start are fixed by the game.
LevelDocument newLevelDocument();

// Fills *doc from a level file's bytes as the game reads them. Returns 0, or
// -1 with *message saying why the game would not play it (*doc unchanged).
// On 0, *message tells what the game itself drops (entries beyond its 100,
// entries of unknown kinds) and so what a save leaves out, or is empty.
int readLevelDocument(const std::string& fileBytes, LevelDocument* doc, std::string* message);

// The caption the writer can keep for `bytes`: line breaks and byte 26
// removed, cut at a character boundary (UTF-8, else GBK) to the writer's
// limit, the encoding kept. *notes (Chinese) says what differs, one line a
// change; empty when the caption is kept as it is.
std::string keptCaption(const std::string& bytes, std::vector<std::string>* notes);

// The caption bytes as the game shows them, as UTF-8 (GBK converted).
std::string captionAsUtf8(const std::string& bytes);

// The file text of *doc from the shared writer, confirmed by reading it back
// with the game's loader. Returns 0, or -1 with *error when the game would
// refuse the file or read something else than *doc.
int levelDocumentText(const LevelDocument& doc, std::string* text, std::string* error);
