// Fetching a level from the level world into 我的关卡: the file's address is
// recognised among a tab's downloads, its bytes come over the network off
// the window's thread, and it is kept only when the game reads it, once per
// content, never over another file.
#pragma once

#include "levelImport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <thread>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Whether `url` is a level file of the site `site` (same scheme, host and
// port; path /api/levels/ID/file).
bool isSiteLevelFile(const QUrl& url, const QString& site);

// One fetch at a time: GET with a time limit and a size limit, then keepLevel
// (levelImport.h) under the suggested name, on a thread of its own: it reads
// every level of the folder to find the same one.
class LevelFetcher : public QObject {
    Q_OBJECT

public:
    explicit LevelFetcher(QObject* parent = nullptr);
    ~LevelFetcher() override;  // a keeping under way is waited for

    void fetch(const QUrl& url, const QString& suggestedName, const QByteArray& folder);
    void cancel();
    bool busy() const { return reply != nullptr || keeper.joinable(); }
    bool wasCancelled() const { return cancelled; }  // the last fetch, by cancel()

    int timeLimitMs = 20000;

signals:
    void progress(qint64 received, qint64 total);
    void finished(const KeptLevel& kept);

private:
    void done();

    QNetworkAccessManager* network;
    QNetworkReply* reply = nullptr;
    QTimer* limit;
    QString name;
    QByteArray folder;
    bool cancelled = false;
    std::thread keeper;
};
