#include "levelImport.h"

#include "levelFolder.h"
#include "levelList.h"
#include "levelFile.h"
#include "safeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace {

const int NAME_TRIES = 100;  // "name (2)" to "name (100)"

bool isPlayableLevel(const std::string& bytes)
{
    LevelFile level;
    return readLevelText(bytes, &level) == LEVEL_LOADED;
}

QByteArray realFolder(const QByteArray& folder)
{
    char resolved[PATH_MAX];
    return realpath(folder.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

}  // namespace

KeptLevel keepLevelCopy(const QByteArray& source, const QByteArray& folder)
{
    KeptLevel kept;
    std::string bytes;
    if (!readLevelBytes(source, &bytes) || !isPlayableLevel(bytes)) {
        kept.result = KEEP_NOT_A_LEVEL;
        return kept;
    }
    if (!QDir().mkpath(QFile::decodeName(folder))) {
        kept.error = QCoreApplication::translate("LevelImport", "无法建立文件夹 %1").arg(QFile::decodeName(folder));
        return kept;
    }
    QByteArray stem = lastName(source);
    QByteArray ending = ".peboMap";
    if (isLevelName(stem)) {
        ending = stem.right(8);
        stem.chop(8);
    }
    for (int n = 1; n <= NAME_TRIES; ++n) {
        const QByteArray name = n == 1 ? stem + ending : stem + " (" + QByteArray::number(n) + ")" + ending;
        kept.path = joinPath(folder, name);
        struct stat status;
        if (lstat(kept.path.constData(), &status) == 0) {
            std::string there;
            if (S_ISREG(status.st_mode) && readLevelBytes(kept.path, &there) && there == bytes) {
                kept.result = KEPT_ALREADY;
                return kept;
            }
            continue;  // a different file, or no file at all: never replaced
        }
        WriteFailure failure;
        if (writeFileSafely(kept.path.toStdString(), bytes, &failure) != 0) {
            kept.error = QCoreApplication::translate("LevelImport", "无法写入 %1：%2")
                             .arg(QFile::decodeName(kept.path), QString::fromLocal8Bit(std::strerror(failure.error)));
            return kept;
        }
        kept.result = KEPT_NEW;
        return kept;
    }
    kept.error = QCoreApplication::translate("LevelImport", "文件夹里同名的关卡太多了");
    return kept;
}

bool levelInFolders(const QByteArray& path, const QList<QByteArray>& folders, QByteArray* seenPath)
{
    const QByteArray home = realFolder(folderOf(path));
    for (const QByteArray& folder : folders) {
        if (!home.isEmpty() && realFolder(folder) == home) {
            *seenPath = joinPath(folder, lastName(path));
            return true;
        }
    }
    return false;
}
