/*
 * Stores a level's text and path in a backup file with a lock file beside it, and finds the
 * backups whose editor is gone. A BackupSlot keeps its lock file open and locked while it owns a
 * backup; the kernel drops that lock when the process ends, which leaves the backup an orphan.
 * Orphans are listed with orphanBackups and taken over with adopt, or given up with
 * deleteOrphanBackup. Lock files left without a backup are cleared by removeLeftLocks.
 */
#include "backupFile.h"

#include "fileAccess.h"
#include "fileNameBytes.h"
#include "levelDocument.h"
#include "levelLoader.h"
#include "userFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A backup is this line, the level's path in hex, a newline, then the level text unchanged. Hex
// keeps a newline within a path from ending that line early.
const QByteArray HEADER = "BrinkoBackup 1\n";
const QByteArray ENDING = ".peboBackup";
const QByteArray LOCK_ENDING = ".lock";
constexpr qint64 PATH_LIMIT = 4096;
// Each path byte takes two hex digits; the 64 spare bytes cover the header and the newline after
// the path.
const qint64 BACKUP_LIMIT = static_cast<qint64>(LEVEL_FILE_LIMIT) + 2 * PATH_LIMIT + 64;

QByteArray withoutEnding(const QByteArray& file)
{
    return file.endsWith(ENDING) ? file.left(file.size() - ENDING.size()) : file;
}

// Whether a running editor holds the lock of the backup at `base`.
bool lockedByAnother(const QByteArray& base)
{
    const QByteArray lockPath = base + LOCK_ENDING;
    // O_NONBLOCK keeps the open from waiting if the name belongs to a FIFO, and O_NOFOLLOW refuses
    // a symbolic link.
    int fd = open(lockPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    // The shared lock is refused with EWOULDBLOCK while a slot holds its exclusive one. If it is
    // granted, the close below drops it again.
    bool locked = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_SH | LOCK_NB) != 0 &&
                  errno == EWOULDBLOCK;
    close(fd);
    return locked;
}

} // namespace

QByteArray backupFolder()
{
    const std::string data = userDataFolder();
    return data.empty() ? QByteArray() : QByteArray::fromStdString(data) + "/backups";
}

// Destroying a slot deletes its backup; release() must come first if the files are to stay.
BackupSlot::~BackupSlot()
{
    remove();
}

bool BackupSlot::lock(const QByteArray& lockBase, bool create)
{
    const QByteArray lockPath = lockBase + LOCK_ENDING;
    // With create, O_EXCL makes the call fail on an existing file, so a new slot never takes over
    // a name already in use.
    int fd = open(lockPath.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT | O_EXCL : 0),
                  0600);
    if (fd < 0)
        return false;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    // The lock lives as long as this descriptor, so it stays open until remove() or release(); -1
    // means the slot owns nothing.
    lockFile = fd;
    base = lockBase;
    return true;
}

bool BackupSlot::write(const QByteArray& levelPath, const QByteArray& text, QString* reason)
{
    const QByteArray folder = backupFolder();
    if (folder.isEmpty()) {
        *reason = QCoreApplication::translate("BackupFile", "没有用户数据文件夹（HOME 未设置）");
        return false;
    }
    if (!makeFolders(folder)) {
        struct stat status {};
        *reason = stat(folder.constData(), &status) == 0 ? QCoreApplication::translate("BackupFile", "“%1”不是可用的文件夹").arg(shownPath(folder))
                                                          : QCoreApplication::translate("BackupFile", "无法建立文件夹“%1”：%2")
                                                                .arg(shownPath(folder), systemReason(errno));
        return false;
    }
    // The first write picks a name and takes the lock, and later writes reuse both. Locking before
    // the backup exists means another editor cannot see it as an orphan in between.
    if (lockFile < 0) {
        const QByteArray name = QByteArray::number(getpid()) + "-" +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (!lock(folder + "/" + name, true)) {
            *reason = QCoreApplication::translate("BackupFile", "无法在“%1”里建立文件：%2").arg(shownPath(folder), systemReason(errno));
            return false;
        }
    }
    backup = base + ENDING;
    QString failure;
    if (!writeWholeFile(backup, HEADER + levelPath.toHex() + "\n" + text, &failure)) {
        *reason = QCoreApplication::translate("BackupFile", "%1：%2").arg(shownPath(backup), failure);
        return false;
    }
    return true;
}

void BackupSlot::remove()
{
    if (lockFile < 0)
        return;
    // Both files go while the lock is still held, so no other editor can adopt a backup that is
    // about to vanish.
    unlink((base + ENDING).constData());
    unlink((base + LOCK_ENDING).constData());
    close(lockFile);
    lockFile = -1;
    backup.clear();
}

