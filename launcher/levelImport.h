// Keeping a level that came from elsewhere (a drop, a file given to the
// launcher, a download from the level world) in the player's own levels
// folder. No widgets.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

enum KeepResult {
    KEPT_NEW,          // written under path
    KEPT_ALREADY,      // a level of the same content is in the folder under path: nothing written
    KEEP_NOT_A_LEVEL,  // the game would not read it: nothing written
    KEEP_FAILED,       // the folder could not be made or written
};

struct KeptLevel {
    KeepResult result = KEEP_FAILED;
    QByteArray path;  // the level in the folder (written or found); empty otherwise
    QString message;  // Chinese, for the player
};

// Keeps `bytes` in `folder` (file-system bytes, made when missing) under
// `name` (file-system bytes; only its last part, without control
// characters, "*" or leading dots; ".peboMap" added when it lacks a level
// ending), through the safe write, once the game's reader has taken it. A
// level of the same content hash anywhere in the folder is the answer and
// nothing is written; a different file of the name is never replaced: the
// level takes the first free "NAME (2).peboMap", "NAME (3).peboMap"...
KeptLevel keepLevel(const QByteArray& folder, const QByteArray& name, const std::string& bytes);

// keepLevel for the level file at `source` (bytes): read as untrusted,
// regular files only and within the size limit, kept under its own name.
KeptLevel keepLevelFile(const QByteArray& source, const QByteArray& folder);

// Whether path's file lies directly in one of the folders (links resolved),
// and then its path as seen through that folder.
bool levelInFolders(const QByteArray& path, const QList<QByteArray>& folders, QByteArray* seenPath);
