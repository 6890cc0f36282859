// Pixel art written as text: one palette for the whole game (a character per
// colour) and named grids drawn with its characters. '.' in a grid is the
// picture's background, kept as CLEAR until the picture gets its key colour.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include "image.h"

constexpr uint32_t CLEAR = 0xFF000000u;  // outside the 24-bit range on purpose

struct Palette {
    uint32_t colour[128] = {};
    bool defined[128] = {};
};

struct GridBook {
    std::map<std::string, Image> grids;
};

// Palette file lines: "<char> RRGGBB [name]"; '#' starts a comment line.
int loadPalette(const std::string& path, Palette* palette, std::string* error);
// Grid file: a line "= name width height" followed by height rows of width
// palette characters; '#' lines between grids are comments.
int loadGrids(const std::string& path, const Palette* palette, GridBook* book, std::string* error);
// The palette colour of a character; aborts the run on an unknown one.
uint32_t paletteColour(const Palette* palette, char ch);
// A copy of a grid with its background painted in the given colour; aborts
// the run when the grid does not exist, so a typo cannot pass unnoticed.
Image gridImage(const GridBook* book, const std::string& name, uint32_t background);
