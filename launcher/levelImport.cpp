#include "levelImport.h"

#include "levelFile.h"
#include "levelFolder.h"
#include "levelList.h"
#include "resultsFile.h"
#include "safeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

namespace {

const int SECOND_NAMES = 1000;   // "NAME (2)" up to "NAME (1000)"
const int NAME_BYTES = 200;      // of the stem: with " (1000).peboMap" within a file name's 255
const char* const LEVEL_ENDING = ".peboMap";

// The stem and the ending `name` is kept under: its last part, without what
// a file name should not hold or hide ("*" cannot be passed to the game),
// cut on a character's boundary.
void keptName(const QByteArray& name, QByteArray* stem, QByteArray* ending)
{
    QByteArray last = lastName(name);
    QByteArray clean;
    for (char c : last) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && c != '*')
            clean += c;
    }
    while (clean.startsWith('.'))
        clean.remove(0, 1);
    *ending = LEVEL_ENDING;
    if (isLevelName(clean)) {
        *ending = clean.right(8);
        clean.chop(8);
    }
    if (clean.size() > NAME_BYTES) {
        int cut = NAME_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xc0) == 0x80)
            --cut;  // not inside a UTF-8 character
        clean.truncate(cut);
    }
    if (clean.trimmed().isEmpty())
        clean = QCoreApplication::translate("LevelImport", "关卡").toUtf8();
    *stem = clean;
}

// The level file in `folder` whose content hashes to `hash`, or empty.
QByteArray sameContent(const QByteArray& folder, uint64_t hash)
{
    QByteArray found;
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return found;
    while (const dirent* entry = readdir(directory)) {
        const QByteArray name(entry->d_name);
        if (!isLevelName(name))
            continue;
        const QByteArray path = joinPath(folder, name);
        std::string bytes;
        if (readLevelBytes(path, &bytes) && levelHash(bytes) == hash) {
            found = path;
            break;
        }
    }
    closedir(directory);
    return found;
}

}  // namespace

KeptLevel keepLevel(const QByteArray& folder, const QByteArray& name, const std::string& bytes)
{
    KeptLevel kept;
    LevelFile level;
    if (readLevelText(bytes, &level) != LEVEL_LOADED) {
        kept.result = KEEP_NOT_A_LEVEL;
        kept.message = QCoreApplication::translate("LevelImport", "这个文件不是游戏能读的关卡，没有保存。");
        return kept;
    }
    if (folder.isEmpty() || !QDir().mkpath(QFile::decodeName(folder))) {
        kept.message = QCoreApplication::translate("LevelImport", "无法建立“我的关卡”文件夹：%1").arg(QFile::decodeName(folder));
        return kept;
    }
    kept.path = sameContent(folder, levelHash(bytes));
    if (!kept.path.isEmpty()) {
        kept.result = KEPT_ALREADY;
        kept.message = QCoreApplication::translate("LevelImport", "这个关卡已经在“我的关卡”里了：%1").arg(QFile::decodeName(kept.path));
        return kept;
    }
    QByteArray stem, ending;
    keptName(name, &stem, &ending);
    for (int n = 1; n <= SECOND_NAMES; ++n) {
        const QByteArray path = joinPath(folder, n == 1 ? stem + ending : stem + " (" + QByteArray::number(n) + ")" + ending);
        struct stat status;
        if (lstat(path.constData(), &status) == 0 || errno != ENOENT)
            continue;  // a different file, a link, or a name that cannot be looked at: never replaced
        WriteFailure failure;
        if (writeFileSafely(path.toStdString(), bytes, &failure) != 0) {
            kept.message = QCoreApplication::translate("LevelImport", "无法保存关卡 %1：%2")
                               .arg(QFile::decodeName(path), QString::fromStdString(writeFailureText(failure)));
            return kept;
        }
        kept.result = KEPT_NEW;
        kept.path = path;
        kept.message = QCoreApplication::translate("LevelImport", "关卡已保存到“我的关卡”：%1").arg(QFile::decodeName(path));
        return kept;
    }
    kept.message = QCoreApplication::translate("LevelImport", "“我的关卡”里同名的关卡太多了：%1").arg(QFile::decodeName(stem));
    return kept;
}

KeptLevel keepLevelFile(const QByteArray& source, const QByteArray& folder)
{
    // What cannot be read (no regular file, too large) is no level either:
    // the reader refuses the empty text with the same answer.
    std::string bytes;
    if (!readLevelBytes(source, &bytes))
        bytes.clear();
    return keepLevel(folder, source, bytes);
}

namespace {

QByteArray realFolder(const QByteArray& folder)
{
    char resolved[PATH_MAX];
    return realpath(folder.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

}  // namespace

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
