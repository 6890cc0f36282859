// The one writer of level files (.peboMap), shared by the level generator
// and the level editor. It writes only what the game's loader reads back
// exactly as given: content the game would refuse or read differently is
// turned away with a message instead.
#pragma once
#include <string>
#include <vector>

// A caption longer than this (in bytes) is refused; the side panel shows far
// less, and a short caption keeps the file small.
constexpr int CAPTION_BYTE_LIMIT = 255;

struct LevelObject {
    int kind; // 0 walker, 1 shelled, 2 bobber, 3 hopper, 4 platform
    int x;    // level x of the left edge
    int y;    // top edge

    bool operator==(const LevelObject&) const = default;
};

struct LevelContent {
    std::string caption;            // bytes, as the file holds them
    std::vector<std::string> rows;  // 15 rows of 181 tile characters: "0" empty, "1"-"9", "a"-"r"
    std::vector<LevelObject> objects;
};

// The bytes a caption may not hold: the file's section marks "#" and "*",
// and the line-break and end-of-text bytes the loader changes or stops at.
bool captionByteAllowed(char c);

// The level file: a leading "a" only when the first tile is a letter (the
// loader would take it for the format marker), the 15 rows back to back
// (181 characters each, so no line breaks are needed), the caption, "#", the
// entry count, "*", the entries "kind,x,y,%" and a line feed.
// Returns 0 with *text set, or -1 with *error naming the first fault, in
// English for the tools' command line or in Chinese for the editor's user.
enum WriterLanguage { WRITER_ENGLISH, WRITER_CHINESE };
int writeLevelText(const LevelContent& level, std::string* text, std::string* error,
                   WriterLanguage language = WRITER_ENGLISH);
