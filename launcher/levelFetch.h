// Fetching a level from the level world into 我的关卡: the file's address is
// recognised among a tab's downloads, its bytes come over the network off
// the window's thread, and it is kept only when the game reads it, once per
// content, never over another file.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Whether `url` is a level file of the site `site` (same scheme, host and
// port; path /api/levels/ID/file).
bool isSiteLevelFile(const QUrl& url, const QString& site);

enum FetchResult {
    FETCH_SAVED = 0,     // a new file in the folder
    FETCH_ALREADY_THERE, // a level of the same content was there: nothing written
    FETCH_REFUSED,       // the game would not read it
    FETCH_FAILED,        // the folder or the write failed
};

struct FetchedLevel {
    FetchResult result = FETCH_FAILED;
    QByteArray path;  // the level in the folder (saved or found); empty otherwise
    QString message;  // Chinese, for the player
};

// Keeps `bytes` as a level in `folder` (file-system bytes, created when
// missing) under `suggestedName` (only its last part; ".peboMap" added when
// missing). A level of the same content already in the folder is found
// instead; a different file of the same name is never replaced: the new one
// gets a second name ("NAME (2).peboMap", ...).
FetchedLevel keepLevel(const QByteArray& folder, const QString& suggestedName, const QByteArray& bytes);

// One fetch at a time: GET with a time limit and a size limit, then keepLevel.
class LevelFetcher : public QObject {
    Q_OBJECT

public:
    explicit LevelFetcher(QObject* parent = nullptr);

    void fetch(const QUrl& url, const QString& suggestedName, const QByteArray& folder);
    void cancel();
    bool busy() const { return reply != nullptr; }

    int timeLimitMs = 20000;

signals:
    void progress(qint64 received, qint64 total);
    void finished(const FetchedLevel& kept);

private:
    void done();

    QNetworkAccessManager* network;
    QNetworkReply* reply = nullptr;
    QTimer* limit;
    QString name;
    QByteArray folder;
    bool cancelled = false;
};
