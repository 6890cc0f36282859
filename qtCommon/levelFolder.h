// A folder's level files and subfolders as the bytes the file system holds,
// read with readdir: a name need not be UTF-8, and the path handed on is the
// file's own, byte for byte. No widgets: the level chooser shows this.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct FolderEntry {
    QByteArray name;  // as readdir gave it
    bool isFolder = false;
};

// The subfolders and the regular "*.peboMap" files of folder, folders first,
// each group in the order a reader expects (numbers by value, case
// ignored). Hidden names (a leading ".") are left out, as are FIFOs,
// devices and links that lead nowhere. false and *error when the folder
// cannot be read.
bool listLevelFolder(const QByteArray& folder, QList<FolderEntry>* entries, QString* error);

// Whether a file name ends in ".peboMap", in any case.
bool isLevelName(const QByteArray& name);

// Reading order of two names: runs of digits by their value ("b2" before
// "b10"), the rest by character, case ignored. Below 0, 0 or above 0.
int readingOrder(const QString& a, const QString& b);

// The folder that holds path ("/" for a name in the root); path made
// absolute against the working directory first.
QByteArray folderOf(const QByteArray& path);

// folder + "/" + name, without a doubled "/".
QByteArray joinPath(const QByteArray& folder, const QByteArray& name);

// The levels that ship with the game: "maps" in the program folder, given
// with its trailing "/".
QByteArray shippedLevelsFolder(const QString& programFolder);

// The name after the last "/".
QByteArray lastName(const QByteArray& path);

// path, absolute against the working directory when it is relative.
QByteArray absolutePath(const QByteArray& path);
