// The painting palette: every tile, the three pipes and the five object
// kinds, each with a short Chinese name and its key.
#pragma once
#include "pressGesture.h"

#include <QString>

#include <vector>

struct PaletteEntry {
    ToolKind kind;
    char tile;        // TILE: the file character
    int value;        // PIPE: height; OBJECT: kind 0 to 4
    const char* name; // UTF-8
    const char* key;  // the shortcut
};

const std::vector<PaletteEntry>& paletteEntries();

// "金币块" and the like, by object kind 0 to 4.
QString objectKindName(int kind);
