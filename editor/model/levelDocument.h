// The level being edited: the level file's own record (levelFile.h), read
// and written through the level file's reader and writer. It holds only
// objects of kinds the game knows.
#pragma once
#include "levelFile.h"

#include <string>
#include <vector>

constexpr char GROUND_TILE = '4';
constexpr int GROUND_ROW = 13; // the ground surface; row 14 lies under it

using LevelDocument = LevelFile;

// A new level: ground along the two bottom rows, nothing else. The goal and
// the player's start are fixed by the game.
LevelDocument newLevelDocument();

// Fills *doc from a level file's bytes through the reader. Returns 0, or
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

// The file text of *doc from the level file's writer, confirmed by reading
// it back with the reader. Returns 0, or -1 with *error when the game would
// refuse the file or read something else than *doc.
int levelDocumentText(const LevelDocument& doc, std::string* text, std::string* error);
