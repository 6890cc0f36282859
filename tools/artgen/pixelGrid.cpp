/*
 * Turns the palette and grid text files into lookup tables and hands out pictures from them. The
 * palette has to be loaded before the grids, because loadGrids swaps each character for its colour
 * as it reads, so the book holds finished images. The loaders report a bad file through *error and
 * -1, and keep the entries read before the bad line; the two lookups end the run instead.
 */
#include "pixelGrid.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

int loadPalette(const std::string& path, Palette* palette, std::string* error)
{
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return -1;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string ch, hex;
        fields >> ch >> hex;
        const auto index = static_cast<unsigned char>(ch.empty() ? 0 : ch[0]);
        // A line of blanks leaves ch empty and is refused here too. '.' is reserved for the
        // background, and a character may be defined once only. Six hex digits reach at most
        // 0xFFFFFF, so they cannot collide with CLEAR.
        if (ch.size() != 1 || index >= 128 || ch[0] == '.' || hex.size() != 6 || palette->defined[index]) {
            *error = path + ":" + std::to_string(number) + ": bad palette line";
            return -1;
        }
        palette->colour[index] = static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        palette->defined[index] = true;
    }
    return 0;
}

uint32_t paletteColour(const Palette* palette, char ch)
{
    const auto index = static_cast<unsigned char>(ch);
    if (ch == '.')
        return CLEAR;
    if (index >= 128 || !palette->defined[index]) {
        std::fprintf(stderr, "artgen: colour '%c' is not in the palette\n", ch);
        std::exit(1);
    }
    return palette->colour[index];
}

int loadGrids(const std::string& path, const Palette* palette, GridBook* book, std::string* error)
{
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return -1;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string mark, name;
        int width = 0, height = 0;
        fields >> mark >> name >> width >> height;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (mark != "=" || name.empty() || width <= 0 || height <= 0 || width > 1000 || height > 1000) {
            *error = where + "expected '= name width height'";
            return -1;
        }
        if (book->grids.count(name)) {
            *error = where + "grid " + name + " defined twice";
            return -1;
        }
        Image image = makeImage(width, height, CLEAR);
        for (int row = 0; row < height; ++row) {
            ++number;
            // Rows are taken raw: blank lines and lines starting with '#' count as rows here, and
            // a trailing space makes a row too wide.
            if (!std::getline(file, line) || static_cast<int>(line.size()) != width) {
                *error = path + ":" + std::to_string(number) + ": row of " + name + " is not " +
                         std::to_string(width) + " wide";
                return -1;
            }
            for (int col = 0; col < width; ++col) {
                const auto index = static_cast<unsigned char>(line[col]);
                // Tested before paletteColour, which would end the run without naming the file and
                // line.
                if (line[col] != '.' && (index >= 128 || !palette->defined[index])) {
                    *error = path + ":" + std::to_string(number) + ": unknown colour '" + line[col] + "'";
                    return -1;
                }
                putPixel(&image, col, row, paletteColour(palette, line[col]));
            }
        }
        // Stored only after its last row, so a grid that fails halfway never enters the book.
        book->grids[name] = image;
    }
    return 0;
}

Image gridImage(const GridBook* book, const std::string& name, uint32_t background)
{
    const auto found = book->grids.find(name);
    if (found == book->grids.end()) {
        std::fprintf(stderr, "artgen: no grid named %s\n", name.c_str());
        std::exit(1);
    }
    Image image = found->second;
    // Only the copy is painted; the book's grid keeps CLEAR and can be asked for again with
    // another background.
    recolour(&image, CLEAR, background);
    return image;
}
