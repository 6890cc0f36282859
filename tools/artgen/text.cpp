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
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

}  // namespace

int loadCjkFont(const std::string& charsPath, const std::string& sheetPath, CjkFont* font, std::string* error)
{
    std::ifstream file(charsPath);
    if (!file) {
        *error = "cannot read " + charsPath;
        return -1;
    }
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line[0] != '#')
            font->chars.push_back(line);
    if (readPbm(sheetPath, &font->sheet) != 0) {
        *error = "cannot read the glyph sheet " + sheetPath;
        return -1;
    }
    if (font->sheet.width != CJK_CELL * static_cast<int>(font->chars.size()) || font->sheet.height != CJK_CELL) {
        *error = "the glyph sheet does not match " + charsPath;
        return -1;
    }
    return 0;
}

int latinWidth(const GridBook* book, const std::string& text)
{
    int width = 0;
    for (char ch : text) {
        const auto found = book->grids.find(std::string("font_") + ch);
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
        for (uint32_t& pixel : glyph.pixels)
            if (pixel != CLEAR)
                pixel = colour;
        drawScaled(dst, &glyph, x, y, scale, true, CLEAR);
        x += (glyph.width + 1) * scale;
    }
}

int cjkWidth(const std::string& text)
{
    return CJK_CELL * static_cast<int>(splitUtf8(text).size());
}

void drawCjk(Image* dst, const CjkFont* font, const std::string& text, int x, int y, int scale, uint32_t colour)
{
    for (const std::string& ch : splitUtf8(text)) {
        if (ch == " ") {
            x += CJK_CELL * scale;
            continue;
        }
        size_t index = 0;
        while (index < font->chars.size() && font->chars[index] != ch)
            ++index;
        if (index == font->chars.size()) {
            std::fprintf(stderr, "artgen: character %s is not in the glyph list\n", ch.c_str());
            std::exit(1);
        }
        for (int row = 0; row < CJK_CELL; ++row)
            for (int col = 0; col < CJK_CELL; ++col)
                if (pixelAt(&font->sheet, static_cast<int>(index) * CJK_CELL + col, row))
                    fillRect(dst, x + col * scale, y + row * scale, scale, scale, colour);
        x += CJK_CELL * scale;
    }
}

void drawCjkShadowed(Image* dst, const CjkFont* font, const std::string& text, int x, int y, int scale,
                     uint32_t colour, uint32_t shadow)
{
    drawCjk(dst, font, text, x + scale, y + scale, scale, shadow);
    drawCjk(dst, font, text, x, y, scale, colour);
}
