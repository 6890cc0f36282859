// The screens, panels, icons and the launcher's picture, drawn from shapes,
// the tiles and sprites made before, the block letters and the glyphs, with
// the words in the kit's language. Buttons are painted exactly over the game's click rectangles and
// the side panel's wells under its numbers, as the screen layout places them.
#include <string>

#include "artSet.h"
#include "catalogue.h"
#include "screenLayout.h"

namespace {

// Draws a picture made before, leaving out its background colour.
void place(Image* dst, const ArtSet* set, const char* file, int x, int y, int scale = 1)
{
    drawScaled(dst, madeImage(set, file), x, y, scale, true, catalogueBackground(file));
}

// A raised button filling its rectangle, its label centred in dark ink.
void button(const ArtKit* kit, Image* img, ScreenButtonId id)
{
    const ScreenRect b = SCREEN_BUTTONS[id].rect;
    const std::string label = wordsIn(kit, SCREEN_BUTTONS[id].label);
    const int w = b.right - b.left + 1, h = b.bottom - b.top + 1;
    fillRect(img, b.left, b.top, w, h, ink(kit, 'k'));
    fillRect(img, b.left + 1, b.top + 1, w - 2, h - 2, ink(kit, 'O'));
    fillRect(img, b.left + 1, b.top + 1, w - 3, h - 4, ink(kit, 'y'));
    fillRect(img, b.left + 2, b.top + 2, w - 5, 2, ink(kit, 'w'));
    fillRect(img, b.left + 2, b.top + 2, 2, h - 6, ink(kit, 'w'));
    for (int corner = 0; corner < 4; ++corner)  // rounded corners
        putPixel(img, corner % 2 ? b.right : b.left, corner / 2 ? b.bottom : b.top, pixelAt(img, b.left - 1, b.top - 1));
    const int tx = b.left + (w - wordsWidth(&kit->glyphs, label)) / 2, ty = b.top + (h - 2 - CJK_CELL) / 2;
    drawWords(img, &kit->glyphs, label, tx, ty, 1, ink(kit, 'B'));
}

// A dark rounded panel with a light rim.
void panel(const ArtKit* kit, Image* img, int x, int y, int w, int h)
{
    fillRect(img, x, y, w, h, ink(kit, 'k'));
    fillRect(img, x + 1, y + 1, w - 2, h - 2, ink(kit, 'T'));
    fillRect(img, x + 3, y + 3, w - 6, h - 6, ink(kit, 'n'));
}

void title(const ArtKit* kit, Image* img, int centreX, int y, int scale)
{
    // Yellow letters over an orange drop, ringed in dark ink one letter-pixel wide.
    const int x = centreX - latinWidth(&kit->book, "Brinko") * scale / 2;
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            drawLatin(img, &kit->book, "Brinko", x + dx * scale, y + dy * scale, scale, ink(kit, 'k'));
    drawLatin(img, &kit->book, "Brinko", x, y + scale, scale, ink(kit, 'O'));
    drawLatin(img, &kit->book, "Brinko", x, y, scale, ink(kit, 'y'));
}

// Words given in Chinese, in the kit's language; returns their right edge.
int centredText(const ArtKit* kit, Image* img, const std::string& chinese, int centreX, int y, int scale, char colour)
{
    const std::string text = wordsIn(kit, chinese);
    const int left = centreX - wordsWidth(&kit->glyphs, text) * scale / 2;
    drawWordsShadowed(img, &kit->glyphs, text, left, y, scale, ink(kit, colour), ink(kit, 'k'));
    return left + wordsWidth(&kit->glyphs, text) * scale;
}

// A strip of ground blocks along the bottom of a picture.
void groundStrip(Image* img, const ArtSet* set, int top)
{
    for (int x = 0; x < img->width; x += 32)
        place(img, set, "bmps/texture4.bmp", x, top);
}

Image beginScreen(const ArtKit* kit, const ArtSet* set)
{
    Image img = makeImage(640, 480, SKY);
    place(&img, set, "bmps/bgItem5.bmp", 20, 20);
    place(&img, set, "bmps/bgItem3.bmp", 500, 40);
    place(&img, set, "bmps/bgItem2.bmp", 430, 47);
    place(&img, set, "bmps/bgItem4.bmp", 40, 97);
    groundStrip(&img, set, 448);
    // A little stage on the left: blocks, the hero and a coin; a foe on the right.
    for (int i = 0; i < 3; ++i)
        place(&img, set, i == 1 ? "bmps/texture1.bmp" : "bmps/texture2.bmp", 48 + 32 * i, 300);
    place(&img, set, "bmps/show2.bmp", 104, 258);
    place(&img, set, "bmps/pebo1.bmp", 120, 384, 2);
    place(&img, set, "bmps/pipe1.bmp", 560, 384);
    place(&img, set, "bmps/spritA1.bmp", 470, 416);
    place(&img, set, "bmps/spritC1.bmp", 520, 200);
    place(&img, set, "bmps/popA.bmp", 180, 220);
    for (int i = 0; i < 5; ++i)  // a row of coins in the gap between the button groups
        place(&img, set, "bmps/show2.bmp", 277 + 20 * i, 290);
    title(kit, &img, 320, 26, 6);
    for (ScreenButtonId id : {BUTTON_START, BUTTON_SCENE_LIST, BUTTON_MAKE_SCENE, BUTTON_SCENE_LIST2, BUTTON_QUIT})
        button(kit, &img, id);
    return img;
}

Image waitingScreen(const ArtKit* kit, const ArtSet* set)
{
    Image img = makeImage(640, 480, ink(kit, 'N'));
    title(kit, &img, 320, 120, 8);
    place(&img, set, "bmps/pebo2.bmp", 275, 230, 3);
    for (int i = 0; i < 3; ++i)
        place(&img, set, "bmps/show2.bmp", 380 + 30 * i, 290);
    const int textEnd = centredText(kit, &img, "正在载入", 320, 360, 2, 'w');
    for (int i = 0; i < 3; ++i)  // the dots follow the words
        fillRect(&img, textEnd + 4 + 10 * i, 384, 4, 4, ink(kit, 'w'));
    return img;
}

Image controlPanel(const ArtKit* kit, const ArtSet* set)
{
    Image img = makeImage(64, 480, ink(kit, 't'));
    frameRect(&img, 0, 0, 64, 480, 1, ink(kit, 'k'));
    fillRect(&img, 1, 1, 2, 478, ink(kit, 'T'));
    // Emblem: the title in small letters and the hero's tangerine.
    drawLatin(&img, &kit->book, "Brinko", 12, 15, 1, ink(kit, 'k'));
    drawLatin(&img, &kit->book, "Brinko", 11, 14, 1, ink(kit, 'y'));
    place(&img, set, "bmps/popA.bmp", 16, 40);
    for (int i = 0; i < 3; ++i)
        place(&img, set, "bmps/show2.bmp", 8 + 16 * i, 82);
    button(kit, &img, BUTTON_UPPER_EXIT);
    // Labels with dark wells for the white numbers.
    const char* labels[3] = {"生命", "子弹", "关卡"};
    for (int i = 0; i < 3; ++i) {
        const int y = SIDE_PANEL_VALUE_Y[i];
        fillRect(&img, 3, y - 5, 59, 28, ink(kit, 'n'));
        fillRect(&img, SIDE_PANEL_VALUE_X - 4, y - 3, 64 - SIDE_PANEL_VALUE_X + 2, 24, ink(kit, 'N'));
        // Centred between the rim and the well (its shadow takes a column).
        const std::string label = wordsIn(kit, labels[i]);
        const int left = 3, right = SIDE_PANEL_VALUE_X - 4;
        const int x = left + (right - left - wordsWidth(&kit->glyphs, label)) / 2;
        drawWordsShadowed(&img, &kit->glyphs, label, x, y + 1, 1, ink(kit, 'y'), ink(kit, 'k'));
    }
    // The caption's strip runs to the panel's right edge.
    fillRect(&img, 1, SIDE_PANEL_CAPTION_Y - 4, 63, 24, ink(kit, 'N'));
    fillRect(&img, 1, SIDE_PANEL_CAPTION_Y - 6, 63, 2, ink(kit, 'y'));
    button(kit, &img, BUTTON_LOWER_EXIT);
    // Foot: a bit of ground with a sprout.
    for (int y = 448; y < 480; y += 32)
        for (int x = 1; x < 63; x += 32)
            place(&img, set, "bmps/texture4.bmp", x, y);
    place(&img, set, "bmps/texture1.bmp", 16, 400);
    return img;
}

Image slidingScreen(const ArtKit* kit, const ArtSet* set, bool passed)
{
    Image img = makeImage(264, 157, 0);
    panel(kit, &img, 0, 0, 264, 157);
    if (passed) {
        centredText(kit, &img, "恭喜过关", 132, 24, 2, 'y');
        place(&img, set, "bmps/pebo2.bmp", 40, 78, 2);
        place(&img, set, "bmps/gloab.bmp", 200, 70);
        for (int i = 0; i < 4; ++i)
            place(&img, set, "bmps/show2.bmp", 108 + 20 * i, 96);
    } else {
        centredText(kit, &img, "游戏结束", 132, 24, 2, 'r');
        place(&img, set, "bmps/pebo13.bmp", 117, 80, 2);
        place(&img, set, "bmps/spritA1.bmp", 30, 112);
        place(&img, set, "bmps/spritD1.bmp", 200, 94);
    }
    // Repaint the rim over anything that reached it.
    frameRect(&img, 0, 0, 264, 157, 1, ink(kit, 'k'));
    frameRect(&img, 1, 1, 262, 155, 2, ink(kit, 'T'));
    return img;
}

Image prompt(const ArtKit* kit, const std::string& line1, const std::string& line2, ScreenButtonId b)
{
    Image img = makeImage(264, 160, 0);
    panel(kit, &img, 0, 0, 264, 160);
    centredText(kit, &img, line1, 132, 30, 1, 'w');
    centredText(kit, &img, line2, 132, 60, 1, 'g');
    button(kit, &img, b);
    return img;
}

Image programIcon(const ArtKit* kit, const ArtSet* set)
{
    // The hero's head, six times over, on a rounded navy square; the black
    // around the square is written as transparent.
    Image img = makeImage(128, 128, 0x000000);
    const uint32_t rim = ink(kit, 'T'), face = ink(kit, 'n');
    for (int inset = 0; inset < 2; ++inset) {
        const uint32_t c = inset ? face : rim;
        const int lo = 16 + inset * 2, hi = 111 - inset * 2, r = 16 - inset * 2;
        fillRect(&img, lo - r + 0, lo, 128 - 2 * (lo - r), hi - lo + 1, c);
        fillRect(&img, lo, lo - r, hi - lo + 1, 128 - 2 * (lo - r), c);
        for (int cy : {lo, hi})
            for (int cx : {lo, hi})
                fillCircle(&img, cx, cy, r, c);
    }
    const Image head = cropped(madeImage(set, "bmps/pebo1.bmp"), 6, 2, 18, 17);
    drawScaled(&img, &head, 10, 12, 6, true, catalogueBackground("bmps/pebo1.bmp"));
    return img;
}

Image launcherPicture(const ArtKit* kit, const ArtSet* set)
{
    // A small scene under the title: the hero beside a row of blocks and a
    // foe walking up.
    Image img = makeImage(180, 150, SKY);
    place(&img, set, "bmps/bgItem1.bmp", 118, -24);
    groundStrip(&img, set, 118);
    place(&img, set, "bmps/texture2.bmp", 84, 48);
    place(&img, set, "bmps/texture1.bmp", 116, 48);
    place(&img, set, "bmps/texture2.bmp", 148, 48);
    place(&img, set, "bmps/pebo2.bmp", 8, 50, 2);
    place(&img, set, "bmps/spritA1.bmp", 132, 86);
    title(kit, &img, 90, 8, 3);
    return img;
}

}  // namespace

void makeScreens(const ArtKit* kit, ArtSet* set)
{
    set->images["bmps/begin.bmp"] = beginScreen(kit, set);
    set->images["bmps/waitingHInt.bmp"] = waitingScreen(kit, set);
    set->images["bmps/controllorYR.bmp"] = controlPanel(kit, set);
    set->images["bmps/endScreen.bmp"] = slidingScreen(kit, set, false);
    set->images["bmps/passScreen.bmp"] = slidingScreen(kit, set, true);
    set->images["bmps/getMap.bmp"] = prompt(kit, "关卡文件无法读取", "请下载新的关卡", BUTTON_GET_LEVELS);
    set->images["bmps/getNewVersion.bmp"] = prompt(kit, "需要新版本的游戏", "请下载新版本", BUTTON_NEW_VERSION);
    set->images["bmps/brinkoIcon.bmp"] = cropped(madeImage(set, "bmps/popA.bmp"), 0, 0, 32, 32);
    recolour(&set->images["bmps/brinkoIcon.bmp"], catalogueBackground("bmps/popA.bmp"), 0x000000);
    set->images["brinko.png"] = programIcon(kit, set);
    set->images["launcherPicture.bmp"] = launcherPicture(kit, set);
}
