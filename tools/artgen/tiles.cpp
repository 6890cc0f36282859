// The sky, the blocks, the pipes and the background decorations. All of them
// are drawn opaque by the game, so every empty pixel is exactly SKY.
#include <string>

#include "artSet.h"

namespace {

// A square block with a dark rim, a light top-left bevel and a dark
// bottom-right bevel, the body filled with base.
Image bevelBlock(const ArtKit* kit, uint32_t base, uint32_t light, uint32_t dark)
{
    Image tile = makeImage(32, 32, base);
    fillRect(&tile, 1, 1, 30, 2, light);
    fillRect(&tile, 1, 1, 2, 30, light);
    fillRect(&tile, 1, 29, 30, 2, dark);
    fillRect(&tile, 29, 1, 2, 30, dark);
    putPixel(&tile, 2, 29, light);
    putPixel(&tile, 29, 2, dark);
    frameRect(&tile, 0, 0, 32, 32, 1, ink(kit, 'k'));
    return tile;
}

void rivets(const ArtKit* kit, Image* tile, uint32_t colour)
{
    for (int y : {5, 25})
        for (int x : {5, 25}) {
            fillRect(tile, x, y, 2, 2, colour);
            putPixel(tile, x, y, ink(kit, 'w'));
        }
}

Image prizeBlock(const ArtKit* kit)
{
    Image tile = bevelBlock(kit, ink(kit, 'y'), ink(kit, 'w'), ink(kit, 'O'));
    fillRect(&tile, 3, 27, 26, 2, ink(kit, 'Y'));
    fillRect(&tile, 27, 3, 2, 26, ink(kit, 'Y'));
    rivets(kit, &tile, ink(kit, 'O'));
    const Image star = grid(kit, "sparkle", CLEAR);
    drawImage(&tile, &star, 10, 10, true, CLEAR);
    return tile;
}

Image usedBlock(const ArtKit* kit)
{
    Image tile = bevelBlock(kit, ink(kit, 'G'), ink(kit, 'g'), ink(kit, 'd'));
    rivets(kit, &tile, ink(kit, 'd'));
    const Image dent = grid(kit, "dent", CLEAR);
    drawImage(&tile, &dent, 10, 10, true, CLEAR);
    return tile;
}

// Bricks of 16 x 8 in running bond, mortar lines dark, each brick lit on top.
Image brickBlock(const ArtKit* kit)
{
    const uint32_t mortar = ink(kit, 'B'), brick = ink(kit, 'O'), lit = ink(kit, 'o'), shade = ink(kit, 'R');
    Image tile = makeImage(32, 32, mortar);
    for (int row = 0; row < 4; ++row) {
        const int offset = (row % 2) ? 8 : 0;
        for (int b = -1; b < 3; ++b) {
            const int x0 = b * 16 + offset, y0 = row * 8;
            for (int y = y0; y < y0 + 7; ++y)
                for (int x = x0; x < x0 + 15; ++x) {
                    if (x < 0 || x > 31)
                        continue;
                    uint32_t c = brick;
                    if (y == y0)
                        c = lit;
                    else if (y == y0 + 6 || x == x0 + 14)
                        c = shade;
                    putPixel(&tile, x, y, c);
                }
        }
    }
    return tile;
}

// Stone for stairs and walls: a bevelled grey block with two cracks.
Image stoneBlock(const ArtKit* kit)
{
    Image tile = bevelBlock(kit, ink(kit, 'g'), ink(kit, 'w'), ink(kit, 'G'));
    const uint32_t crack = ink(kit, 'G');
    const int cracks[][2] = {{8, 7}, {9, 8}, {9, 9}, {10, 10}, {11, 10}, {22, 18}, {22, 19}, {23, 20}, {24, 20}, {24, 21}};
    for (const auto& p : cracks)
        putPixel(&tile, p[0], p[1], crack);
    return tile;
}

// Ground: packed earth, bevelled so that stacked rows read as blocks.
Image groundBlock(const ArtKit* kit)
{
    Image tile = bevelBlock(kit, ink(kit, 'b'), ink(kit, 'o'), ink(kit, 'B'));
    const int pebbles[][2] = {{7, 8}, {20, 6}, {13, 16}, {25, 14}, {6, 22}, {18, 24}, {26, 25}};
    for (const auto& p : pebbles) {
        fillRect(&tile, p[0], p[1], 3, 2, ink(kit, 'B'));
        putPixel(&tile, p[0], p[1], ink(kit, 'O'));
    }
    return tile;
}

// The colour of column x of a cylinder w wide: dark rim, highlight left of
// centre, shade towards the right.
uint32_t pipeShade(const ArtKit* kit, int x, int w)
{
    if (x == 0 || x == w - 1)
        return ink(kit, 'k');
    const int pos = x * 16 / w;  // 0 .. 15 across
    static const char ramp[] = "CccwlcccccccCCCE";
    return ink(kit, ramp[pos]);
}

Image pipe(const ArtKit* kit, int height)
{
    Image img = makeImage(64, height, SKY);
    // Body: 52 wide, centred, under the rim.
    for (int y = 24; y < height; ++y)
        for (int x = 0; x < 52; ++x)
            putPixel(&img, 6 + x, y, pipeShade(kit, x, 52));
    // Rim: the full 64 width, 24 high, dark line under it.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 64; ++x)
            putPixel(&img, x, y, pipeShade(kit, x, 64));
    fillRect(&img, 0, 0, 64, 1, ink(kit, 'k'));
    fillRect(&img, 0, 23, 64, 1, ink(kit, 'k'));
    fillRect(&img, 1, 1, 62, 1, ink(kit, 'l'));
    fillRect(&img, 6, 24, 52, 2, ink(kit, 'E'));
    // Bolts on the rim.
    for (int x : {10, 52}) {
        fillRect(&img, x, 9, 3, 3, ink(kit, 'E'));
        putPixel(&img, x, 9, ink(kit, 'w'));
    }
    return img;
}

// A puffy cloud from overlapping circles, shaded underneath.
void cloud(const ArtKit* kit, Image* target, int x, int y, int width)
{
    Image layer = makeImage(target->width, target->height, SKY);
    Image* img = &layer;
    const int r = width / 6;
    const uint32_t body = ink(kit, 'v'), shade = ink(kit, 'u');
    fillEllipse(img, x + width / 2, y + r * 2, width / 2 - 1, r, shade);
    fillCircle(img, x + r + 1, y + r * 2 - 2, r, body);
    fillCircle(img, x + width / 2 - r / 2, y + r + 1, r + 2, body);
    fillCircle(img, x + width / 2 + r, y + r + 3, r, body);
    fillCircle(img, x + width - r - 2, y + r * 2 - 1, r - 1, body);
    fillRect(img, x + r + 1, y + r * 2 - 2, width - 2 * r - 3, 2, body);
    outlineAround(img, SKY, ink(kit, 'u'));
    drawImage(target, img, 0, 0, true, SKY);
}

// A keyed grid drawn onto a sky picture.
void sprite(const ArtKit* kit, Image* target, const char* name, int x, int y)
{
    const Image drawn = grid(kit, name, CLEAR);
    drawImage(target, &drawn, x, y, true, CLEAR);
}

// The static background: flat sky down to the ground line, and below it,
// seen only through the pits, a hazy valley far beneath the level with the
// rounded tops of a distant forest.
Image background(const ArtKit* kit)
{
    Image img = makeImage(640, 480, SKY);
    const int groundTop = 416;
    const uint32_t bands[] = {ink(kit, 'H'), ink(kit, 'h')};
    for (int y = groundTop; y < 480; ++y)  // haze in two bands, dithered where they meet
        for (int x = 0; x < 640; ++x) {
            const int depth = y - groundTop;
            const bool deeper = depth < 18 || (depth < 22 && (x + y) % 2 == 0);
            putPixel(&img, x, y, deeper ? bands[0] : bands[1]);
        }
    Image forest = makeImage(640, 480, SKY);
    for (int x = -8, i = 0; x < 660; x += 22, ++i) {
        const int r = 12 + (i * 7) % 6;
        fillCircle(&forest, x, 462 - (i * 5) % 7, r, ink(kit, 'f'));
    }
    fillRect(&forest, 0, 462, 640, 18, ink(kit, 'f'));
    for (int y = 470; y < 480; ++y)
        for (int x = (y % 2); x < 640; x += 2)
            putPixel(&forest, x, y, ink(kit, 'F'));
    for (int y = 0; y < groundTop; ++y)  // the trees stay below the ground line
        for (int x = 0; x < 640; ++x)
            putPixel(&forest, x, y, SKY);
    drawImage(&img, &forest, 0, 0, true, SKY);
    return img;
}

}  // namespace

