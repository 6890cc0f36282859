/*
 * Loads a picture file into a pixmap and tests whether a page file can be shown, answering failure
 * with a null pixmap or false instead of an error.
 */
#include "pictureFiles.h"

#include "regularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const size_t PICTURE_LIMIT = 8u << 20;
const off_t PAGE_LIMIT = 4 << 20;

}  // namespace

QPixmap pictureFile(const QString& path)
{
    std::string bytes;
    QPixmap picture;
    const QByteArray name = QFile::encodeName(path);
    // The second size check bounds the cast to uint below.
    if (readRegularFile(name.constData(), PICTURE_LIMIT, &bytes) == 0 && bytes.size() <= PICTURE_LIMIT)
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    return picture;
}

bool isReadablePage(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    // fstat asks about the descriptor already open, not the name again; exactly 4194304 bytes
    // still passes.
    const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= PAGE_LIMIT;
    close(fd);
    return regular;
}
