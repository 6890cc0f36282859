/*
 * Holds one level with its file, history and backup and keeps them in step through a few shared
 * paths. Opening, starting anew and recovering go through replace, which resets what belonged to
 * the former level. Finished edits compare the level before and after, and a recorded difference
 * restarts the backup timer. Saving ends in settleSaved, which drops the backup and takes a new
 * stamp of the file. An unfinished gesture is closed before a change, undo, redo or save, so that
 * it becomes a step of its own.
 */
#include "editorDocument.h"

#include "fileAccess.h"
#include "levelLoader.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// realpath needs an existing path. A missing one gives an empty result, which callers must test
// before comparing, since two empty results would look equal.
QByteArray canonical(const QByteArray& path)
{
    char resolved[PATH_MAX];
    return realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace

EditorDocument::EditorDocument(const QByteArray& mapsFolder, QObject* parent) : QObject(parent), maps(mapsFolder)
{
    backupTimer.setSingleShot(true);
    backupTimer.setInterval(BACKUP_DELAY_MS);
    connect(&backupTimer, &QTimer::timeout, this, &EditorDocument::writeBackupNow);
}

QString EditorDocument::displayName() const
{
    if (filePath.isEmpty())
        return QCoreApplication::translate("EditorDocument", "未命名");
    return shownPath(filePath.mid(filePath.lastIndexOf('/') + 1));
}

bool EditorDocument::isShippedPath(const QByteArray& path) const
{
    // The folder is resolved, not the file, so a file that does not exist yet can be asked about
    // and a link to the folder is recognised. Files in subfolders do not match.
    const QByteArray shippedFolder = canonical(maps);
    return !shippedFolder.isEmpty() && canonical(folderOfPath(path)) == shippedFolder;
}

EditorDocument::DiskStamp EditorDocument::stampOf(const QByteArray& path)
{
    DiskStamp stamp;
    struct stat status {};
    if (path.isEmpty() || stat(path.constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = status.st_size;
    // Seconds and nanoseconds in one number: 5 s and 20 ns give 5000000020.
    stamp.modifiedNs = static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    QByteArray bytes;
    QString reason;
    if (readWholeFile(path, static_cast<qint64>(LEVEL_FILE_LIMIT) + 1, &bytes, &reason))
        stamp.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stamp;
}

bool EditorDocument::changedOnDisk() const
{
    if (filePath.isEmpty() || !stamp.exists)
        return false;
    const DiskStamp now = stampOf(filePath);
    if (!now.exists)
        return false; // gone: saving makes it again, nothing of another program is lost
    // Equal size and time settle it without a look at the hash. A file that was merely touched has
    // another time but the same hash, and counts as unchanged.
    if (now.size == stamp.size && now.modifiedNs == stamp.modifiedNs)
        return false;
    return now.hash != stamp.hash;
}

void EditorDocument::replace(LevelDocument level, const QByteArray& path)
{
    backupTimer.stop();
    // The slot's backup goes here, so a caller that takes over a backup must do so after this
    // call.
    backup.remove();
    backupFailing = false;
    doc = std::move(level);
    history = EditHistory{};
    inGesture = false;
    filePath = path;
    stamp = stampOf(path);
    // A file in a folder that cannot be written to is treated like a shipped one, so saving asks
    // for a new place.
    shipped = !path.isEmpty() && (isShippedPath(path) || access(folderOfPath(path).constData(), W_OK) != 0);
    recovered = false;
    emit levelChanged();
    emit fileChanged();
}

void EditorDocument::startNew()
{
    replace(newLevelDocument(), QByteArray());
}

bool EditorDocument::open(const QByteArray& path, QString* error, QString* notes)
{
    QByteArray bytes;
    QString reason;
    if (!readWholeFile(path, static_cast<qint64>(LEVEL_FILE_LIMIT), &bytes, &reason)) {
        *error = QCoreApplication::translate("EditorDocument", "无法读取文件“%1”：%2").arg(shownPath(path), reason);
        return false;
    }
    LevelDocument level;
    std::string message;
    if (readLevelDocument(bytes.toStdString(), &level, &message) != 0) {
        *error = QCoreApplication::translate("EditorDocument", "无法打开“%1”：%2").arg(shownPath(path), QString::fromStdString(message));
        return false;
    }
    removeLeftTemporaries(folderOfPath(path).toStdString(), ".peboMap");
    replace(std::move(level), path);

    // What the file holds that a save cannot keep is changed now, as the
    // first change of the history, so that the title shows it and undo
    // shows the file as it was.
    std::vector<std::string> captionNotes;
    const std::string caption = keptCaption(doc.caption, &captionNotes);
    for (const std::string& note : captionNotes)
        message += note + "\n";
    if (caption != doc.caption)
        change([&](LevelDocument* d) { d->caption = caption; });
    // Any note makes the level count as unsaved, even when the caption was kept and the history
    // holds no change; the timer is started here for that case.
    if (!message.empty()) {
        markNoneSaved(&history);
        emit fileChanged();
        backupTimer.start();
    }
    *notes = QString::fromStdString(message).trimmed();
    return true;
}

bool EditorDocument::recover(const BackupRecord& record, QString* error)
{
    LevelDocument level;
    std::string message;
    if (readLevelDocument(record.text.toStdString(), &level, &message) != 0) {
        *error = QCoreApplication::translate("EditorDocument", "备份里的关卡已损坏");
        return false;
    }
    replace(std::move(level), record.levelPath);
    // This must follow replace, which removes the slot's backup and would otherwise delete the one
    // just adopted. If another editor was first, the work just loaded is dropped for a new level,
    // so that two editors do not go on with the same backup.
    if (!backup.adopt(record.file)) {
        *error = QCoreApplication::translate("EditorDocument", "这个备份已被另一个编辑器恢复");
        startNew();
        return false;
    }
    recovered = true;
    markNoneSaved(&history);
    emit fileChanged();
    return true;
}

void EditorDocument::changed()
{
    emit levelChanged();
    emit fileChanged();
    // Starting a running timer begins its delay again, so a burst of edits leads to one backup
    // after the last of them.
    backupTimer.start();
}

void EditorDocument::change(const std::function<void(LevelDocument*)>& edit, bool typing)
{
    endGesture();
    const LevelDocument before = doc;
    edit(&doc);
    if (recordChange(&history, before, doc, typing))
        changed();
}

void EditorDocument::changeDuringGesture(const std::function<void(LevelDocument*)>& edit)
{
    if (!inGesture) {
        // Only the first step takes the copy, so a gesture of ten steps is undone back to before
        // the first.
        gestureBefore = doc;
        inGesture = true;
    }
    edit(&doc);
    emit levelChanged();
}

void EditorDocument::endGesture()
{
    if (!inGesture)
        return;
    // Cleared before the signals go out, so a slot that calls back in does not record the gesture
    // twice.
    inGesture = false;
    if (recordChange(&history, gestureBefore, doc))
        changed();
}

bool EditorDocument::undo()
{
    endGesture();
    if (undoChange(&history, &doc) != 0)
        return false;
    changed();
    return true;
}

bool EditorDocument::redo()
{
    endGesture();
    if (redoChange(&history, &doc) != 0)
        return false;
    changed();
    return true;
}

bool EditorDocument::saveTo(const QByteArray& path, QString* error)
{
    endGesture();
    std::string text, refusal;
    // The text is made before the file is touched, so a level the writer refuses leaves the disk
    // as it is.
    if (levelDocumentText(doc, &text, &refusal) != 0) {
        *error = QCoreApplication::translate("EditorDocument", "不能保存：%1。").arg(QString::fromStdString(refusal));
        return false;
    }
    QString reason;
    if (!writeWholeFile(path, QByteArray::fromStdString(text), &reason)) {
        *error = QCoreApplication::translate("EditorDocument", "没有保存“%1”：%2。原来的文件没有改动。").arg(shownPath(path), reason);
        return false;
    }
    removeLeftTemporaries(folderOfPath(path).toStdString(), ".peboMap");
    settleSaved(path);
    return true;
}

bool EditorDocument::isOwnFile(const QByteArray& path) const
{
    if (filePath.isEmpty())
        return false;
    struct stat own {}, other {};
    if (stat(filePath.constData(), &own) == 0)
        return stat(path.constData(), &other) == 0 && own.st_dev == other.st_dev && own.st_ino == other.st_ino;
    const QByteArray folder = canonical(folderOfPath(path));
    return !folder.isEmpty() && folder == canonical(folderOfPath(filePath)) &&
           path.mid(path.lastIndexOf('/') + 1) == filePath.mid(filePath.lastIndexOf('/') + 1);
}

void EditorDocument::wroteOwnFile()
{
    endGesture();
    settleSaved(filePath);
}

void EditorDocument::settleSaved(const QByteArray& path)
{
    backupTimer.stop();
    backup.remove();
    backupFailing = false;
    filePath = path;
    // Without a new stamp the editor's own write would look like another program's change.
    stamp = stampOf(path);
    shipped = isShippedPath(path);
    recovered = false;
    markSaved(&history);
    emit fileChanged();
}

void EditorDocument::writeBackupNow()
{
    backupTimer.stop();
    if (!isModified()) {
        backup.remove(); // undone back to the file: nothing unsaved
        return;
    }
    std::string text, refusal;
    if (levelDocumentText(doc, &text, &refusal) != 0)
        return; // the writer refuses this state (a caption undone to the file's); the last backup stays
    QString reason;
    if (backup.write(filePath, QByteArray::fromStdString(text), &reason)) {
        backupFailing = false;
        return;
    }
    // Only the first failure in a row is reported; a successful write, a save or a replaced level
    // arms the report again.
    if (!backupFailing) {
        backupFailing = true;
        emit backupFailed(reason);
    }
}

void EditorDocument::dropBackup()
{
    backupTimer.stop();
    backup.remove();
}

void EditorDocument::leaveBackupForNextStart()
{
    endGesture();
    writeBackupNow();
    backup.release();
}