void makeTiles(const ArtKit* kit, ArtSet* set)
{
    set->images["bmps/bg.bmp"] = background(kit);
    set->images["bmps/texture1.bmp"] = prizeBlock(kit);
    set->images["bmps/texture2.bmp"] = brickBlock(kit);
    set->images["bmps/texture3.bmp"] = stoneBlock(kit);
    set->images["bmps/texture4.bmp"] = groundBlock(kit);
    set->images["bmps/texture5.bmp"] = usedBlock(kit);
    set->images["bmps/pipe1.bmp"] = pipe(kit, 64);
    set->images["bmps/pipe2.bmp"] = pipe(kit, 96);
    set->images["bmps/pipe3.bmp"] = pipe(kit, 128);

    // The decorations repeat every 576 pixels over ground and pits alike, so
    // they hold only things of the sky, all in their top part: nothing comes
    // near the ground line at y 415. The rest of each picture is flat sky.
    Image item1 = makeImage(68, 351, SKY);  // drawn at y 65
    cloud(kit, &item1, 4, 26, 60);
    sprite(kit, &item1, "gull", 8, 4);
    sprite(kit, &item1, "gull", 28, 10);
    set->images["bmps/bgItem1.bmp"] = item1;

    Image item2 = makeImage(132, 401, SKY);  // drawn at y 15; the next group's first picture covers its last columns
    cloud(kit, &item2, 4, 10, 100);
    cloud(kit, &item2, 50, 70, 60);
    set->images["bmps/bgItem2.bmp"] = item2;

    Image item3 = makeImage(104, 401, SKY);  // drawn at y 15
    sprite(kit, &item3, "balloon", 40, 70);
    cloud(kit, &item3, 2, 40, 50);
    set->images["bmps/bgItem3.bmp"] = item3;

    // Spare decorations the game loads but does not lay out; the begin screen uses them.
    Image item4 = makeImage(68, 351, SKY);
    sprite(kit, &item4, "gull", 6, 20);
    sprite(kit, &item4, "gull", 26, 8);
    sprite(kit, &item4, "gull", 44, 18);
    set->images["bmps/bgItem4.bmp"] = item4;
    Image item5 = makeImage(132, 401, SKY);
    cloud(kit, &item5, 2, 20, 60);
    cloud(kit, &item5, 62, 60, 66);
    set->images["bmps/bgItem5.bmp"] = item5;
    Image item6 = makeImage(104, 401, SKY);
    cloud(kit, &item6, 6, 30, 90);
    set->images["bmps/bgItem6.bmp"] = item6;
}
