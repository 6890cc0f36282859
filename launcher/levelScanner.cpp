/*
 * Runs listLevels on a worker thread and delivers the listing in this object's own thread. worker
 * stays joinable from scan() until finished() joins it, and that alone marks a scan as running.
 * The cache passes between the threads without a lock: the worker only reads it, and finished()
 * replaces it after the join.
 */
#include "levelScanner.h"

#include "userFolders.h"

#include <QMetaObject>

#include <memory>

LevelScanner::LevelScanner(QObject* parent)
    : QObject(parent)
{
}

LevelScanner::~LevelScanner()
{
    // listLevels looks at stop between files, so the join waits for at most the file in hand once
    // the files are being scanned.
    stop = true;
    if (worker.joinable())
        worker.join();
}

void LevelScanner::setFolders(const QByteArray& shippedFolder_, const QByteArray& dataFolder_)
{
    shippedFolder = shippedFolder_;
    dataFolder = dataFolder_;
}

void LevelScanner::scan()
{
    if (scanning()) {
        // However many requests come during a scan, one more scan follows.
        again = true;
        return;
    }
    // Copied, so setFolders may change the members while the thread runs.
    const QByteArray shipped = shippedFolder, data = dataFolder;
    worker = std::thread([this, shipped, data] {
        std::vector<ResultRecord> results;
        if (!data.isEmpty())
            readResults(data.toStdString(), &results);
        auto learnt = std::make_shared<LevelScanCache>();
        auto listing = std::make_shared<LevelListing>(
            listLevels(shipped, QByteArray::fromStdString(levelsFolderIn(data.toStdString())), results, cache, learnt.get(), &stop));
        QMetaObject::invokeMethod(this, [this, listing, learnt] { finished(*listing, *learnt); }, Qt::QueuedConnection);
    });
}

void LevelScanner::finished(const LevelListing& listing, const LevelScanCache& learnt)
{
    // Must come first: it frees cache for writing and lets scan() start a new thread.
    worker.join();
    cache = learnt;
    // Shown even when more changed meanwhile: folders that never rest
    // still get a list.
    const bool more = again;
    again = false;
    emit scanned(listing);
    if (more)
        scan();
}
