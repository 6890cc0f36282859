// What the level list knows of each level file, kept between refreshes so
// that an unchanged file is not read again: its caption and hash under the
// file's size, change times and inode. A file rewritten in place changes
// its modification and status-change times (the second cannot be set back),
// so it is read again. No widgets and no threads: levelScanner.h runs the
// list beside the window.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

struct LevelEntry;

struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

struct ScannedLevel {
    FileStamp stamp;
    bool readable = false;
    quint64 hash = 0;
    QString caption;
};

struct LevelScanCache {
    QHash<QByteArray, ScannedLevel> levels; // by path, as of the last scan
    int filesRead = 0;                      // level files read so far (the tests count them)
};

// Fills level's readable, hash and caption: from `seen` (the last scan) when
// the file's stamp is unchanged, else by reading the file; the answer goes
// into `now`, the cache of this scan, so that levels gone are forgotten.
void scanLevelFile(LevelEntry* level, const LevelScanCache& seen, LevelScanCache* now);
