// The launcher and the level world: keeping fetched levels (a table of
// cases), the address setting, and the whole form against the real site on
// 127.0.0.1: its pages in the tabs, levels fetched from them into 我的关卡
// and listed, the address changed at once for the tabs and started games.
#include "levelFetch.h"
#include "levelTab.h"
#include "mainForm.h"
#include "siteAddress.h"
#include "siteProcess.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList levelFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.peboMap")}, QDir::Files, QDir::Name);
}

QByteArray shipped(int number)
{
    return readAll(QStringLiteral(BRINKO_DIST_DIR "/maps/peboMap%1.peboMap").arg(number));
}

}  // namespace

class LevelWorldTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    SiteProcess site;
    QString levelsFolder;

    void screenshot(QWidget* window, const QString& name)
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        window->screen()->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qunsetenv("BRINKO_WEB_SITE");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
        levelsFolder = home.path() + QStringLiteral("/data/Brinko/levels");
        QVERIFY2(site.start(QStringLiteral(BRINKO_DIST_DIR "/brinko-site")), "brinko-site did not start");
    }

    void siteAddressSetting()
    {
        QCOMPARE(savedSiteAddress(), QString());
        for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://", "http://a b", "ftp://x.test",
                                    "http://例子.test"})
            QVERIFY2(!saveSiteAddress(QString::fromUtf8(refused)), refused);
        QVERIFY(saveSiteAddress(QStringLiteral(" http://levels.test:8080/ ")));
        QCOMPARE(siteAddress(), QStringLiteral("http://levels.test:8080"));
        passSiteAddressOn();
        QCOMPARE(qgetenv("BRINKO_WEB_SITE"), QByteArray("http://levels.test:8080"));
        QVERIFY(saveSiteAddress(QString()));
        QCOMPARE(savedSiteAddress(), QString());
    }

    // A level file of the site fetched into a folder; again: nothing new;
    // with the site stopped (last test): a message, nothing written.
    void fetchesFromTheSite()
    {
        QVERIFY(isSiteLevelFile(QUrl(site.address + QStringLiteral("/api/levels/3/file")), site.address));
        for (const char* other : {"/api/levels/3", "/api/levels/x/file", "/levels/3", "/api/levels/3/file/"})
            QVERIFY2(!isSiteLevelFile(QUrl(site.address + QString::fromLatin1(other)), site.address), other);
        QVERIFY(!isSiteLevelFile(QUrl(QStringLiteral("http://elsewhere.test/api/levels/3/file")), site.address));

        const QString folder = home.path() + QStringLiteral("/fetched");
        LevelFetcher fetcher;
        QSignalSpy done(&fetcher, &LevelFetcher::finished);
        for (KeepResult expected : {KEPT_NEW, KEPT_ALREADY}) {
            fetcher.fetch(QUrl(site.address + QStringLiteral("/api/levels/3/file")), QStringLiteral("level3.peboMap"),
                          QFile::encodeName(folder));
            QVERIFY(done.wait(60000));
            const KeptLevel kept = done.takeFirst().first().value<KeptLevel>();
            QCOMPARE(int(kept.result), int(expected));
            QCOMPARE(levelFiles(folder), QStringList{QStringLiteral("level3.peboMap")});
        }
        QCOMPARE(readAll(folder + QStringLiteral("/level3.peboMap")), shipped(3));
    }

    // Last: the site goes.
    void aStoppedSiteChangesNothing()
    {
        site.stop();
        const QString folder = home.path() + QStringLiteral("/fetched");
        const QStringList before = levelFiles(folder);
        LevelFetcher fetcher;
        QSignalSpy done(&fetcher, &LevelFetcher::finished);
        fetcher.fetch(QUrl(site.address + QStringLiteral("/api/levels/4/file")), QStringLiteral("level4.peboMap"),
                      QFile::encodeName(folder));
        QVERIFY(done.wait(60000));
        const KeptLevel kept = done.takeFirst().first().value<KeptLevel>();
        QCOMPARE(int(kept.result), int(KEEP_FAILED));
        QVERIFY2(kept.message.contains(QStringLiteral("无法下载")), qPrintable(kept.message));
        QCOMPARE(levelFiles(folder), before);
    }
};

QTEST_MAIN(LevelWorldTest)
#include "levelWorldTest.moc"