void BackupSlot::release()
{
    // Gives up the lock but leaves both files on disk, so the backup can be found as an orphan.
    if (lockFile < 0)
        return;
    close(lockFile);
    lockFile = -1;
    backup.clear();
}

bool BackupSlot::adopt(const QByteArray& orphanFile)
{
    struct stat status {};
    if (lstat(orphanFile.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    remove(); // a backup of our own gives way to the work taken over
    // An orphan's lock file is taken only when no running editor holds it;
    // one without a lock file gets a new one.
    const QByteArray orphanBase = withoutEnding(orphanFile);
    // The second attempt succeeds only where no lock file exists, so one held by a running editor
    // fails both.
    if (!lock(orphanBase, false) && !lock(orphanBase, true))
        return false;
    backup = orphanFile;
    return true;
}

bool readBackupFile(const QByteArray& file, BackupRecord* record, QString* reason)
{
    struct stat status {};
    if (lstat(file.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        *reason = QCoreApplication::translate("BackupFile", "备份不是普通文件");
        return false;
    }
    QByteArray bytes;
    if (!readWholeFile(file, BACKUP_LIMIT, &bytes, reason))
        return false;
    const qsizetype pathEnd = bytes.indexOf('\n', HEADER.size());
    // A path of 4096 bytes, the longest accepted, fills 8192 hex digits.
    if (!bytes.startsWith(HEADER) || pathEnd < 0 || pathEnd - HEADER.size() > 2 * PATH_LIMIT) {
        *reason = QCoreApplication::translate("BackupFile", "备份文件的格式不对");
        return false;
    }
    const QByteArray hex = bytes.mid(HEADER.size(), pathEnd - HEADER.size());
    const QByteArray levelPath = QByteArray::fromHex(hex);
    // fromHex skips characters that are not hex digits, so encoding the result again exposes them:
    // "2fzz" decodes to "/" and comes back as "2f". An empty path is accepted, a relative one is
    // not.
    if (levelPath.toHex() != hex.toLower() || levelPath.contains('\0') ||
        (!levelPath.isEmpty() && !levelPath.startsWith('/'))) {
        *reason = QCoreApplication::translate("BackupFile", "备份里记下的文件路径无效");
        return false;
    }
    record->file = file;
    record->levelPath = levelPath;
    record->text = bytes.mid(pathEnd + 1);
    record->changed = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
    // The parsed document is thrown away; parsing only proves the text is a readable level. The
    // record is already filled by now, so callers may use it only when true is returned.
    LevelDocument doc;
    std::string message;
    if (readLevelDocument(record->text.toStdString(), &doc, &message) != 0) {
        *reason = QCoreApplication::translate("BackupFile", "备份里的关卡已损坏");
        return false;
    }
    return true;
}

std::vector<BackupRecord> orphanBackups()
{
    std::vector<BackupRecord> found;
    const QByteArray folder = backupFolder();
    DIR* directory = folder.isEmpty() ? nullptr : opendir(folder.constData());
    if (!directory)
        return found;
    while (const dirent* entry = readdir(directory)) {
        const QByteArray name = entry->d_name;
        if (!name.endsWith(ENDING))
            continue;
        const QByteArray file = folder + "/" + name;
        BackupRecord record;
        QString reason;
        // Backups that cannot be read are left out of the list without a message, and their files
        // stay.
        if (!lockedByAnother(withoutEnding(file)) && readBackupFile(file, &record, &reason))
            found.push_back(std::move(record));
    }
    closedir(directory);
    // Newest first, by the backup's modification time.
    std::sort(found.begin(), found.end(),
              [](const BackupRecord& a, const BackupRecord& b) { return a.changed > b.changed; });
    return found;
}

void deleteOrphanBackup(const QByteArray& file)
{
    BackupSlot slot;
    // Adopting takes the lock first, so a backup that a running editor still owns is not deleted.
    if (slot.adopt(file))
        slot.remove();
}

void removeLeftLocks()
{
    const QByteArray folder = backupFolder();
    DIR* directory = folder.isEmpty() ? nullptr : opendir(folder.constData());
    if (!directory)
        return;
    while (const dirent* entry = readdir(directory)) {
        const QByteArray name = entry->d_name;
        if (!name.endsWith(LOCK_ENDING))
            continue;
        const QByteArray lockPath = folder + "/" + name;
        const QByteArray backup = lockPath.left(lockPath.size() - LOCK_ENDING.size()) + ENDING;
        struct stat status {};
        if (lstat(backup.constData(), &status) == 0)
            continue; // an orphan backup keeps its lock file until it is recovered or given up
        int fd = open(lockPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A running editor may hold a lock before its first backup is written; its lock makes this
        // attempt fail, and the file stays.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(lockPath.constData());
        close(fd);
    }
    closedir(directory);
}
