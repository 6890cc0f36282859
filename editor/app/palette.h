// The painting palette: every tile, the three pipes and the object kinds of
// the kind table, each with a short name and its key.
#pragma once
#include "pressGesture.h"

#include <QString>

#include <vector>

struct PaletteEntry {
    ToolKind kind;
    char tile;        // TILE: the file character
    int value;        // PIPE: height; OBJECT: the level kind
    const char* name; // UTF-8 Chinese: the translation source, or the kind table's name
    const char* englishName; // OBJECT: the kind table's English name; else nullptr (Qt translates)
    const char* key;  // the shortcut
};

const std::vector<PaletteEntry>& paletteEntries();

// The entry's name in the user's language.
QString paletteName(const PaletteEntry& entry);

// The name of an object kind, by level kind, as the palette shows it.
QString objectKindName(int kind);
