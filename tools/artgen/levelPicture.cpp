#include "levelPicture.h"

#include <cstdlib>
#include <sstream>

#include "catalogue.h"
#include "imageFiles.h"
#include "regularFile.h"

namespace {

constexpr int ROWS = 15, COLUMNS = 181, TILE = 32;

void put(Image* picture, const ArtSet* set, const std::string& file, int x, int y, bool keyed)
{
    const uint32_t key = catalogueBackground(file.c_str());
    drawImage(picture, madeImage(set, file), x, y, keyed, key);
}

// The picture and the 32 x 32 piece of it that a tile character shows.
bool tilePiece(char ch, std::string* file, int* pieceX, int* pieceY)
{
    static const char* const blockFiles[] = {"texture1", "texture2", "texture3", "texture4", "texture5",
                                             "texture1", "texture2", "texture1", "texture2"};
    *pieceX = *pieceY = 0;
    if (ch >= '1' && ch <= '9') {
        *file = std::string("bmps/") + blockFiles[ch - '1'] + ".bmp";
        return true;
    }
    int k = -1;
    if (ch >= 'a' && ch <= 'd') {
        *file = "bmps/pipe1.bmp";
        k = ch - 'a';
    } else if (ch >= 'e' && ch <= 'j') {
        *file = "bmps/pipe2.bmp";
        k = ch - 'e';
    } else if (ch >= 'k' && ch <= 'r') {
        *file = "bmps/pipe3.bmp";
        k = ch - 'k';
    }
    *pieceX = (k % 2) * TILE;
    *pieceY = (k / 2) * TILE;
    return k >= 0;
}

// Decorations: four a group, one group every 576 pixels, at fixed heights.
void drawDecorations(Image* picture, const ArtSet* set)
{
    const struct {
        const char* file;
        int x, y;
    } group[] = {{"bmps/bgItem1.bmp", 50, 65}, {"bmps/bgItem3.bmp", 200, 15}, {"bmps/bgItem1.bmp", 350, 65},
                 {"bmps/bgItem2.bmp", 500, 15}};
    for (int i = 0; i <= 10; ++i)
        for (const auto& d : group)
            put(picture, set, d.file, 576 * i + d.x, d.y, false);
}

// Objects "kind,x,y,%" after the caption's "#count*"; ignores what does not
// parse or lies off the picture.
void drawObjects(Image* picture, const ArtSet* set, const std::string& text)
{
    static const char* const sprites[] = {"bmps/spritA1.bmp", "bmps/spritB1.bmp", "bmps/spritC1.bmp",
                                          "bmps/spritD1.bmp", "bmps/spritE.bmp"};
    const size_t star = text.find('*');
    if (star == std::string::npos)
        return;
    std::istringstream entries(text.substr(star + 1));
    std::string entry;
    while (std::getline(entries, entry, '%')) {
        int kind = -1, x = 0, y = 0;
        char comma1 = 0, comma2 = 0;
        std::istringstream fields(entry);
        const bool parsed = fields >> kind >> comma1 >> x >> comma2 >> y && comma1 == ',' && comma2 == ',';
        const bool onPicture = x > -LEVEL_PICTURE_WIDTH && x < LEVEL_PICTURE_WIDTH && y > -LEVEL_PICTURE_HEIGHT &&
                               y < LEVEL_PICTURE_HEIGHT;  // far-off places would overflow the pixel sums
        if (parsed && onPicture && kind >= 0 && kind <= 4)
            put(picture, set, sprites[kind], x, y, true);
    }
}

}  // namespace

std::vector<std::string> levelPictureFiles()
{
    return {"bmps/bg.bmp", "bmps/bgItem1.bmp", "bmps/bgItem2.bmp", "bmps/bgItem3.bmp", "bmps/texture1.bmp",
            "bmps/texture2.bmp", "bmps/texture3.bmp", "bmps/texture4.bmp", "bmps/texture5.bmp", "bmps/pipe1.bmp",
            "bmps/pipe2.bmp", "bmps/pipe3.bmp", "bmps/gloab.bmp", "bmps/spritA1.bmp", "bmps/spritB1.bmp",
            "bmps/spritC1.bmp", "bmps/spritD1.bmp", "bmps/spritE.bmp", "bmps/pebo1.bmp"};
}

int loadLevelPictureSet(const std::string& programDir, ArtSet* set, std::string* missing)
{
    for (const std::string& file : levelPictureFiles()) {
        if (readBmp(programDir + "/" + file, &set->images[file]) != 0) {
            *missing = file;
            return -1;
        }
    }
    return 0;
}

int drawLevelPicture(const ArtSet* set, const std::string& levelPath, Image* picture, std::string* error)
{
    constexpr size_t LEVEL_LIMIT = 1 << 20;  // the game's own limit
    std::string text;
    if (readRegularFile(levelPath.c_str(), LEVEL_LIMIT, &text) != 0 || text.size() > LEVEL_LIMIT) {
        *error = "cannot read " + levelPath + " (a regular file of at most 1 MB)";
        return -1;
    }
    if (drawLevelText(set, text, picture) != 0) {
        *error = levelPath + ": the tile grid is short";
        return -1;
    }
    return 0;
}

int drawLevelText(const ArtSet* set, std::string text, Image* picture)
{
    if (!text.empty() && text[0] == 'a')
        text.erase(0, 1);
    if (text.size() < static_cast<size_t>(ROWS * COLUMNS))
        return -1;
    *picture = makeImage(LEVEL_PICTURE_WIDTH, LEVEL_PICTURE_HEIGHT, SKY);
    const Image* background = madeImage(set, "bmps/bg.bmp");
    const Image field = cropped(background, 0, 0, 576, LEVEL_PICTURE_HEIGHT);  // the panel covers the rest
    for (int x = 0; x < LEVEL_PICTURE_WIDTH; x += field.width)
        drawImage(picture, &field, x, 0);
    drawDecorations(picture, set);
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            std::string tileFile;
            int pieceX = 0, pieceY = 0;
            if (!tilePiece(text[static_cast<size_t>(r) * COLUMNS + c], &tileFile, &pieceX, &pieceY))
                continue;
            const Image piece = cropped(madeImage(set, tileFile), pieceX, pieceY, TILE, TILE);
            drawImage(picture, &piece, c * TILE, r * TILE);
        }
    put(picture, set, "bmps/gloab.bmp", LEVEL_PICTURE_WIDTH - 1 - 140, 66, true);
    drawObjects(picture, set, text.substr(static_cast<size_t>(ROWS) * COLUMNS));
    put(picture, set, "bmps/pebo1.bmp", 90, 415 - 34 + 1, true);
    return 0;
}
