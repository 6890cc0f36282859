/*
 * Loads the pictures levels need once, at construction, and then serves them from a map keyed by
 * slot. readPicture decodes a file and clears its colour key, slot looks a picture up, and tile
 * goes from a file character through the tile table to a whole picture or a cut piece. A failed
 * load stays in the map as a null image, so it looks the same to callers as an unknown slot.
 */
#include "pictures.h"

#include "levelDocument.h"
#include "pictureList.h"
#include "tileTable.h"

namespace {

// The groups of pictures a level shows, the coins and items its blocks hold
// (their badges) and the side panel (under the caption's preview).
bool shownInLevels(PictureGroup group)
{
    return group == GROUP_BACKGROUND || group == GROUP_TILES || group == GROUP_DECORATIONS ||
           group == GROUP_PLAYER || group == GROUP_ENEMIES || group == GROUP_GOAL || group == GROUP_ITEMS ||
           group == GROUP_EFFECTS || group == GROUP_PANEL;
}

QImage readPicture(const QString& path, const Picture& picture)
{
    QImage image(path, "BMP");
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!picture.keyed)
        return image;
    // The conversion gives pixels of a picture without alpha full opacity, so the key needs it too
    // or nothing would match: 0x112233 is compared as 0xFF112233.
    const QRgb key = 0xFF000000u | static_cast<QRgb>(picture.colourKey);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return image;
}

} // namespace

Pictures::Pictures(const QString& programFolder)
{
    for (const Picture& picture : PICTURES) {
        if (picture.slot < 0 || !shownInLevels(picture.group))
            continue;
        QImage image = readPicture(programFolder + QString::fromLatin1(picture.file), picture);
        if (image.isNull())
            missing.append(QString::fromLatin1(picture.file));
        images[picture.slot] = image;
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
    const TileKind* kind = tileKind(tileCodeOf(c));
    if (!kind || slot(kind->slot).isNull())
        return QImage();
    // A negative piece means the whole picture. Otherwise the number counts through two columns:
    // piece 5 is column 1, row 2, so its corner is at (32, 64).
    if (kind->piece < 0)
        return slot(kind->slot);
    // Pipe pieces run row by row, left before right.
    return slot(kind->slot).copy((kind->piece % 2) * TILE_SIZE, (kind->piece / 2) * TILE_SIZE, TILE_SIZE, TILE_SIZE);
}
