// Reading and writing the editor's files as file-system bytes (a name need
// not be UTF-8), with the reason of every failure in words for the user.
#pragma once
#include "safeWrite.h"

#include <QByteArray>
#include <QString>

// The system's reason for an errno value, in Chinese for the usual ones
// (a full disk, missing rights, a read-only file system), else the system's
// own words.
QString systemReason(int error);

// 「写入时出错：磁盘空间不足」 and the like.
QString writeFailureReason(const WriteFailure& failure);

// Reads a whole regular file of at most `limit` bytes. FIFOs, devices and
// folders are refused at once, without blocking. Returns false with *reason.
bool readWholeFile(const QByteArray& path, qint64 limit, QByteArray* bytes, QString* reason);

// Writes through writeFileSafely. Returns false with *reason.
bool writeWholeFile(const QByteArray& path, const QByteArray& bytes, QString* reason);

// The folder part of a path ("." for a bare name, "/" for the root).
QByteArray folderOfPath(const QByteArray& path);

// What the user sees of a path.
inline QString shownPath(const QByteArray& path)
{
    return QString::fromLocal8Bit(path);
}
