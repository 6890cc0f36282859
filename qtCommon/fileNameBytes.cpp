/*
 * Finds the real bytes of a chosen path by searching its folders, and makes folders from such
 * bytes.
 */
#include "fileNameBytes.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

QByteArray chosenFileBytes(const QString& chosen)
{
    const QByteArray encoded = QFile::encodeName(chosen);
    if (!chosen.contains(QChar::ReplacementCharacter))
        return encoded;
    // The path resolved so far: empty stands for the root, "." for a relative start, so a
    // looked-up "a/b" comes back as "./a/b".
    QByteArray path = chosen.startsWith(QLatin1Char('/')) ? QByteArray() : QByteArray(".");
    for (const QString& part : chosen.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QByteArray bytes = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter)) {
            DIR* directory = opendir(path.isEmpty() ? "/" : path.constData());
            if (!directory)
                return encoded;
            int matches = 0;
            while (const dirent* entry = readdir(directory)) {
                if (QFile::decodeName(entry->d_name) == part) {
                    bytes = entry->d_name;
                    ++matches;
                }
            }
            closedir(directory);
            // Different odd bytes can decode to the same text; with none or several matching, the
            // whole lookup is given up, parts already found included.
            if (matches != 1)
                return encoded;
        }
        path += '/' + bytes;
    }
    return path;
}

bool makeFolders(const QByteArray& folder)
{
    // For "/a/b" this makes "/a" and the call below "/a/b"; searching from 1 skips the root's
    // slash.
    for (qsizetype slash = folder.indexOf('/', 1); slash > 0; slash = folder.indexOf('/', slash + 1))
        if (mkdir(folder.left(slash).constData(), 0755) != 0 && errno != EEXIST)
            return false;
    if (mkdir(folder.constData(), 0755) != 0 && errno != EEXIST)
        return false;
    // EEXIST also comes when a plain file has the name, so what stands there is checked.
    struct stat status {};
    if (stat(folder.constData(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
