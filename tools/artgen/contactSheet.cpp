/*
 * Lays out the catalogue's pictures, two further ones and a sample play frame on one sheet for
 * viewing together. The tiles are first collected, small pictures before large, then placed in
 * rows from left to right, and finally drawn. Drawing has to wait for the placing, because the
 * sheet's height is known only after the last row.
 */
#include "contactSheet.h"

#include <algorithm>
#include <vector>

#include "catalogue.h"

namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int GAP = 8;
constexpr uint32_t SHEET_GROUND = 0x303040;

struct Tile {
    // Not owned: it points into the ArtSet or at the local sample frame, both of which must
    // outlive the tile list.
    const Image* image;
    int scale;
    bool keyed;
    uint32_t key;
    int x, y;
};

// Sprites, tiles and pipes are enlarged; screens, panels, the tall
// decorations and the goal are shown at full size.
bool isLarge(const CatalogueEntry& e)
{
    return e.height > 128;
}

// A made-up play frame, drawn in the game's order and way (decorations and
// tiles opaque, sprites keyed), to judge the pictures together at 1x.
Image sampleFrame(const ArtSet* set)
{
    // A copy, so drawing the frame leaves the set's own background picture unchanged.
    Image frame = *madeImage(set, "bmps/bg.bmp");
    // A negative key means opaque. The 64-bit type holds both -1 and any 32-bit colour, so no
    // colour is mistaken for the mark. Later calls paint over earlier ones.
    auto put = [&](const char* file, int x, int y, int64_t key) {
        drawImage(&frame, madeImage(set, file), x, y, key >= 0, static_cast<uint32_t>(key));
    };
    const int opaque = -1;
    put("bmps/bgItem1.bmp", 50, 65, opaque);
    put("bmps/bgItem3.bmp", 200, 15, opaque);
    put("bmps/bgItem1.bmp", 350, 65, opaque);
    put("bmps/bgItem2.bmp", 500, 15, opaque);
    // Two rows of ground, at y 416 and 448, with a gap two tiles wide at x 384 and 416.
    for (int x = 0; x < 576; x += 32)
        for (int y = 416; y < 480; y += 32)
            if (x < 384 || x >= 448)
                put("bmps/texture4.bmp", x, y, opaque);
    const char* row[] = {"bmps/texture2.bmp", "bmps/texture1.bmp", "bmps/texture2.bmp", "bmps/texture5.bmp"};
    for (int i = 0; i < 4; ++i)
        put(row[i], 160 + 32 * i, 288, opaque);
    // A staircase rising to the right: column i has i + 1 blocks, so the last one, at x 544, has
    // blocks at y 384, 352 and 320.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j)
            put("bmps/texture3.bmp", 480 + 32 * i, 384 - 32 * j, opaque);
    const Image* pipe = madeImage(set, "bmps/pipe2.bmp");
    // Piece k = 3 is cut from (32, 32) and lands at (72, 352), so the six pieces join up as two
    // columns of three.
    for (int k = 0; k < 6; ++k) {  // pipe pieces as the tile drawing cuts them
        const Image piece = cropped(pipe, (k % 2) * 32, (k / 2) * 32, 32, 32);
        drawImage(&frame, &piece, 40 + (k % 2) * 32, 320 + (k / 2) * 32);
    }
    put("bmps/gloab.bmp", 420, 66, 0x5080FF);
    put("bmps/spritE.bmp", 300, 200, 0x888888);
    put("bmps/pebo2.bmp", 130, 382, 0x4070E0);
    put("bmps/pebo10.bmp", 330, 136, 0x5080FE);
    // Big Pebo standing, running and in mid-jump beside the small one.
    put("bmps/pebo7.bmp", 8, 352, 0x5080FE);
    put("bmps/pebo9.bmp", 196, 352, 0x5080FE);
    put("bmps/pebo9.bmp", 60, 236, 0x5080FE);
    put("bmps/shield1.bmp", 165, 399, 0xFE8050);
    put("bmps/spritA1.bmp", 250, 384, 0x5080FF);
    put("bmps/spritB3.bmp", 330, 366, 0x5080FF);
    put("bmps/spritC1.bmp", 520, 180, 0x5080FF);
    put("bmps/spritD1.bmp", 100, 220, 0x5080FF);
    put("bmps/popA.bmp", 192, 257, 0x5080FE);
    put("bmps/show2.bmp", 232, 230, 0xFE8050);
    put("bmps/show1.bmp", 300, 260, 0xFE8050);
    put("bmps/controllorYR.bmp", 576, 0, opaque);
    return frame;
}

}  // namespace

Image makeContactSheet(const ArtSet* set)
{
    std::vector<Tile> tiles;
    // The first pass takes the small pictures at 3x with their key, the second the large ones at
    // 1x. A large picture whose background is 0 is drawn without a key.
    for (int screens = 0; screens < 2; ++screens)
        for (int i = 0; i < CATALOGUE_SIZE; ++i)
            if (isLarge(CATALOGUE[i]) == (screens == 1))
                tiles.push_back({madeImage(set, CATALOGUE[i].file), screens ? 1 : 3, !(screens && CATALOGUE[i].background == 0),
                                 CATALOGUE[i].background, 0, 0});
    tiles.push_back({madeImage(set, "brinko.png"), 1, false, 0, 0, 0});
    tiles.push_back({madeImage(set, "launcherPicture.bmp"), 1, false, 0, 0, 0});
    const Image sample = sampleFrame(set);
    tiles.push_back({&sample, 1, false, 0, 0, 0});

    int x = GAP, y = GAP, rowHeight = 0;
    // Starts a fresh row at the first 1x tile, so enlarged and full-size pictures never share one.
    bool lastWasSprite = true;
    for (Tile& t : tiles) {
        const int w = t.image->width * t.scale, h = t.image->height * t.scale;
        // A 32-pixel picture at 3x takes 96 + 8 pixels, so 13 fit in a row and the 14th, which
        // would end at 1464, wraps.
        if (x + w + GAP > SHEET_WIDTH || (lastWasSprite && t.scale == 1)) {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        lastWasSprite = t.scale != 1;
        t.x = x;
        t.y = y;
        x += w + GAP;
        // The tallest tile sets how far down the next row begins.
        rowHeight = std::max(rowHeight, h);
    }
    Image sheet = makeImage(SHEET_WIDTH, y + rowHeight + GAP, SHEET_GROUND);
    for (const Tile& t : tiles) {
        // The sky colour shows through wherever a keyed picture leaves its key colour out.
        fillRect(&sheet, t.x, t.y, t.image->width * t.scale, t.image->height * t.scale, SKY);
        drawScaled(&sheet, t.image, t.x, t.y, t.scale, t.keyed, t.key);
    }
    return sheet;
}
