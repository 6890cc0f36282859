/*
 * Fills in one list entry, reading the level file only when its stamp differs from the one in the
 * last scan's cache. Either way the answer is stored in the new cache under the entry's path,
 * ready for the next scan.
 */
#include "levelScan.h"

#include "levelList.h"
#include "resultsFile.h"

#include <sys/stat.h>

namespace {

bool stampOf(const QByteArray& path, FileStamp* stamp)
{
    // stat follows links, so a linked level is stamped by its target.
    struct stat status {};
    if (stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp->size = status.st_size;
    // Seconds times 10^9 fit a signed 64-bit number until the year 2262.
    stamp->modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp->statusChangedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp->device = status.st_dev;
    stamp->inode = status.st_ino;
    return true;
}

}  // namespace

void scanLevelFile(LevelEntry* level, const LevelScanCache& seen, LevelScanCache* now)
{
    ScannedLevel scanned;
    if (!stampOf(level->path, &scanned.stamp)) {
        level->readable = false;  // a FIFO, a folder, gone: nothing is kept
        return;
    }
    const auto known = seen.levels.constFind(level->path);
    if (known != seen.levels.constEnd() && known->stamp == scanned.stamp) {
        // Refusals are reused too: an unreadable file is not tried again until its stamp changes.
        scanned = *known;
    } else {
        // Stamped before reading: a change while it is read shows as a new
        // stamp next time.
        std::string bytes;
        scanned.readable = readLevelBytes(level->path, &bytes);
        // Counts attempts, including those that failed.
        ++now->filesRead;
        if (scanned.readable) {
            scanned.hash = levelHash(bytes);
            scanned.caption = levelCaption(QByteArray::fromStdString(bytes));
        }
    }
    level->readable = scanned.readable;
    level->hash = scanned.hash;
    level->caption = scanned.caption;
    now->levels.insert(level->path, scanned);
}
