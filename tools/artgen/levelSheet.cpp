// levelsheet: every level drawn whole, scaled down, one under the other, for
// review (is each level varied, does anything float over a pit?), and each
// level at full size as FULL_DIR/NAME.png, to look along it as the game shows it.
//   levelsheet ART_DIR GLYPH_SHEET OUT.png FULL_DIR LEVEL.peboMap...
// Each strip is headed by as many coins as the level's place in the list.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "artSet.h"
#include "imageFiles.h"
#include "levelPicture.h"

namespace {

constexpr int SHRINK = 4;
constexpr int GAP = 8;
constexpr int COIN_COLUMNS = 4;
constexpr int MARGIN = COIN_COLUMNS * 18 + GAP;
constexpr uint32_t SHEET_GROUND = 0x303040;

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: levelsheet ART_DIR GLYPH_SHEET OUT.png FULL_DIR LEVEL.peboMap...\n");
        return 2;
    }
    static ArtKit kit;
    if (loadKit(argv[1], argv[2], &kit) != 0)
        return 1;
    static ArtSet set;
    makeAllPictures(&kit, &set);

    constexpr int FIRST_LEVEL = 5;
    const int levels = argc - FIRST_LEVEL;
    const std::string fullDir = argv[4];
    std::error_code ignored;
    std::filesystem::create_directories(fullDir, ignored);
    const int stripHeight = LEVEL_PICTURE_HEIGHT / SHRINK;
    Image sheet = makeImage(MARGIN + LEVEL_PICTURE_WIDTH / SHRINK + GAP, GAP + levels * (stripHeight + GAP),
                            SHEET_GROUND);
    const Image* coin = madeImage(&set, "bmps/show2.bmp");
    for (int i = 0; i < levels; ++i) {
        Image level;
        std::string error;
        const std::filesystem::path levelPath = argv[FIRST_LEVEL + i];
        if (drawLevelPicture(&set, levelPath.string(), &level, &error) != 0) {
            std::fprintf(stderr, "levelsheet: %s\n", error.c_str());
            return 1;
        }
        const std::string full = fullDir + "/" + levelPath.stem().string() + ".png";
        if (writePng(full, &level) != 0) {
            std::fprintf(stderr, "levelsheet: cannot write %s\n", full.c_str());
            return 1;
        }
        const int top = GAP + i * (stripHeight + GAP);
        const Image strip = shrunk(&level, SHRINK);
        drawImage(&sheet, &strip, MARGIN, top);
        for (int n = 0; n <= i; ++n)
            drawImage(&sheet, coin, GAP + (n % COIN_COLUMNS) * 18, top + (n / COIN_COLUMNS) * 36, true, 0xFE8050);
    }
    if (writePng(argv[3], &sheet) != 0) {
        std::fprintf(stderr, "levelsheet: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
