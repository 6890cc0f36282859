/*
 * Reads and writes whole files and puts each failure into a Chinese phrase for the user. A read
 * looks at the file's type first, then loads the content through readRegularFile and checks its
 * size; a write hands everything to writeFileSafely and gets back a WriteFailure.
 * writeFailureReason words the step that failed and appends systemReason for its errno. Nothing is
 * kept between calls, and the functions that take a reason set it only when they return false.
 */
#include "fileAccess.h"

#include <QCoreApplication>

#include "regularFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString systemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("FileAccess", "磁盘空间不足");
    case EDQUOT:
        return QCoreApplication::translate("FileAccess", "超出磁盘配额");
    case EFBIG:
        return QCoreApplication::translate("FileAccess", "文件超出允许的大小");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileAccess", "没有权限");
    case EROFS:
        return QCoreApplication::translate("FileAccess", "文件系统是只读的");
    case ENOENT:
        return QCoreApplication::translate("FileAccess", "文件或文件夹不存在");
    case ENOTDIR:
        return QCoreApplication::translate("FileAccess", "路径中有一部分不是文件夹");
    case EISDIR:
        return QCoreApplication::translate("FileAccess", "这是一个文件夹");
    case EIO:
        return QCoreApplication::translate("FileAccess", "输入输出错误");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileAccess", "文件名太长");
    default:
        // strerror answers in the encoding of the locale, hence the conversion from local 8-bit
        // text.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString writeFailureReason(const WriteFailure& failure)
{
    switch (failure.step) {
    case WRITE_DONE:
        return QString();
    case WRITE_NOT_REGULAR:
        return QCoreApplication::translate("FileAccess", "目标不是普通文件");
    case WRITE_CREATE:
        return QCoreApplication::translate("FileAccess", "无法在文件夹里建立临时文件：") + systemReason(failure.error);
    case WRITE_DATA:
        return QCoreApplication::translate("FileAccess", "写入时出错：") + systemReason(failure.error);
    case WRITE_SYNC:
        return QCoreApplication::translate("FileAccess", "写到磁盘时出错：") + systemReason(failure.error);
    case WRITE_RENAME:
        return QCoreApplication::translate("FileAccess", "无法用新文件替换旧文件：") + systemReason(failure.error);
    }
    // Reached only by a step value outside the cases above; the empty text is the same as for
    // WRITE_DONE.
    return QString();
}

bool readWholeFile(const QByteArray& path, qint64 limit, QByteArray* bytes, QString* reason)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file can be read like the file itself.
    if (stat(path.constData(), &status) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    // The type is checked before anything is opened, because opening a FIFO for reading can block
    // until a writer appears.
    if (!S_ISREG(status.st_mode)) {
        *reason = S_ISDIR(status.st_mode) ? QCoreApplication::translate("FileAccess", "这是一个文件夹") : QCoreApplication::translate("FileAccess", "这不是普通文件（管道或设备）");
        return false;
    }
    std::string read;
    // Cleared so that a refusal which sets no errno is not explained with the error of some
    // earlier call; zero afterwards selects the general text.
    errno = 0;
    if (readRegularFile(path.constData(), static_cast<size_t>(limit), &read) != 0) {
        *reason = errno != 0 ? systemReason(errno) : QCoreApplication::translate("FileAccess", "这不是普通文件");
        return false;
    }
    // A file of exactly `limit` bytes passes. *bytes is assigned only after this last check, so a
    // failed read leaves the caller's old content alone.
    if (static_cast<qint64>(read.size()) > limit) {
        *reason = QCoreApplication::translate("FileAccess", "文件太大（超过 %1 字节）").arg(limit);
        return false;
    }
    *bytes = QByteArray::fromStdString(read);
    return true;
}

bool writeWholeFile(const QByteArray& path, const QByteArray& bytes, QString* reason)
{
    WriteFailure failure;
    if (writeFileSafely(path.toStdString(), bytes.toStdString(), &failure) == 0)
        return true;
    *reason = writeFailureReason(failure);
    return false;
}

QByteArray folderOfPath(const QByteArray& path)
{
    // "/a/b.x" gives "/a", "/b.x" has its slash at 0 and gives "/", and "b.x" has none and gives
    // ".".
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}
