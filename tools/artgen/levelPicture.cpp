/*
 * Paints a level as one picture in layers, each over the one before, so the order of calls in
 * drawLevel decides what hides what. A level file goes from drawLevelPicture through
 * drawLevelText, which parses it, to drawLevel. Pictures are taken from the ArtSet by file name,
 * so the set must be filled first, and a picture added to the drawing needs its name in
 * levelPictureFiles too, or loadLevelPictureSet will not read it.
 */
#include "levelPicture.h"

#include "catalogue.h"
#include "enemyKinds.h"
#include "imageFiles.h"
#include "levelFile.h"
#include "pictureList.h"
#include "tileTable.h"

namespace {

void put(Image* picture, const ArtSet* set, const std::string& file, int x, int y, bool keyed)
{
    const uint32_t key = catalogueBackground(file.c_str());
    drawImage(picture, madeImage(set, file), x, y, keyed, key);
}

// The picture file that the game loads into a slot.
std::string slotFile(int slot)
{
    for (const Picture& picture : PICTURES)
        if (picture.slot == slot)
            return picture.file;
    return std::string();
}

// Decorations: four a group, one group every 576 pixels, at fixed heights.
void drawDecorations(Image* picture, const ArtSet* set)
{
    const struct {
        const char* file;
        int x, y;
    } group[] = {{"bmps/bgItem1.bmp", 50, 65}, {"bmps/bgItem3.bmp", 200, 15}, {"bmps/bgItem1.bmp", 350, 65},
                 {"bmps/bgItem2.bmp", 500, 15}};
    // 576 is also the width of the background strip in drawLevel, so each group lies at the same
    // place on its copy. What passes the right edge is clipped.
    for (int i = 0; i <= 10; ++i)
        for (const auto& d : group)
            put(picture, set, d.file, 576 * i + d.x, d.y, false);
}

// Each tile as the tile table draws it: its picture, or its piece of a pipe.
void drawTiles(Image* picture, const ArtSet* set, const LevelFile& level)
{
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            const TileKind* tile = tileKind(tileCodeOf(level.tiles[r][c]));
            if (!tile)
                continue;
            // Pieces are numbered two to a row: piece 3 is the right one of the second row. A
            // negative piece takes the top left square, like piece 0.
            const int piece = tile->piece < 0 ? 0 : tile->piece;
            const Image cut = cropped(madeImage(set, slotFile(tile->slot)), (piece % 2) * TILE_SIZE, (piece / 2) * TILE_SIZE, TILE_SIZE, TILE_SIZE);
            drawImage(picture, &cut, c * TILE_SIZE, r * TILE_SIZE);
        }
}

// The objects the game places, in the first picture of their kind; those of
// unknown kinds or off the picture draw nothing.
void drawObjects(Image* picture, const ArtSet* set, const LevelFile& level)
{
    for (const LevelObject& o : level.objects) {
        const EnemyKindRow* kind = objectKindRow(o.kind);
        // Places a little left of or above the picture pass, so an object partly in view still
        // shows its visible part.
        const bool onPicture = o.x > -LEVEL_PICTURE_WIDTH && o.x < LEVEL_PICTURE_WIDTH && o.y > -LEVEL_PICTURE_HEIGHT &&
                               o.y < LEVEL_PICTURE_HEIGHT;  // far-off places would overflow the pixel sums
        if (kind && onPicture)
            put(picture, set, slotFile(kind->frameSlot[0]), o.x, o.y, true);
    }
}

}  // namespace

std::vector<std::string> levelPictureFiles()
{
    std::vector<std::string> files = {"bmps/bg.bmp", "bmps/bgItem1.bmp", "bmps/bgItem2.bmp", "bmps/bgItem3.bmp",
                                      "bmps/texture1.bmp", "bmps/texture2.bmp", "bmps/texture3.bmp",
                                      "bmps/texture4.bmp", "bmps/texture5.bmp", "bmps/pipe1.bmp", "bmps/pipe2.bmp",
                                      "bmps/pipe3.bmp", "bmps/gloab.bmp"};
    // Each object kind is drawn in its first frame's picture.
    for (int k = 0; k < ENEMY_KIND_COUNT; ++k)
        files.push_back(slotFile(enemyKindRows()[k].frameSlot[0]));
    files.push_back("bmps/pebo1.bmp");
    return files;
}

int loadLevelPictureSet(const std::string& programDir, ArtSet* set, std::string* missing)
{
    for (const std::string& file : levelPictureFiles()) {
        // The key is the name without the program folder, as the drawing asks for it. A failure
        // stops at once and leaves the set part filled, so it must not be drawn from.
        if (readBmp(programDir + "/" + file, &set->images[file]) != 0) {
            *missing = file;
            return -1;
        }
    }
    return 0;
}

int drawLevelPicture(const ArtSet* set, const std::string& levelPath, Image* picture, std::string* error)
{
    std::string text;
    if (readLevelFile(levelPath, &text) != 0) {
        *error = "cannot read " + levelPath + " (missing, unreadable, or not a regular file)";
        return -1;
    }
    if (drawLevelText(set, text, picture) != 0) {
        *error = levelPath + " is not a level file";
        return -1;
    }
    return 0;
}

int drawLevelText(const ArtSet* set, const std::string& text, Image* picture)
{
    LevelFile level;
    // Parsed before anything is drawn, so a refused text leaves *picture as it was.
    if (readLevelText(text, &level) != LEVEL_LOADED)
        return -1;
    drawLevel(set, level, picture);
    return 0;
}

void drawLevel(const ArtSet* set, const LevelFile& level, Image* picture)
{
    *picture = makeImage(LEVEL_PICTURE_WIDTH, LEVEL_PICTURE_HEIGHT, SKY);
    const Image* background = madeImage(set, "bmps/bg.bmp");
    const Image field = cropped(background, 0, 0, 576, LEVEL_PICTURE_HEIGHT);  // the panel covers the rest
    // cropped returns the width asked for, so the step is 576 and cannot be 0.
    for (int x = 0; x < LEVEL_PICTURE_WIDTH; x += field.width)
        drawImage(picture, &field, x, 0);
    drawDecorations(picture, set);
    drawTiles(picture, set, level);
    put(picture, set, "bmps/gloab.bmp", LEVEL_PICTURE_WIDTH - 1 - 140, 66, true);
    drawObjects(picture, set, level);
    // Drawn last, with its top at row 382, so the hero covers any object at the start.
    put(picture, set, "bmps/pebo1.bmp", 90, 415 - 34 + 1, true);
}
