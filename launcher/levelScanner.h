// The level list read beside the window: the folders, the results file and
// every changed level file are read on a thread of their own, so that
// folders of big files never hold the window up. A scan asked for while one
// runs follows it; unchanged files are not read again (levelScan.h).
#pragma once

#include "levelList.h"

#include <QObject>

#include <atomic>
#include <thread>

class LevelScanner : public QObject {
    Q_OBJECT

public:
    explicit LevelScanner(QObject* parent = nullptr);
    ~LevelScanner() override;  // a scan under way is stopped and waited for

    // The folders as bytes; an empty data folder has no levels or results.
    void setFolders(const QByteArray& shippedFolder, const QByteArray& dataFolder);
    void scan();
    bool scanning() const { return worker.joinable(); }
    int filesRead() const { return cache.filesRead; }

signals:
    void scanned(const LevelListing& listing);

private:
    void finished(const LevelListing& listing, const LevelScanCache& learnt);

    QByteArray shippedFolder, dataFolder;
    LevelScanCache cache;  // the thread's while it runs
    std::thread worker;
    std::atomic<bool> stop{false};
    bool again = false;  // asked for while a scan ran
};
