#include "catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "artSet.h"

// Sprites drawn with a colour key have the key as background; tiles, pipes
// and decorations are drawn opaque, so their background is the sky.
const CatalogueEntry CATALOGUE[] = {
    {"bmps/waitingHInt.bmp", 640, 480, 0},
    {"bmps/cursor2.bmp", 16, 20, 0x000000},
    {"bmps/begin.bmp", 640, 480, 0},
    {"bmps/bg.bmp", 640, 480, SKY},
    {"bmps/controllorYR.bmp", 64, 480, 0},
    {"bmps/texture1.bmp", 32, 32, SKY},
    {"bmps/texture2.bmp", 32, 32, SKY},
    {"bmps/texture3.bmp", 32, 32, SKY},
    {"bmps/texture4.bmp", 32, 32, SKY},
    {"bmps/texture5.bmp", 32, 32, SKY},
    {"bmps/pipe1.bmp", 64, 64, SKY},
    {"bmps/pipe2.bmp", 64, 96, SKY},
    {"bmps/pipe3.bmp", 64, 128, SKY},
    {"bmps/bgItem1.bmp", 68, 351, SKY},
    {"bmps/bgItem2.bmp", 132, 401, SKY},
    {"bmps/bgItem3.bmp", 104, 401, SKY},
    {"bmps/bgItem4.bmp", 68, 351, SKY},
    {"bmps/bgItem5.bmp", 132, 401, SKY},
    {"bmps/bgItem6.bmp", 104, 401, SKY},
    {"bmps/endScreen.bmp", 264, 157, 0},
    {"bmps/passScreen.bmp", 264, 157, 0},
    {"bmps/getMap.bmp", 264, 160, 0},
    {"bmps/pebo1.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo2.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo3.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo4.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo5.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo6.bmp", 30, 34, 0x4070E0},
    {"bmps/pebo7.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo8.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo9.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo10.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo11.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo12.bmp", 30, 64, 0x5080FE},
    {"bmps/pebo13.bmp", 30, 34, 0x5080FF},
    {"bmps/spritA1.bmp", 36, 32, 0x5080FF},
    {"bmps/spritA2.bmp", 36, 32, 0x5080FF},
    {"bmps/spritA3.bmp", 36, 10, 0x5080FF},
    {"bmps/spritA4.bmp", 36, 32, 0x5080FF},
    {"bmps/spritB1.bmp", 36, 50, 0x5080FF},
    {"bmps/spritB2.bmp", 36, 50, 0x5080FF},
    {"bmps/spritB3.bmp", 36, 50, 0x5080FF},
    {"bmps/spritB4.bmp", 36, 50, 0x5080FF},
    {"bmps/spritB5.bmp", 32, 28, 0x5080FF},
    {"bmps/spritC1.bmp", 36, 50, 0x5080FF},
    {"bmps/spritC2.bmp", 36, 50, 0x5080FF},
    {"bmps/spritC3.bmp", 36, 50, 0x5080FF},
    {"bmps/spritD1.bmp", 36, 50, 0x5080FF},
    {"bmps/spritD2.bmp", 36, 50, 0x5080FF},
    {"bmps/spritD3.bmp", 36, 50, 0x5080FF},
    {"bmps/spritD4.bmp", 36, 50, 0x5080FF},
    {"bmps/spritD5.bmp", 36, 50, 0x5080FF},
    {"bmps/spritE.bmp", 120, 13, 0x888888},
    {"bmps/popA.bmp", 32, 31, 0x5080FE},
    {"bmps/popB.bmp", 32, 31, 0x5080FE},
    {"bmps/shield1.bmp", 16, 16, 0xFE8050},
    {"bmps/show1.bmp", 16, 16, 0xFE8050},
    {"bmps/show2.bmp", 16, 32, 0xFE8050},
    {"bmps/show3.bmp", 16, 32, 0xFE8050},
    {"bmps/getNewVersion.bmp", 264, 160, 0},
    {"bmps/gloab.bmp", 52, 350, 0x5080FF},
    {"bmps/brinkoIcon.bmp", 32, 32, 0x000000},
};

const int CATALOGUE_SIZE = static_cast<int>(sizeof CATALOGUE / sizeof CATALOGUE[0]);

uint32_t catalogueBackground(const char* file)
{
    for (int i = 0; i < CATALOGUE_SIZE; ++i)
        if (std::strcmp(CATALOGUE[i].file, file) == 0)
            return CATALOGUE[i].background;
    std::fprintf(stderr, "artgen: %s is not in the catalogue\n", file);
    std::exit(1);
}
