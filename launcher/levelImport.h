// Keeping a copy of a level that came from elsewhere (a file manager, a
// drop, a download) in the player's own levels folder. No widgets.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

enum KeepResult {
    KEPT_NEW,         // written under *path
    KEPT_ALREADY,     // the folder holds these very bytes under *path already
    KEEP_NOT_A_LEVEL, // not a regular level file the game plays
    KEEP_FAILED,      // the folder could not be made or written (*error says why)
};

struct KeptLevel {
    KeepResult result = KEEP_FAILED;
    QByteArray path;  // the copy in the folder
    QString error;
};

// Copies the level at `source` (bytes, absolute) into `folder` under its own
// name (".peboMap" added when it lacks it), through the safe write. A
// different file of that name is never replaced: the copy takes the first
// free "name (2).peboMap", "name (3).peboMap"...; a name that already holds
// the same bytes is the answer and nothing is written.
KeptLevel keepLevelCopy(const QByteArray& source, const QByteArray& folder);

// Whether path's file lies directly in one of the folders (links resolved),
// and then its path as seen through that folder.
bool levelInFolders(const QByteArray& path, const QList<QByteArray>& folders, QByteArray* seenPath);
