// File names as the bytes the file system holds, which need not be UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file the file dialog chose. A name that is not valid UTF-8
// reaches Qt with replacement characters in place of its odd bytes; such a
// name is looked up in its folder among the names that read the same, and
// when exactly one does, its bytes are the answer. Otherwise the name is
// encoded as it reads.
QByteArray chosenFileBytes(const QString& chosen);
