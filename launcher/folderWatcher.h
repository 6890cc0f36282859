// Tells when the contents of folders change, with the folders named by
// their bytes: QFileSystemWatcher takes names as text, and a folder whose
// name is not UTF-8 would be watched under another name. inotify under a
// socket notifier, on the window's thread.
#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

class FolderWatcher : public QObject {
    Q_OBJECT

public:
    explicit FolderWatcher(QObject* parent = nullptr);
    ~FolderWatcher() override;

    // Returns false when the folder cannot be watched (gone, no rights).
    bool addFolder(const QByteArray& folder);

signals:
    void changed();  // a file was made, written, renamed or removed in one of them

private:
    void drain();

    int inotify = -1;
    QSocketNotifier* notifier = nullptr;
};
