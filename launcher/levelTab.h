// The tab "关卡": every level with a small picture of it, its caption and
// the player's record. Choosing a level makes it the current one; Enter or
// a double click starts it; "下一关" chooses the first shipped level not yet
// passed. The list is read again when the folders change and when the form
// says a game ended.
#pragma once

#include "levelList.h"

#include <QWidget>

class QFileSystemWatcher;
class QListWidget;
class QListWidgetItem;
class QPixmap;
class QProcess;
class QPushButton;
class QTimer;

class LevelTab : public QWidget {
    Q_OBJECT

public:
    explicit LevelTab(QWidget* parent = nullptr);
    ~LevelTab() override;

    // The program folder (with its trailing "/", where maps/ and the picture
    // painter are) and the player's data folder (levels/ and the results);
    // reads the list.
    void setFolders(const QString& programFolder, const QString& dataFolder);
    void refresh();
    void chooseNextLevel();  // "下一关"

    QList<LevelEntry> levels;  // in list order
    QListWidget* list;
    QPushButton* nextButton;
    QPushButton* moreButton;  // "更多关卡...": the level world's scene list

signals:
    void levelChosen(const QByteArray& path);
    void levelStarted(const QByteArray& path);
    void moreLevelsAsked();

private:
    bool cachedPicture(quint64 hash, QPixmap* picture) const;
    void showPicture(QListWidgetItem* item, const LevelEntry& level);
    void paintNextPicture();
    void pictureDone();
    QString picturePath(quint64 hash) const;

    QString programFolder;
    QByteArray shippedFolder, ownFolder;
    QString dataFolder;
    QFileSystemWatcher* watcher;
    QTimer* refreshSoon;  // folders change in bursts
    QProcess* painter;    // one level picture at a time, off the main thread
    QList<LevelEntry> waiting;  // levels whose pictures are still to be painted
    quint64 painting = 0;       // hash of the picture being painted
};
