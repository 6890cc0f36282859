// The pictures and pages the launcher shows from its program folder, read
// as files anyone could have replaced: only regular files within a size
// limit, opened without blocking, so a FIFO or a device in their place is
// missing at once instead of holding the launcher.
#pragma once

#include <QPixmap>
#include <QString>

// The picture in the file, or a null pixmap when it is not a regular file
// of at most 8 MB holding a picture.
QPixmap pictureFile(const QString& path);

// Whether the page is a regular file of at most 4 MB that the web view may load.
bool isReadablePage(const QString& path);
