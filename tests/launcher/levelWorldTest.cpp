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

    // Each step keeps into the same folder, after the steps before it.
    void keepsEachLevelOnceNeverOverAnother()
    {
        const QString folder = home.path() + QStringLiteral("/keep");
        const QByteArray folderBytes = QFile::encodeName(folder);
        struct Step {
            const char* name;
            QByteArray bytes;
            KeepResult result;
            const char* file;  // the level's file after the step
        };
        const Step steps[] = {
            {"a.peboMap", shipped(1), KEEP_SAVED, "a.peboMap"},
            {"b.peboMap", shipped(1), KEEP_ALREADY_THERE, "a.peboMap"},   // same content, another name
            {"a.peboMap", shipped(2), KEEP_SAVED, "a (2).peboMap"},       // same name, other content
            {"a", shipped(3), KEEP_SAVED, "a (3).peboMap"},               // the ending added
            {"a.peboMap", "not a level", KEEP_REFUSED, ""},
            {"../../x/.hidden.peboMap", shipped(4), KEEP_SAVED, "hidden.peboMap"},
            {"", shipped(5), KEEP_SAVED, "关卡.peboMap"},
        };
        int files = 0;
        for (const Step& step : steps) {
            const KeptLevel kept = keepLevel(folderBytes, QString::fromUtf8(step.name), step.bytes);
            QCOMPARE(int(kept.result), int(step.result));
            if (step.result == KEEP_SAVED)
                ++files;
            QCOMPARE(levelFiles(folder).size(), files);
            if (*step.file) {
                QCOMPARE(QFile::decodeName(kept.path), folder + QLatin1Char('/') + QString::fromUtf8(step.file));
                QCOMPARE(readAll(QFile::decodeName(kept.path)), step.bytes);
            }
        }
        QCOMPARE(readAll(folder + QStringLiteral("/a.peboMap")), shipped(1));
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
        for (KeepResult expected : {KEEP_SAVED, KEEP_ALREADY_THERE}) {
            fetcher.fetch(QUrl(site.address + QStringLiteral("/api/levels/3/file")), QStringLiteral("level3.peboMap"),
                          QFile::encodeName(folder));
            QVERIFY(done.wait(60000));
            const KeptLevel kept = done.takeFirst().first().value<KeptLevel>();
            QCOMPARE(int(kept.result), int(expected));
            QCOMPARE(levelFiles(folder), QStringList{QStringLiteral("level3.peboMap")});
        }
        QCOMPARE(readAll(folder + QStringLiteral("/level3.peboMap")), shipped(3));
    }

    void theFormWithTheSite()
    {
        // A program folder whose "pebo" writes down the site it was given.
        QTemporaryDir program;
        for (const char* part : {"maps", "bmps", "levelpicture"})
            QVERIFY(QFile::link(QStringLiteral(BRINKO_DIST_DIR "/") + QLatin1String(part), program.filePath(QLatin1String(part))));
        const QString gameSaw = program.filePath(QStringLiteral("site.txt"));
        QVERIFY(writeAll(program.filePath(QStringLiteral("pebo")),
                         "#!/bin/sh\nprintf '%s' \"$BRINKO_WEB_SITE\" > '" + QFile::encodeName(gameSaw) + "'\n"));
        QFile::setPermissions(program.filePath(QStringLiteral("pebo")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(saveSiteAddress(site.address));

        TmainForm form;
        QStringList warnings, opened;
        form.showWarning = [&warnings](const QString& text) { warnings << text; };
        form.openAddress = [&opened](const QString& address) { opened << address; };
        form.FormCreate(program.path() + QLatin1Char('/'), QByteArray());
        form.show();
        QCOMPARE(form.webSiteBase, site.address);
        // The site's home page takes the first tab's place.
        QTRY_VERIFY_WITH_TIMEOUT(form.onlineViews[0] && !form.localViews[0], 60000);
        QVERIFY(form.onlineViews[0]->url().toString().startsWith(site.address + QStringLiteral("/club/softIndex.htm")));
        QVERIFY(!form.onlineViews[0]->title().isEmpty());

        // "更多关卡..." on the level tab shows the scene list.
        form.PageControl1->setCurrentWidget(form.levelTab);
        QTest::keyClick(form.levelTab->moreButton, Qt::Key_Space);
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form.onlineViews[0]->url().path(), QStringLiteral("/scene/sceneC.asp"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!form.onlineViews[0]->title().contains(QLatin1String("sceneC")), 30000);
        QTest::qWait(500);
        screenshot(&form, QStringLiteral("launcherSceneList"));

        // Its first download link: the level lands in 我的关卡, chosen and listed.
        auto clickDownload = [&form](const QString& selector) {
            form.onlineViews[0]->page()->runJavaScript(
                QStringLiteral("document.querySelector('%1').click()").arg(selector));
        };
        QVERIFY(levelFiles(levelsFolder).isEmpty());
        clickDownload(QStringLiteral("a[href$=\"/file\"]"));
        QTRY_COMPARE_WITH_TIMEOUT(levelFiles(levelsFolder).size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::decodeName(form.currentLevel).startsWith(levelsFolder), 10000);
        const QString fetchedName = levelFiles(levelsFolder).first();
        QCOMPARE(form.PageControl1->currentWidget(), form.levelTab);
        QListWidgetItem* chosen = form.levelTab->list->currentItem();
        QVERIFY(chosen && chosen->data(Qt::UserRole).toByteArray() == form.currentLevel);
        screenshot(&form, QStringLiteral("launcherFetchedLevel"));

        // Again: nothing more.
        form.setCurrentLevel(QFile::encodeName(program.filePath(QStringLiteral("maps/peboMap1.peboMap"))));
        form.PageControl1->setCurrentIndex(0);
        clickDownload(QStringLiteral("a[href$=\"/file\"]"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::decodeName(form.currentLevel).startsWith(levelsFolder), 30000);
        QCOMPARE(levelFiles(levelsFolder), QStringList{fetchedName});

        // Another level under a name already taken gets a second name.
        const QString second = QStringLiteral("level2.peboMap");
        QVERIFY(fetchedName != second);
        QVERIFY(writeAll(levelsFolder + QLatin1Char('/') + second, shipped(7) + "\n"));
        form.PageControl1->setCurrentIndex(0);
        clickDownload(QStringLiteral("a[href=\"/api/levels/2/file\"]"));
        QTRY_COMPARE_WITH_TIMEOUT(levelFiles(levelsFolder).size(), 3, 30000);
        QCOMPARE(readAll(levelsFolder + QStringLiteral("/level2 (2).peboMap")), shipped(2));
        QCOMPARE(readAll(levelsFolder + QLatin1Char('/') + second), shipped(7) + "\n");
        QVERIFY(warnings.isEmpty());

        // Any other download goes to the browser.
        form.PageControl1->setCurrentIndex(0);
        form.onlineViews[0]->page()->runJavaScript(QStringLiteral(
            "var a = document.createElement('a'); a.href = '/api/levels/2/picture.png'; a.download = 'p.png';"
            "document.body.appendChild(a); a.click();"));
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{site.address + QStringLiteral("/api/levels/2/picture.png")}, 30000);
        QCOMPARE(levelFiles(levelsFolder).size(), 3);

        // A new address: the tabs follow at once, and so does a started game.
        const QString other = QString(site.address).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        QVERIFY(saveSiteAddress(other));
        form.followSite();
        QCOMPARE(form.webSiteBase, other);
        QTRY_VERIFY_WITH_TIMEOUT(form.onlineViews[0] && !form.localViews[0], 60000);
        QVERIFY(form.onlineViews[0]->url().toString().startsWith(other + QStringLiteral("/club/softIndex.htm")));
        form.launchGame(form.currentLevel);
        QTRY_COMPARE_WITH_TIMEOUT(readAll(gameSaw), other.toLatin1(), 10000);

        // The mode and the level are kept for the next run.
        form.radioItems->button(2)->setChecked(true);
        const QByteArray level = form.currentLevel;
        TmainForm next;
        next.FormCreate(program.path() + QLatin1Char('/'), QByteArray());
        QCOMPARE(next.currentLevel, level);
        QCOMPARE(next.radioItems->checkedId(), 2);
        form.close();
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
