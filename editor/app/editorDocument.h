// The level being edited, apart from any widget: its file, the undo history
// and the modified state that follows it, the backup of unsaved work, and
// saving. The map, the palette, the caption field and the menus change the
// level only through this object; the window shows what it says.
#pragma once
#include "backupFile.h"
#include "editHistory.h"

#include <QObject>
#include <QTimer>

#include <functional>

class EditorDocument : public QObject {
    Q_OBJECT

public:
    static constexpr int BACKUP_DELAY_MS = 2000; // the backup follows the last change by this

    // mapsFolder: the program's shipped levels ("…/maps/", as bytes).
    explicit EditorDocument(const QByteArray& mapsFolder, QObject* parent = nullptr);

    const LevelDocument& level() const { return doc; }
    // The file, as file-system bytes; empty for a level never saved.
    const QByteArray& path() const { return filePath; }
    QString displayName() const; // the file's name, or 「未命名」
    bool isModified() const { return !atSavedState(history); }
    // Saving needs a place chosen by the user: a new level, a shipped level
    // (the program folder is not the player's), or recovered work.
    bool needsNewPlace() const { return filePath.isEmpty() || shipped || recovered; }
    bool isShipped() const { return shipped; }

    // ---- replacing the whole level ----
    void startNew();
    // Opens a level file. Returns false with *error (nothing changes). On
    // true, *notes says what the game drops or the writer must change in
    // this file, which the first save will change (empty when nothing).
    bool open(const QByteArray& path, QString* error, QString* notes);
    // Takes over a backup left by a killed editor: its work, unsaved, and
    // its file as the suggested place. Returns false with *error.
    bool recover(const BackupRecord& record, QString* error);

    // ---- edits ----
    // One finished change (a click, a field, a paste). Typing in the caption
    // passes `typing`, so that one word is one undo step.
    void change(const std::function<void(LevelDocument*)>& edit, bool typing = false);
    // A gesture in progress: each step shows at once, the whole gesture is
    // one change when it ends.
    void changeDuringGesture(const std::function<void(LevelDocument*)>& edit);
    void endGesture();
    bool undo();
    bool redo();

    // ---- saving ----
    // Whether the file changed on disk since it was opened or last saved
    // (time, size or contents).
    bool changedOnDisk() const;
    // Writes the level to `path` (bytes). Returns false with *error (the old
    // file is then unchanged). Asks nothing: the window asks first.
    bool saveTo(const QByteArray& path, QString* error);
    // Whether `path` lies in the program's shipped levels.
    bool isShippedPath(const QByteArray& path) const;
    // Whether `path` names the open level's own file: the same file (device
    // and inode) by whatever path, or, while that file is gone, its place.
    bool isOwnFile(const QByteArray& path) const;
    // The level as it stands was just written to its own file by other
    // means (an export over it): that was a save, and the modified state
    // says so.
    void wroteOwnFile();

    // ---- backup ----
    // Writes the backup now when there is unsaved work (the timer does it
    // BACKUP_DELAY_MS after each change).
    void writeBackupNow();
    // Gives up the unsaved work's backup (the user discarded the work).
    void dropBackup();
    // The editor is told to end (logout, SIGTERM) with no one to ask: the
    // unsaved work is backed up and left for the next start to offer.
    void leaveBackupForNextStart();
    const QByteArray& backupFile() const { return backup.file(); }

signals:
    void levelChanged();    // the level's contents changed (edit, undo, open)
    void fileChanged();     // the path, the modified state or the read-only state changed
    void backupFailed(const QString& reason); // once, until a backup is written again

private:
    struct DiskStamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        QByteArray hash;
    };
    static DiskStamp stampOf(const QByteArray& path);
    void replace(LevelDocument level, const QByteArray& path);
    void settleSaved(const QByteArray& path);
    void changed();

    QByteArray maps;
    LevelDocument doc = newLevelDocument();
    EditHistory history;
    QByteArray filePath;
    DiskStamp stamp;        // the file as last opened or saved
    bool shipped = false;
    bool recovered = false;
    bool inGesture = false;
    LevelDocument gestureBefore;
    BackupSlot backup;
    QTimer backupTimer;
    bool backupFailing = false;
};
