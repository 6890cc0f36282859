// The tab "关卡": every level with a small picture of it, its caption and
// the player's record. Choosing a level makes it the current one; Enter or
// a double click starts it; "下一关" chooses the first shipped level not yet
// passed. The list is read again, beside the window (levelScanner.h), when
// the folders change and when the form says a game ended.
#pragma once

#include "levelList.h"

#include <QWidget>

class FolderWatcher;
class LevelScanner;
class QListWidget;
class QListWidgetItem;
class QPixmap;
class QProcess;
class QPushButton;
class QTimer;
class RunButtons;

class LevelTab : public QWidget {
    Q_OBJECT

public:
    explicit LevelTab(QWidget* parent = nullptr);
    ~LevelTab() override;

    // The program folder (with its trailing "/", where maps/ and the picture
    // painter are) and the player's data folder (levels/ and the results, as
    // file-system bytes); reads the list.
    void setFolders(const QString& programFolder, const QByteArray& dataFolder);
    void refresh();  // soon: the list changes once the files are read
    LevelScanner* scanner;
    void chooseNextLevel();  // "下一关"
    // Chooses the level at path (as the list names it) now, or when the
    // list is next read and holds it.
    void selectLevel(const QByteArray& path);

    QList<LevelEntry> levels;  // in list order
    QListWidget* list;
    QPushButton* nextButton;
    RunButtons* runButtons;  // "观看最佳" and "看演示" for the chosen level
    QPushButton* moreButton;  // "更多关卡...": the level world's scene list

signals:
    void levelChosen(const QByteArray& path);
    void levelStarted(const QByteArray& path);
    void moreLevelsAsked();

private:
    void showListing(const LevelListing& listing);
    bool cachedPicture(quint64 hash, QPixmap* picture) const;
    void showPicture(QListWidgetItem* item, const LevelEntry& level);
    void paintNextPicture();
    void pictureDone();
    QString picturePath(quint64 hash) const;

    QString programFolder;
    QByteArray shippedFolder, ownFolder;
    QByteArray dataFolder;
    LevelListing shown;
    bool listed = false;  // shown holds a listing
    FolderWatcher* watcher;
    QTimer* refreshSoon;  // folders change in bursts
    QProcess* painter;    // one level picture at a time, off the main thread
    QList<LevelEntry> waiting;  // levels whose pictures are still to be painted
    quint64 painting = 0;       // hash of the picture being painted
    QByteArray wanted;          // selectLevel's path, until the list holds it
};
