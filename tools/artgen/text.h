// Text on the screens: the game's own block letters (grids "font_<char>" in
// the grid book) for Latin text, and a sheet of 16 x 16 CJK glyph cells,
// rendered at build time from WenQuanYi Zen Hei, for the Chinese labels.
#pragma once
#include <string>
#include <vector>
#include "image.h"
#include "pixelGrid.h"

constexpr int CJK_CELL = 16;

struct CjkFont {
    Image sheet;                     // 1 = ink, one cell per character, in one row
    std::vector<std::string> chars;  // UTF-8 character of each cell
};

// The character list: one UTF-8 character per line, '#' lines are comments.
int loadCjkFont(const std::string& charsPath, const std::string& sheetPath, CjkFont* font, std::string* error);

// Width in pixels of a Latin text at scale 1 (letters joined by one column).
int latinWidth(const GridBook* book, const std::string& text);
void drawLatin(Image* dst, const GridBook* book, const std::string& text, int x, int y, int scale, uint32_t colour);

// Width of a Chinese text at scale 1: 16 per character.
int cjkWidth(const std::string& text);
// Draws the text; aborts the run on a character missing from the sheet.
void drawCjk(Image* dst, const CjkFont* font, const std::string& text, int x, int y, int scale, uint32_t colour);
// The same text with a one-pixel (times scale) shadow down and right.
void drawCjkShadowed(Image* dst, const CjkFont* font, const std::string& text, int x, int y, int scale,
                     uint32_t colour, uint32_t shadow);
