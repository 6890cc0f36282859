// artgen: makes every picture of the game from the sources in assets/art.
//   artgen ART_DIR GLYPH_SHEET DIST_DIR WORK_DIR CONTACT_SHEET
// writes DIST_DIR/bmps/*.bmp, the English pictures with words in
// DIST_DIR/bmps/en/, DIST_DIR/brinko.png, WORK_DIR/launcherPicture.bmp (the
// build turns it into a JPEG) and the review sheet CONTACT_SHEET (PNG).
// The output depends only on the inputs: no time, no randomness.
#include <cstdio>
#include <filesystem>
#include <string>

#include "artSet.h"
#include "catalogue.h"
#include "contactSheet.h"
#include "imageFiles.h"
#include "pictureSet.h"

// A palette colour that equals a colour key, also once a 16-bit display has
// cut it to 5-6-5 bits, would turn transparent in some sprite.
static int checkPaletteAgainstKeys(const Palette* palette)
{
    auto to565 = [](uint32_t c) { return (c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 | (c >> 3 & 0x1F); };
    for (int ch = 0; ch < 128; ++ch) {
        if (!palette->defined[ch])
            continue;
        for (int i = 0; i < CATALOGUE_SIZE; ++i)
            if (to565(palette->colour[ch]) == to565(CATALOGUE[i].background)) {
                std::fprintf(stderr, "artgen: palette colour '%c' looks like the key of %s\n", ch, CATALOGUE[i].file);
                return -1;
            }
    }
    return 0;
}

static int writeAll(const ArtSet* set, const std::string& distDir, const std::string& workDir)
{
    for (int i = 0; i < CATALOGUE_SIZE; ++i) {
        const CatalogueEntry& entry = CATALOGUE[i];
        const Image* image = madeImage(set, entry.file);
        if (image->width != entry.width || image->height != entry.height) {
            std::fprintf(stderr, "artgen: %s is %dx%d, the game expects %dx%d\n", entry.file, image->width,
                         image->height, entry.width, entry.height);
            return -1;
        }
        if (writeBmp(distDir + "/" + entry.file, image) != 0) {
            std::fprintf(stderr, "artgen: cannot write %s/%s\n", distDir.c_str(), entry.file);
            return -1;
        }
    }
    if (writePng(distDir + "/brinko.png", madeImage(set, "brinko.png"), true, 0x000000) != 0 ||
        writeBmp(workDir + "/launcherPicture.bmp", madeImage(set, "launcherPicture.bmp")) != 0) {
        std::fprintf(stderr, "artgen: cannot write the program icon or the launcher picture\n");
        return -1;
    }
    return 0;
}

// The English set: the screens drawn again with English words. A picture
// that comes out different must be one the game loads from the English
// folder, and one of those must come out different, or the game would show
// Chinese words to an English reader.
static int writeEnglish(ArtKit* kit, const ArtSet* chinese, const std::string& distDir)
{
    ArtSet english = *chinese;
    kit->language = LANGUAGE_ENGLISH;
    makeScreens(kit, &english);
    kit->language = LANGUAGE_CHINESE;
    for (int i = 0; i < CATALOGUE_SIZE; ++i) {
        const char* file = CATALOGUE[i].file;
        const Image* image = madeImage(&english, file);
        const bool same = image->pixels == madeImage(chinese, file)->pixels;
        if (same == carriesWords(file)) {
            std::fprintf(stderr, "artgen: %s %s words, but %s\n", file, same ? "is listed with" : "has",
                         same ? "its English is the same picture" : "pictureSet.h does not list it");
            return -1;
        }
        const std::string englishFile = pictureFileIn(file, LANGUAGE_ENGLISH);
        if (!same && writeBmp(distDir + "/" + englishFile, image) != 0) {
            std::fprintf(stderr, "artgen: cannot write %s/%s\n", distDir.c_str(), englishFile.c_str());
            return -1;
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: artgen ART_DIR GLYPH_SHEET DIST_DIR WORK_DIR CONTACT_SHEET\n");
        return 2;
    }
    const std::string artDir = argv[1], glyphSheet = argv[2], distDir = argv[3], workDir = argv[4];
    static ArtKit kit;
    if (loadKit(artDir, glyphSheet, &kit) != 0 || checkPaletteAgainstKeys(&kit.palette) != 0)
        return 1;
    std::error_code ignored;
    std::filesystem::create_directories(distDir + "/" + ENGLISH_PICTURE_FOLDER, ignored);
    std::filesystem::create_directories(workDir, ignored);

    static ArtSet set;
    makeAllPictures(&kit, &set);
    if (writeAll(&set, distDir, workDir) != 0 || writeEnglish(&kit, &set, distDir) != 0)
        return 1;
    const Image sheet = makeContactSheet(&set);
    if (writePng(argv[5], &sheet) != 0) {
        std::fprintf(stderr, "artgen: cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
