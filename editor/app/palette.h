// The painting palette: every tile, the three pipes and the object kinds of
// the kind table, each with a short Chinese name and its key.
#pragma once
#include <QString>

#include <vector>

struct PaletteEntry {
    enum Kind { TILE, PIPE, OBJECT } kind;
    char tile;        // TILE: the file character
    int value;        // PIPE: height; OBJECT: the level kind
    const char* name; // UTF-8
    const char* key;  // the shortcut
};

const std::vector<PaletteEntry>& paletteEntries();

// "走走怪" and the like, by level kind.
QString objectKindName(int kind);
