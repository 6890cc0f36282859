// The loaded sources and the pictures made from them.
#include <cstdio>
#include <cstdlib>

#include "artSet.h"

uint32_t ink(const ArtKit* kit, char ch)
{
    return paletteColour(&kit->palette, ch);
}

Image grid(const ArtKit* kit, const std::string& name, uint32_t background)
{
    return gridImage(&kit->book, name, background);
}

// Callers can use the result without a null check, because a missing picture ends the process with
// status 1.
const Image* madeImage(const ArtSet* set, const std::string& file)
{
    const auto found = set->images.find(file);
    if (found == set->images.end()) {
        std::fprintf(stderr, "artgen: %s is used before it is made\n", file.c_str());
        std::exit(1);
    }
    // Points into the map. Adding other pictures does not move it, as std::map keeps its elements
    // in place.
    return &found->second;
}

int loadKit(const std::string& artDir, const std::string& glyphSheet, ArtKit* kit)
{
    std::string error;
    // The palette comes first because the grids are read with it. After a failure the later loads
    // are skipped, so error still holds the first message.
    int result = loadPalette(artDir + "/palette.txt", &kit->palette, &error);
    for (const char* name : {"font.txt", "tiles.txt", "player.txt", "enemies.txt", "things.txt"})
        if (result == 0)
            result = loadGrids(artDir + "/" + name, &kit->palette, &kit->book, &error);
    if (result == 0)
        result = loadGlyphSheet(artDir + "/glyphChars.txt", glyphSheet, &kit->glyphs, &error);
    if (result != 0)
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return result;
}

void makeAllPictures(const ArtKit* kit, ArtSet* set)
{
    // Screens come last: madeImage would end the run for a sprite not yet made.
    makeTiles(kit, set);
    makeSprites(kit, set);
    makeScreens(kit, set);
}
