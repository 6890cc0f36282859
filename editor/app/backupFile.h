// The automatic backups of unsaved work, in "backups" in the user's data
// folder: one per open document, named after the editor's process and a
// random part so that two editors never touch each other's. Each owner
// holds a lock on a ".lock" file beside its backup for as long as it runs,
// so another editor tells a live backup (locked) from one whose editor was
// killed (an orphan, offered back at the next start). A backup is removed
// only by its owner or by the user.
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

struct BackupRecord {
    QByteArray file;      // the backup's own path
    QByteArray levelPath; // the file the work belongs to, as bytes; empty for a new level
    QDateTime changed;    // the time of the last change (the backup's own time)
    QByteArray text;      // the level file text
};

// "backups" in the data folder, as bytes.
QByteArray backupFolder();

// One document's backup. Nothing is written until the first change.
class BackupSlot {
public:
    BackupSlot() = default;
    ~BackupSlot(); // the work is saved, given up or closed: the backup goes
    BackupSlot(const BackupSlot&) = delete;
    BackupSlot& operator=(const BackupSlot&) = delete;

    // Writes the backup of the work on levelPath. Returns false with *reason.
    bool write(const QByteArray& levelPath, const QByteArray& text, QString* reason);
    // Removes the backup (and gives up its lock).
    void remove();
    // Gives up the lock but leaves the backup: an orphan for the next start.
    void release();
    // Takes an orphan backup as this document's own, with its lock. False
    // when another editor took it first or it is gone.
    bool adopt(const QByteArray& orphanFile);
    const QByteArray& file() const { return backup; }

private:
    bool lock(const QByteArray& base, bool create);

    QByteArray base;   // the backup's path without its ending
    QByteArray backup; // base + ".peboBackup", once written or adopted
    int lockFile = -1;
};

// The backups whose editor is gone, newest first. Entries that are not
// regular files, are locked by a running editor or cannot be read as a
// backup are left out (and left alone).
std::vector<BackupRecord> orphanBackups();

// Reads a backup as an untrusted file: a regular file (no link, FIFO or
// device), within a size limit, with a valid header and a level the game
// reads. Returns false with *reason.
bool readBackupFile(const QByteArray& file, BackupRecord* record, QString* reason);

// Removes an orphan backup the user gave up; nothing when it is live.
void deleteOrphanBackup(const QByteArray& file);

// Removes lock files without a backup and without an owner.
void removeLeftLocks();
