// The painting palette: every tile, the three pipes and the five object
// kinds, each with a short name (Chinese, translated when shown) and its key.
#pragma once
#include "pressGesture.h"

#include <QString>

#include <vector>

struct PaletteEntry {
    ToolKind kind;
    char tile;        // TILE: the file character
    int value;        // PIPE: height; OBJECT: kind 0 to 4
    const char* name; // UTF-8, the translation source; shown through paletteName
    const char* key;  // the shortcut
};

const std::vector<PaletteEntry>& paletteEntries();

// The entry's name in the user's language.
QString paletteName(const PaletteEntry& entry);

// The name of object kind 0 to 4, as the palette shows it.
QString objectKindName(int kind);
