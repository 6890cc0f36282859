/*
 * Lists a folder's subfolders and levels and takes paths apart, working on bytes and decoding
 * names only to sort them. listLevelFolder keeps or drops an entry by its stat type and
 * isLevelName, then orders the rest through readingOrder. Among the path helpers folderOf builds
 * on absolutePath, and that on joinPath.
 */
#include "levelFolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

bool isLevelName(const QByteArray& name)
{
    // The ending is 8 bytes long, so a file called just ".peboMap" does not count as a level.
    return name.size() > 8 && name.right(8).toLower() == ".pebomap";
}

// Qt's collator orders numbers by value only with ICU, which a plain C
// locale lacks.
int readingOrder(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Equal values with leading zeros stripped compare by length, then digits.
            QStringView digitsA = QStringView(a).sliced(i, endA - i), digitsB = QStringView(b).sliced(j, endB - j);
            // The last digit stays, so "000" becomes "0" and not an empty run.
            while (digitsA.size() > 1 && digitsA.front() == u'0')
                digitsA = digitsA.sliced(1);
            while (digitsB.size() > 1 && digitsB.front() == u'0')
                digitsB = digitsB.sliced(1);
            // Without leading zeros the longer run is the larger number: "2" comes before "10"
            // because 1 < 2. Nothing is converted to an integer, so a long run cannot overflow.
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            if (const int order = digitsA.compare(digitsB))
                return order;
            i = endA;
            j = endB;
            continue;
        }
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // At least one name is used up here. The one with characters left comes second: "a" against
    // "ab" gives 0 - 1 = -1.
    return (a.size() - i > 0) - (b.size() - j > 0);
}

bool listLevelFolder(const QByteArray& folder, QList<FolderEntry>* entries, QString* error)
{
    entries->clear();
    DIR* directory = opendir(folder.constData());
    if (!directory) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    while (const dirent* entry = readdir(directory)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        // stat follows links and, unlike open, never waits on a FIFO.
        struct stat status;
        // readdir gives bare names, so the folder has to be put in front; otherwise stat would
        // look in the working directory.
        if (stat(joinPath(folder, name).constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            entries->append({name, true});
        else if (S_ISREG(status.st_mode) && isLevelName(name))
            entries->append({name, false});
    }
    closedir(directory);

    std::sort(entries->begin(), entries->end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        const int order = readingOrder(QFile::decodeName(a.name), QFile::decodeName(b.name));
        // "a07" and "a7" compare as 0 above, so their bytes decide.
        return order != 0 ? order < 0 : a.name < b.name;  // names that read the same keep one order
    });
    return true;
}

QByteArray absolutePath(const QByteArray& path)
{
    return path.startsWith('/') ? path : joinPath(QFile::encodeName(QDir::currentPath()), path);
}

QByteArray folderOf(const QByteArray& path)
{
    const QByteArray whole = absolutePath(path);
    const qsizetype slash = whole.lastIndexOf('/');
    // The path is absolute here, so a slash is found: "/a" has it at 0 and gives "/", "/a/b" gives
    // "/a".
    return slash <= 0 ? QByteArray("/") : whole.left(slash);
}

QByteArray joinPath(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray shippedLevelsFolder(const QString& programFolder)
{
    return QFile::encodeName(programFolder) + "maps";
}

QByteArray lastName(const QByteArray& path)
{
    // Without a slash lastIndexOf gives -1, and -1 + 1 = 0 keeps the whole path. A path ending in
    // "/" gives an empty name.
    return path.mid(path.lastIndexOf('/') + 1);
}
