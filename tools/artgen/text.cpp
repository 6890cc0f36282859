/*
 * Measures and draws text from two sources: letter grids in the grid book, and cells cut from one
 * wide glyph sheet. loadGlyphSheet has to run before any of the words functions, since they find a
 * cell by its position in chars and use that same index for inkLeft, inkRight and the sheet. Each
 * width function steps exactly as its drawing partner does, so callers can centre text by
 * measuring first; widths are for scale 1 and must be multiplied by the caller.
 */
#include "text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "imageFiles.h"

namespace {

std::vector<std::string> splitUtf8(const std::string& text)
{
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length, so the text must be valid UTF-8: 生 starts with
        // 0xE7 and takes 3 bytes.
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

}  // namespace

int loadGlyphSheet(const std::string& charsPath, const std::string& sheetPath, GlyphSheet* glyphs, std::string* error)
{
    std::ifstream file(charsPath);
    if (!file) {
        *error = "cannot read " + charsPath;
        return -1;
    }
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line[0] != '#')
            glyphs->chars.push_back(line);
    if (readPbm(sheetPath, &glyphs->sheet) != 0) {
        *error = "cannot read the glyph sheet " + sheetPath;
        return -1;
    }
    // Cells are matched to characters by position alone, so a list of 40 characters needs a sheet
    // of exactly 640 x 16.
    if (glyphs->sheet.width != CJK_CELL * static_cast<int>(glyphs->chars.size()) || glyphs->sheet.height != CJK_CELL) {
        *error = "the glyph sheet does not match " + charsPath;
        return -1;
    }
    for (int cell = 0; cell < static_cast<int>(glyphs->chars.size()); ++cell) {
        int left = -1, right = -1;
        for (int col = 0; col < CJK_CELL; ++col)
            for (int row = 0; row < CJK_CELL; ++row)
                if (pixelAt(&glyphs->sheet, cell * CJK_CELL + col, row)) {
                    // Columns run left to right, so right ends on the last inked one while left
                    // keeps the first. A blank cell leaves both at -1.
                    right = col;
                    if (left < 0)
                        left = col;
                }
        glyphs->inkLeft.push_back(left);
        glyphs->inkRight.push_back(right);
    }
    return 0;
}

int latinWidth(const GridBook* book, const std::string& text)
{
    int width = 0;
    for (char ch : text) {
        const auto found = book->grids.find(std::string("font_") + ch);
        // A character without a grid counts as 4 wide plus the gap, the same 5 that drawLatin
        // moves on for a space.
        width += (found == book->grids.end() ? 4 : found->second.width) + 1;
    }
    return width > 0 ? width - 1 : 0;
}

void drawLatin(Image* dst, const GridBook* book, const std::string& text, int x, int y, int scale, uint32_t colour)
{
    for (char ch : text) {
        const auto found = book->grids.find(std::string("font_") + ch);
        if (found == book->grids.end()) {
            if (ch != ' ') {
                std::fprintf(stderr, "artgen: no letter '%c' in the font\n", ch);
                std::exit(1);
            }
            x += 5 * scale;
            continue;
        }
        Image glyph = found->second;
        // Only the letter's shape matters: whatever palette colours its grid uses are replaced, in
        // this copy.
        for (uint32_t& pixel : glyph.pixels)
            if (pixel != CLEAR)
                pixel = colour;
        drawScaled(dst, &glyph, x, y, scale, true, CLEAR);
        x += (glyph.width + 1) * scale;
    }
}

namespace {

constexpr int LATIN_SPACE = 4;

// Empty text counts as Latin and so measures 0.
bool isLatin(const std::string& text)
{
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

// The cell of a character; aborts the run when the sheet lacks it.
int cellOf(const GlyphSheet* glyphs, const std::string& ch)
{
    // A listed character whose cell is blank counts as missing, so callers never get an index with
    // ink columns of -1.
    for (size_t index = 0; index < glyphs->chars.size(); ++index)
        if (glyphs->chars[index] == ch && glyphs->inkLeft[index] >= 0)
            return static_cast<int>(index);
    std::fprintf(stderr, "artgen: character %s is not in the glyph list\n", ch.c_str());
    std::exit(1);
}

void drawCell(Image* dst, const GlyphSheet* glyphs, int cell, int fromCol, int toCol, int x, int y, int scale,
              uint32_t colour)
{
    // Columns are shifted so that fromCol lands on x: ink in columns 4 to 9 at scale 2 fills 12
    // pixels starting at x.
    for (int row = 0; row < CJK_CELL; ++row)
        for (int col = fromCol; col <= toCol; ++col)
            if (pixelAt(&glyphs->sheet, cell * CJK_CELL + col, row))
                fillRect(dst, x + (col - fromCol) * scale, y + row * scale, scale, scale, colour);
}

}  // namespace

int wordsWidth(const GlyphSheet* glyphs, const std::string& text)
{
    if (!isLatin(text))
        return CJK_CELL * static_cast<int>(splitUtf8(text).size());
    int width = 0;
    for (char ch : text) {
        if (ch == ' ') {
            width += LATIN_SPACE;
            continue;
        }
        const int cell = cellOf(glyphs, std::string(1, ch));
        // The 2 is one for counting both end columns and one for the gap: ink in columns 4 to 9 is
        // 6 wide and adds 7. The last gap is taken off at the end.
        width += glyphs->inkRight[cell] - glyphs->inkLeft[cell] + 2;
    }
    return width > 0 ? width - 1 : 0;
}

void drawWords(Image* dst, const GlyphSheet* glyphs, const std::string& text, int x, int y, int scale, uint32_t colour)
{
    const bool latin = isLatin(text);
    for (const std::string& ch : splitUtf8(text)) {
        // Handled before cellOf, so the sheet needs no cell for a space.
        if (ch == " ") {
            x += (latin ? LATIN_SPACE : CJK_CELL) * scale;
            continue;
        }
        const int cell = cellOf(glyphs, ch);
        if (latin) {
            drawCell(dst, glyphs, cell, glyphs->inkLeft[cell], glyphs->inkRight[cell], x, y, scale, colour);
            x += (glyphs->inkRight[cell] - glyphs->inkLeft[cell] + 2) * scale;
        } else {
            drawCell(dst, glyphs, cell, 0, CJK_CELL - 1, x, y, scale, colour);
            x += CJK_CELL * scale;
        }
    }
}

void drawWordsShadowed(Image* dst, const GlyphSheet* glyphs, const std::string& text, int x, int y, int scale,
                       uint32_t colour, uint32_t shadow)
{
    // The shadow goes first so that the words cover it. It reaches one scale step further right
    // and down than the measured words.
    drawWords(dst, glyphs, text, x + scale, y + scale, scale, shadow);
    drawWords(dst, glyphs, text, x, y, scale, colour);
}
