// The game's own pictures, read from the program folder into QImages as the
// game's picture list names them: the tiles, pipes, background,
// decorations and side panel opaque as the game draws them, the player, the goal, the
// objects, the coins and the items with their colour key made transparent.
#pragma once
#include <QImage>
#include <QString>

#include <map>

class Pictures {
public:
    // Reads every picture a level shows from programFolder (with its
    // trailing "/"). A missing or unreadable file leaves its picture null;
    // missingFiles() names them.
    explicit Pictures(const QString& programFolder);

    // The picture in the game's surface slot, or a null image.
    const QImage& slot(int slotNumber) const;
    const QStringList& missingFiles() const { return missing; }

    // The picture of a tile character: a whole block, or the 32 x 32 piece
    // of a pipe picture. Null for "0" and unknown characters.
    QImage tile(char tileCharacter) const;

private:
    std::map<int, QImage> images;
    QStringList missing;
};
