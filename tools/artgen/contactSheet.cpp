#include "contactSheet.h"

#include <algorithm>
#include <vector>

#include "catalogue.h"

namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int GAP = 8;
constexpr uint32_t SHEET_GROUND = 0x303040;

struct Tile {
    const Image* image;
    int scale;
    bool keyed;
    uint32_t key;
    int x, y;
};

// Sprites and tiles are enlarged; screens, panels and the tall decorations
// and goal are shown at full size.
bool isLarge(const CatalogueEntry& e)
{
    return e.height > 64;
}

}  // namespace

Image makeContactSheet(const ArtSet* set)
{
    std::vector<Tile> tiles;
    for (int screens = 0; screens < 2; ++screens)
        for (int i = 0; i < CATALOGUE_SIZE; ++i)
            if (isLarge(CATALOGUE[i]) == (screens == 1))
                tiles.push_back({madeImage(set, CATALOGUE[i].file), screens ? 1 : 3, !(screens && CATALOGUE[i].background == 0),
                                 CATALOGUE[i].background, 0, 0});
    tiles.push_back({madeImage(set, "brinko.png"), 1, false, 0, 0, 0});
    tiles.push_back({madeImage(set, "launcherPicture.bmp"), 1, false, 0, 0, 0});

    int x = GAP, y = GAP, rowHeight = 0;
    bool lastWasSprite = true;
    for (Tile& t : tiles) {
        const int w = t.image->width * t.scale, h = t.image->height * t.scale;
        if (x + w + GAP > SHEET_WIDTH || (lastWasSprite && t.scale == 1)) {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        lastWasSprite = t.scale != 1;
        t.x = x;
        t.y = y;
        x += w + GAP;
        rowHeight = std::max(rowHeight, h);
    }
    Image sheet = makeImage(SHEET_WIDTH, y + rowHeight + GAP, SHEET_GROUND);
    for (const Tile& t : tiles) {
        fillRect(&sheet, t.x, t.y, t.image->width * t.scale, t.image->height * t.scale, SKY);
        drawScaled(&sheet, t.image, t.x, t.y, t.scale, t.keyed, t.key);
    }
    return sheet;
}
