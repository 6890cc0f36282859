#include "pictures.h"

#include "catalogue.h"

namespace {

constexpr int OPAQUE = -1;

// The files the editor shows, by the game's slot, with the colour key the
// game gives the pictures it draws keyed.
struct PictureFile {
    int slot;
    const char* file;
    int colourKey; // 0x00RRGGBB, or OPAQUE
};

const PictureFile PICTURE_FILES[] = {
    {SLOT_BACKGROUND, "bg.bmp", OPAQUE},
    {SLOT_TEXTURE_FIRST, "texture1.bmp", OPAQUE},
    {SLOT_TEXTURE_FIRST + 1, "texture2.bmp", OPAQUE},
    {SLOT_TEXTURE_FIRST + 2, "texture3.bmp", OPAQUE},
    {SLOT_TEXTURE_FIRST + 3, "texture4.bmp", OPAQUE},
    {SLOT_TEXTURE_FIRST + 4, "texture5.bmp", OPAQUE},
    {SLOT_PIPE_FIRST, "pipe1.bmp", OPAQUE},
    {SLOT_PIPE_FIRST + 1, "pipe2.bmp", OPAQUE},
    {SLOT_PIPE_FIRST + 2, "pipe3.bmp", OPAQUE},
    {SLOT_BG_ITEM_FIRST, "bgItem1.bmp", OPAQUE},
    {SLOT_BG_ITEM_FIRST + 1, "bgItem2.bmp", OPAQUE},
    {SLOT_BG_ITEM_FIRST + 2, "bgItem3.bmp", OPAQUE},
    {SLOT_PEBO_FIRST, "pebo1.bmp", 0x4070E0},
    {SLOT_SPRIT_A_FIRST, "spritA1.bmp", 0x5080FF},
    {SLOT_SPRIT_B_FIRST, "spritB1.bmp", 0x5080FF},
    {SLOT_SPRIT_C_FIRST, "spritC1.bmp", 0x5080FF},
    {SLOT_SPRIT_D_FIRST, "spritD1.bmp", 0x5080FF},
    {SLOT_SPRIT_E, "spritE.bmp", 0x888888},
    {SLOT_GOAL, "gloab.bmp", 0x5080FF},
};

QImage readPicture(const QString& path, int colourKey)
{
    QImage image(path, "BMP");
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (colourKey == OPAQUE)
        return image;
    const QRgb key = 0xFF000000u | static_cast<QRgb>(colourKey);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return image;
}

} // namespace

Pictures::Pictures(const QString& bmpsFolder)
{
    for (const PictureFile& f : PICTURE_FILES) {
        QImage image = readPicture(bmpsFolder + QString::fromLatin1(f.file), f.colourKey);
        if (image.isNull())
            missing.append(QString::fromLatin1(f.file));
        images[f.slot] = image;
    }
}

const QImage& Pictures::slot(int slotNumber) const
{
    static const QImage none;
    auto found = images.find(slotNumber);
    return found == images.end() ? none : found->second;
}

QImage Pictures::tile(char c) const
{
    // Blocks: 1, 6, 8 look like a prize block; 2, 7, 9 like a brick; 3, 4, 5 plain.
    static const int BLOCK_LOOK[9] = {0, 1, 2, 3, 4, 0, 1, 0, 1};
    if (c >= '1' && c <= '9')
        return slot(SLOT_TEXTURE_FIRST + BLOCK_LOOK[c - '1']);
    int pipe = -1;
    int piece = 0;
    if (c >= 'a' && c <= 'd') {
        pipe = 0;
        piece = c - 'a';
    } else if (c >= 'e' && c <= 'j') {
        pipe = 1;
        piece = c - 'e';
    } else if (c >= 'k' && c <= 'r') {
        pipe = 2;
        piece = c - 'k';
    }
    if (pipe < 0 || slot(SLOT_PIPE_FIRST + pipe).isNull())
        return QImage();
    // Pieces run row by row, left before right.
    return slot(SLOT_PIPE_FIRST + pipe).copy((piece % 2) * 32, (piece / 2) * 32, 32, 32);
}
