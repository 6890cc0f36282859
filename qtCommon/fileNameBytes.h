// File names as the bytes the file system holds, which need not be UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file the file dialog chose. A name that is not valid UTF-8
// reaches Qt with replacement characters in place of its odd bytes; each
// such part of the path (the file's name or a folder's) is looked up in its
// folder among the names that read the same, and when exactly one does, its
// bytes are taken. Otherwise the path is encoded as it reads.
QByteArray chosenFileBytes(const QString& chosen);

// Makes the folder and those above it, named by their bytes (a name taken
// through QString would lose bytes that are not UTF-8, and make another
// folder). Returns false, with errno, when it is not there afterwards.
bool makeFolders(const QByteArray& folder);
