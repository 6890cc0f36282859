#include "levelFetch.h"

#include "levelFile.h"
#include "resultsFile.h"
#include "safeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

const char* const LEVEL_ENDING = ".peboMap";
const int SECOND_NAMES = 1000;  // "NAME (2)" up to "NAME (1000)"

// The name's last part, without what a file name cannot hold or hide.
QString levelFileName(const QString& suggested)
{
    QString name = suggested.section(QLatin1Char('/'), -1);
    name.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f*]")));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1String(LEVEL_ENDING)))
        name.chop(int(qstrlen(LEVEL_ENDING)));
    if (name.trimmed().isEmpty())
        name = QCoreApplication::translate("LevelFetch", "关卡");
    return name.left(100);
}

// The level file in `folder` whose content hashes to `hash`, or empty.
QByteArray sameContent(const QByteArray& folder, uint64_t hash)
{
    QDir dir(QFile::decodeName(folder));
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(LEVEL_ENDING)}, QDir::Files);
    for (const QString& name : names) {
        const QByteArray path = folder + "/" + QFile::encodeName(name);
        std::string bytes;
        if (readLevelFile(path.toStdString(), &bytes) == 0 && bytes.size() <= LEVEL_FILE_LIMIT && levelHash(bytes) == hash)
            return path;
    }
    return {};
}

}  // namespace

bool isSiteLevelFile(const QUrl& url, const QString& site)
{
    const QUrl base(site);
    static const QRegularExpression path(QStringLiteral("^/api/levels/[1-9][0-9]{0,17}/file$"));
    return url.scheme() == base.scheme() && url.host() == base.host() && url.port(-1) == base.port(-1)
        && path.match(url.path()).hasMatch() && !url.hasFragment();
}

FetchedLevel keepLevel(const QByteArray& folder, const QString& suggestedName, const QByteArray& bytes)
{
    FetchedLevel kept;
    const std::string text = bytes.toStdString();
    LevelFile level;
    if (readLevelText(text, &level) != LEVEL_LOADED) {
        kept.result = FETCH_REFUSED;
        kept.message = QCoreApplication::translate("LevelFetch", "这个文件不是游戏能读的关卡，没有保存。");
        return kept;
    }
    if (folder.isEmpty() || !QDir().mkpath(QFile::decodeName(folder))) {
        kept.message = QCoreApplication::translate("LevelFetch", "无法建立“我的关卡”文件夹：%1").arg(QFile::decodeName(folder));
        return kept;
    }
    const QByteArray existing = sameContent(folder, levelHash(text));
    if (!existing.isEmpty()) {
        kept.result = FETCH_ALREADY_THERE;
        kept.path = existing;
        kept.message = QCoreApplication::translate("LevelFetch", "这个关卡已经在“我的关卡”里了：%1").arg(QFile::decodeName(existing));
        return kept;
    }
    const QString name = levelFileName(suggestedName);
    QByteArray path;
    for (int n = 1; n <= SECOND_NAMES && path.isEmpty(); ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(n);
        const QByteArray tried = folder + "/" + QFile::encodeName(candidate + QLatin1String(LEVEL_ENDING));
        if (!QFileInfo::exists(QFile::decodeName(tried)) && !QFileInfo(QFile::decodeName(tried)).isSymLink())
            path = tried;
    }
    if (path.isEmpty()) {
        kept.message = QCoreApplication::translate("LevelFetch", "“我的关卡”里同名的关卡太多了：%1").arg(name);
        return kept;
    }
    WriteFailure failure;
    if (writeFileSafely(path.toStdString(), text, &failure) != 0) {
        kept.message = QCoreApplication::translate("LevelFetch", "无法保存关卡 %1：%2")
                           .arg(QFile::decodeName(path), QString::fromStdString(writeFailureText(failure)));
        return kept;
    }
    kept.result = FETCH_SAVED;
    kept.path = path;
    kept.message = QCoreApplication::translate("LevelFetch", "关卡已保存到“我的关卡”：%1").arg(QFile::decodeName(path));
    return kept;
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

void LevelFetcher::fetch(const QUrl& url, const QString& suggestedName, const QByteArray& toFolder)
{
    if (reply)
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
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> finishedReply(reply, [](QNetworkReply* r) { r->deleteLater(); });
    reply = nullptr;
    FetchedLevel kept;
    const int status = finishedReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cancelled) {
        kept.message = QCoreApplication::translate("LevelFetch", "已取消下载。");
    } else if (finishedReply->error() == QNetworkReply::OperationCanceledError) {
        kept.message = QCoreApplication::translate("LevelFetch", "下载超时或文件太大，没有保存：%1").arg(finishedReply->url().toString());
    } else if (finishedReply->error() != QNetworkReply::NoError || status != 200) {
        kept.message = QCoreApplication::translate("LevelFetch", "无法下载关卡 %1：%2").arg(finishedReply->url().toString(), finishedReply->errorString());
    } else {
        kept = keepLevel(folder, name, finishedReply->read(qint64(LEVEL_FILE_LIMIT) + 1));
    }
    emit finished(kept);
}
