/*
 * Recovers a chosen file's real bytes by comparing the decoded names in its folder with the name
 * Qt shows.
 */
#include "fileNameBytes.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>

QByteArray chosenFileBytes(const QString& chosen)
{
    QByteArray encoded = QFile::encodeName(chosen);
    QFileInfo info(chosen);
    if (!info.fileName().contains(QChar::ReplacementCharacter) || info.path().contains(QChar::ReplacementCharacter))
        return encoded;
    QByteArray folder = QFile::encodeName(info.path());
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return encoded;
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = readdir(directory)) {
        if (QFile::decodeName(entry->d_name) == info.fileName()) {
            found = entry->d_name;
            ++matches;
        }
    }
    closedir(directory);
    // Names ending in bytes FE and FF can both read as the same replacement character; two matches
    // leave the choice open, so the encoded name is returned.
    return matches == 1 ? folder + '/' + found : encoded;
}
