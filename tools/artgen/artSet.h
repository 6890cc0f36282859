// What the generator works with: the loaded sources (the kit) and the
// pictures made so far, by their file name in the program folder.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include "image.h"
#include "pictureList.h"
#include "pixelGrid.h"
#include "text.h"
#include "userLanguage.h"

constexpr uint32_t SKY = PICTURE_SKY;  // the one flat sky colour of bg.bmp and every opaque picture

struct ArtKit {
    Palette palette;
    GridBook book;
    GlyphSheet glyphs;
    UserLanguage language = LANGUAGE_CHINESE;  // of the words the screens carry
};

struct ArtSet {
    std::map<std::string, Image> images;  // "bmps/pebo1.bmp" -> picture
};

// The colour of a palette character.
uint32_t ink(const ArtKit* kit, char ch);
// A grid of the book with its background in the given colour.
Image grid(const ArtKit* kit, const std::string& name, uint32_t background);
// Looks up a picture made earlier; aborts the run when it is missing.
const Image* madeImage(const ArtSet* set, const std::string& file);

void makeTiles(const ArtKit* kit, ArtSet* set);     // blocks, pipes, decorations, sky
void makeSprites(const ArtKit* kit, ArtSet* set);   // player, enemies, items, effects, goal, pointer
void makeScreens(const ArtKit* kit, ArtSet* set);   // screens, panels, icons (uses the sprites), in kit->language
void makeAllPictures(const ArtKit* kit, ArtSet* set);  // the three above, in order

// Words on a picture in the kit's language, from their Chinese (the table in
// pictureWords.cpp); aborts the run for Chinese words without English.
std::string wordsIn(const ArtKit* kit, const std::string& chinese);

// Loads the palette, the grids and the glyphs from the art folder and
// the rendered glyph sheet; 0, or -1 after a message on stderr.
int loadKit(const std::string& artDir, const std::string& glyphSheet, ArtKit* kit);
