/*
 * Downloads one level at a time and hands its bytes to keepLevel on a separate thread. The time
 * limit, the size check and cancel() only abort the reply, so each of these endings still arrives
 * in done(), which picks the message. After a good download done() returns without a signal; the
 * thread posts its result back to this object, which joins the thread and then emits finished. The
 * reply and then the thread keep busy() true throughout.
 */
#include "levelFetch.h"

#include "levelFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

bool isSiteLevelFile(const QUrl& url, const QString& site)
{
    const QUrl base(site);
    // The ID has 1 to 18 digits and no leading zero, so it fits 64 bits: 42 matches, 0 and 042 do
    // not.
    static const QRegularExpression path(QStringLiteral("^/api/levels/[1-9][0-9]{0,17}/file$"));
    return url.scheme() == base.scheme() && url.host() == base.host() && url.port(-1) == base.port(-1)
        && path.match(url.path()).hasMatch() && !url.hasFragment();
}

LevelFetcher::LevelFetcher(QObject* parent)
    : QObject(parent)
    , network(new QNetworkAccessManager(this))
    , limit(new QTimer(this))
{
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this] {
        if (reply)
            reply->abort();
    });
}

LevelFetcher::~LevelFetcher()
{
    // A std::thread destroyed while joinable ends the program.
    if (keeper.joinable())
        keeper.join();
}

void LevelFetcher::fetch(const QUrl& url, const QString& suggestedName, const QByteArray& toFolder)
{
    // A fetch asked for while busy is dropped, with no signal of its own.
    if (busy())
        return;
    name = suggestedName;
    folder = toFolder;
    cancelled = false;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply = network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // A file larger than any level is not read to its end.
        if (received > qint64(LEVEL_FILE_LIMIT) + 1 && reply)
            reply->abort();
        emit progress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &LevelFetcher::done);
    // Runs over the whole transfer: progress does not restart it.
    limit->start(timeLimitMs);
}

void LevelFetcher::cancel()
{
    if (!reply)
        return;
    cancelled = true;
    reply->abort();
}

void LevelFetcher::done()
{
    limit->stop();
    // done() runs inside the reply's own signal, so the reply is released by deleteLater, on
    // whichever path the function is left.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> finishedReply(reply, [](QNetworkReply* r) { r->deleteLater(); });
    reply = nullptr;
    KeptLevel kept;
    const int status = finishedReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested first because cancel() and the limits end in the same network error; only the flag
    // tells them apart. The HTTP status goes before the general error, since a 404 sets both;
    // status 0 means that no HTTP answer came.
    if (cancelled) {
        kept.message = QCoreApplication::translate("LevelFetch", "已取消下载。");
    } else if (finishedReply->error() == QNetworkReply::OperationCanceledError) {
        kept.message = QCoreApplication::translate("LevelFetch", "下载超时或文件太大，没有保存：%1").arg(finishedReply->url().toString());
    } else if (status != 0 && status != 200) {
        kept.message = QCoreApplication::translate("LevelFetch", "无法下载关卡 %1：网站回答 %2%3。")
                           .arg(finishedReply->url().toString())
                           .arg(status)
                           .arg(status == 404 ? QCoreApplication::translate("LevelFetch", "（网站上没有这个关卡）") : QString());
    } else if (finishedReply->error() != QNetworkReply::NoError) {
        kept.message = QCoreApplication::translate("LevelFetch", "无法下载关卡 %1：%2").arg(finishedReply->url().toString(), finishedReply->errorString());
    } else {
        // One byte above the limit is read, so an oversized body stays oversized instead of being
        // cut to fit. The thread works on copies of folder, name and bytes.
        keeper = std::thread([this, folder = folder, name = QFile::encodeName(name),
                              bytes = finishedReply->read(qint64(LEVEL_FILE_LIMIT) + 1).toStdString()] {
            auto kept = std::make_shared<KeptLevel>(keepLevel(folder, name, bytes));
            // Queued to this object's thread, as a thread cannot join itself. The join comes
            // before the signal, so a slot finds busy() false and may fetch again.
            QMetaObject::invokeMethod(this, [this, kept] {
                keeper.join();
                emit finished(*kept);
            }, Qt::QueuedConnection);
        });
        return;
    }
    emit finished(kept);
}
