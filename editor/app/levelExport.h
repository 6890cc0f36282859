// 「导出关卡」: the level file and a picture of the whole level side by side
// in a folder the user picks, named after the level, to hand on to others.
#pragma once
#include "levelDocument.h"

#include <QByteArray>
#include <QString>

struct ExportFiles {
    QByteArray level;   // <folder>/<name>.peboMap
    QByteArray picture; // <folder>/<name>.png
};

// The two files for `name` (file-system bytes) in `folder`.
ExportFiles exportFiles(const QByteArray& folder, const QByteArray& name);

// Either file is there already (whatever it is).
bool exportReplaces(const ExportFiles& files);

// Writes the level's file text, exactly as saving writes it, and its whole
// picture (5792 x 480), drawn from the program folder's bitmaps as the level
// sheet draws levels, each file through the safe write. The picture is
// written first, so a failure never replaces a level file with nothing
// beside it; when the level file then fails, a picture the export made is
// removed again: a failed export leaves no half of the pair. Returns false
// with *error (Chinese) naming the file and the reason.
bool exportLevel(const QString& programFolder, const LevelDocument& level, const ExportFiles& files, QString* error);
