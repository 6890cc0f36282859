// Text on the screens: the game's own block letters (grids "font_<char>" in
// the grid book) for the title, and a sheet of 16 x 16 glyph cells, rendered
// at build time from WenQuanYi Zen Hei, for the words: Chinese characters a
// cell each, Latin letters as wide as their ink.
#pragma once
#include <string>
#include <vector>
#include "image.h"
#include "pixelGrid.h"

constexpr int CJK_CELL = 16;

struct GlyphSheet {
    Image sheet;                     // 1 = ink, one cell per character, in one row
    std::vector<std::string> chars;  // UTF-8 character of each cell
    std::vector<int> inkLeft;        // per cell: its first and last column with ink
    std::vector<int> inkRight;       //   (-1 for a cell without ink)
};

// The character list: one UTF-8 character per line, '#' lines are comments.
int loadGlyphSheet(const std::string& charsPath, const std::string& sheetPath, GlyphSheet* glyphs, std::string* error);

// Width in pixels of a Latin text at scale 1 (letters joined by one column).
int latinWidth(const GridBook* book, const std::string& text);
void drawLatin(Image* dst, const GridBook* book, const std::string& text, int x, int y, int scale, uint32_t colour);

// Width of words at scale 1. Words with any Chinese character are set in
// 16-pixel cells (a space too); words of plain ASCII are Latin, each letter
// as wide as its ink and one column apart, a space 4 pixels.
int wordsWidth(const GlyphSheet* glyphs, const std::string& text);
// Draws the words; aborts the run on a character missing from the sheet.
void drawWords(Image* dst, const GlyphSheet* glyphs, const std::string& text, int x, int y, int scale, uint32_t colour);
// The same words with a one-pixel (times scale) shadow down and right.
void drawWordsShadowed(Image* dst, const GlyphSheet* glyphs, const std::string& text, int x, int y, int scale,
                       uint32_t colour, uint32_t shadow);
