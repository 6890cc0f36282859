// The automatic backup of unsaved work: the level text and the path it
// belongs to, in the user's data folder, kept until the work is saved or
// given up, and offered back at the next start after a crash.
#pragma once
#include <QString>

struct Backup {
    QString levelPath; // the file the work belongs to; empty for a new level
    QByteArray text;   // the level file text
};

// Writes the backup. Returns false when it could not be written.
bool writeBackup(const Backup& backup);

// Reads a backup left behind. Returns false when there is none.
bool readBackup(Backup* backup);

void removeBackup();
