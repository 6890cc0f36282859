// The launcher and the level world: keeping fetched levels (a table of
// cases), the address setting, and the whole form against the real site on
// 127.0.0.1: its pages in the tabs, levels fetched from them into 我的关卡
// and listed, the address changed at once for the tabs and started games.
#include "levelFetch.h"
#include "levelTab.h"
#include "mainForm.h"
#include "screenLayout.h"
#include "siteAddress.h"
#include "siteProcess.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QTcpServer>
#include <QToolButton>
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
    QString openedFile;  // what the stand-in browser was asked to open, a line each
    QString framesFile;  // the started game's frame count

    // Modal dialogs are answered as they come, from the keyboard: the next
    // one by answerNextDialog when set, a message box by Enter (its text
    // kept in messages, its picture taken when shootNextMessage names one).
    // Any other dialog is closed: nothing waits for a hand that never comes.
    QTimer dialogWatch;
    bool answering = false;
    std::function<void(QWidget*)> answerNextDialog;
    QString shootNextMessage;
    QStringList messages;

    void screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QTest::qWait(200);  // painted
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name));
    }

    void answerDialog()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (answering || !modal || !modal->isVisible() || qobject_cast<QProgressDialog*>(modal))
            return;
        answering = true;
        if (answerNextDialog) {
            const auto answer = std::move(answerNextDialog);
            answerNextDialog = nullptr;
            answer(modal);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            if (!shootNextMessage.isEmpty())
                screenshot(std::exchange(shootNextMessage, QString()));
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            messages << QStringLiteral("unexpected dialog: ") + modal->windowTitle();
            modal->close();
        }
        answering = false;
    }

    QStringList opened() const
    {
        return QString::fromUtf8(readAll(openedFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int frames() const { return readAll(framesFile).trimmed().toInt(); }

    static QString xdotool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(10000)) {
            tool.kill();
            tool.waitForFinished(1000);
            return QString();
        }
        return QString::fromLatin1(tool.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    // The started game's window, once it runs frames (at most 30 s).
    QString gameWindow(const QString& className)
    {
        QString window;
        (void)QTest::qWaitFor([&] {
            if (frames() > 2)
                window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                                  QLatin1Char('^') + className + QLatin1Char('$')});
            return !window.isEmpty();
        }, 30000);
        return window;
    }

    // A left click on the game's picture at (x, y), held across frames.
    void clickGame(const QString& window, int x, int y)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
        const int now = frames();
        (void)QTest::qWaitFor([&] { return frames() >= now + 2; }, 10000);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTest::qWait(150);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTest::qWait(150);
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
        // A browser that writes down what it was asked to open, for the
        // launcher and the games it starts.
        openedFile = home.path() + QStringLiteral("/opened");
        QDir().mkpath(home.path() + QStringLiteral("/bin"));
        const QString browser = home.path() + QStringLiteral("/bin/xdg-open");
        QVERIFY(writeAll(browser, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(openedFile) + "'\n"));
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(home.path()) + "/bin:" + qgetenv("PATH"));
        framesFile = home.path() + QStringLiteral("/frames");
        qputenv("BRINKO_FRAME_COUNTER", QFile::encodeName(framesFile));
        qputenv("ALSOFT_DRIVERS", "null");
        dialogWatch.setInterval(100);
        connect(&dialogWatch, &QTimer::timeout, this, &LevelWorldTest::answerDialog);
        dialogWatch.start();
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

    // One launcher against the site: its pages in the tabs under their own
    // titles, levels fetched into 我的关卡 and listed, the waits' progress,
    // limits and messages, and the address set in its dialog reaching the
    // tabs and a started game. Every dialog is answered from the keyboard.
    void theLauncherWithTheSite()
    {
        QVERIFY(saveSiteAddress(site.address));
        TmainForm form;
        form.FormCreate(QStringLiteral(BRINKO_DIST_DIR "/"), QByteArray());
        form.show();
        QCOMPARE(form.webSiteBase, site.address);

        // The site's pages take the tabs' places, under their own titles.
        for (int tab : {1, 0}) {
            form.PageControl1->setCurrentIndex(tab);
            QTRY_VERIFY_WITH_TIMEOUT(form.onlineViews[tab] && !form.localViews[tab], 60000);
            QWebEngineView* online = form.onlineViews[tab];
            QVERIFY(online->url().toString().startsWith(site.address + QString::fromLatin1(ONLINE_PAGES[tab])));
            QVERIFY2(online->title().contains(QStringLiteral("关卡世界")), qPrintable(online->title()));
            QCOMPARE(form.PageControl1->tabToolTip(tab), online->title());
            QVERIFY(online->title().startsWith(form.PageControl1->tabText(tab).remove(QStringLiteral("…"))));
        }
        QTest::qWait(1000);  // the page painted
        screenshot(QStringLiteral("launcherSiteHome"));

        // "更多关卡..." on the level tab, from the keyboard: the scene list.
        form.PageControl1->setCurrentWidget(form.levelTab);
        form.levelTab->moreButton->setFocus();
        QTest::keyClick(form.levelTab->moreButton, Qt::Key_Space);
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(form.onlineViews[0]->url().path(), QStringLiteral("/scene/sceneC.asp"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(form.onlineViews[0]->title().contains(QStringLiteral("关卡世界"))
                                     && !form.onlineViews[0]->title().contains(QLatin1String("sceneC")), 30000);
        QTest::qWait(300);
        screenshot(QStringLiteral("launcherSceneList"));

        // Its first download link: the level lands in 我的关卡, chosen and listed.
        auto click = [&form](const QString& selector) {
            QVERIFY(form.onlineViews[0]);
            form.onlineViews[0]->page()->runJavaScript(QStringLiteral("document.querySelector('%1').click()").arg(selector));
        };
        const auto chosenInTheList = [&form] {
            QListWidgetItem* item = form.levelTab->list->currentItem();
            return form.PageControl1->currentWidget() == form.levelTab && item
                && item->data(Qt::UserRole).toByteArray() == form.currentLevel;
        };
        QVERIFY(levelFiles(levelsFolder).isEmpty());
        click(QStringLiteral("a[href$=\"/file\"]"));
        QTRY_COMPARE_WITH_TIMEOUT(levelFiles(levelsFolder).size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::decodeName(form.currentLevel).startsWith(levelsFolder), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chosenInTheList(), 10000);
        const QString fetchedName = levelFiles(levelsFolder).first();
        QTest::qWait(300);
        screenshot(QStringLiteral("launcherFetchedLevel"));

        // Again: nothing more, the same level chosen.
        form.setCurrentLevel(BRINKO_DIST_DIR "/maps/peboMap1.peboMap");
        form.PageControl1->setCurrentIndex(0);
        click(QStringLiteral("a[href$=\"/file\"]"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::decodeName(form.currentLevel).startsWith(levelsFolder), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(chosenInTheList(), 10000);
        QCOMPARE(levelFiles(levelsFolder), QStringList{fetchedName});

        // Another level under a name already taken gets a second name.
        const QString taken = QStringLiteral("level2.peboMap");
        QVERIFY(fetchedName != taken);
        QVERIFY(writeAll(levelsFolder + QLatin1Char('/') + taken, shipped(7) + "\n"));
        form.PageControl1->setCurrentIndex(0);
        click(QStringLiteral("a[href=\"/api/levels/2/file\"]"));
        QTRY_COMPARE_WITH_TIMEOUT(levelFiles(levelsFolder).size(), 3, 30000);
        QCOMPARE(readAll(levelsFolder + QStringLiteral("/level2 (2).peboMap")), shipped(2));
        QCOMPARE(readAll(levelsFolder + QLatin1Char('/') + taken), shipped(7) + "\n");
        QTRY_COMPARE_WITH_TIMEOUT(form.currentLevel, QFile::encodeName(levelsFolder) + "/level2 (2).peboMap", 10000);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));

        // Any other download goes to the user's browser.
        form.PageControl1->setCurrentIndex(0);
        form.onlineViews[0]->page()->runJavaScript(QStringLiteral(
            "var a = document.createElement('a'); a.href = '/api/levels/2/picture.png'; a.download = 'p.png';"
            "document.body.appendChild(a); a.click();"));
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{site.address + QStringLiteral("/api/levels/2/picture.png")}, 30000);
        QCOMPARE(levelFiles(levelsFolder).size(), 3);

        // A server that never answers: the progress shows, Escape cancels;
        // with a short limit the wait ends by itself. Nothing is written.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QUrl stalled(QStringLiteral("http://127.0.0.1:%1/api/levels/5/file").arg(silent.serverPort()));
        form.fetchLevel(stalled, QString());
        QTRY_VERIFY_WITH_TIMEOUT(form.fetchProgress && form.fetchProgress->isVisible(), 10000);
        screenshot(QStringLiteral("launcherFetchProgress"));
        QTest::keyClick(form.fetchProgress, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!form.fetcher->busy() && !form.fetchProgress, 10000);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));  // the player cancelled: no box to close
        form.fetcher->timeLimitMs = 1000;
        form.fetchLevel(stalled, QString());
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 20000);
        QVERIFY2(messages.first().contains(QStringLiteral("超时")), qPrintable(messages.first()));
        messages.clear();
        QCOMPARE(levelFiles(levelsFolder).size(), 3);

        // A level the site does not have: its message, shown as the player sees it.
        shootNextMessage = QStringLiteral("launcherFetchMessage");
        form.fetchLevel(QUrl(site.address + QStringLiteral("/api/levels/999999/file")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 30000);
        QVERIFY2(messages.first().contains(QStringLiteral("网站上没有这个关卡")), qPrintable(messages.first()));
        messages.clear();

        // A new address in its dialog: the tabs follow at once, and so does a started game.
        const QString other = QString(site.address).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        answerNextDialog = [this, other](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            QVERIFY(input);
            QCOMPARE(input->textValue(), site.address);
            auto* line = input->findChild<QLineEdit*>();
            QVERIFY(line);
            line->selectAll();
            QTest::keyClicks(line, other);
            screenshot(QStringLiteral("launcherSiteAddress"));
            QTest::keyClick(line, Qt::Key_Return);
        };
        form.PageControl1->setCurrentIndex(1);
        form.SiteButton->setFocus();
        QTest::keyClick(form.SiteButton, Qt::Key_Space);
        QVERIFY(!answerNextDialog);
        QCOMPARE(form.webSiteBase, other);
        QCOMPARE(savedSiteAddress(), other);
        QCOMPARE(form.PageControl1->tabText(0), QStringLiteral("游戏关卡下载"));  // not yet shown again
        QTRY_VERIFY_WITH_TIMEOUT(form.onlineViews[1] && !form.localViews[1], 60000);
        QVERIFY(form.onlineViews[1]->url().toString().startsWith(other + QString::fromLatin1(ONLINE_PAGES[1])));
        QVERIFY(!form.PageControl1->tabToolTip(1).isEmpty());

        // The game, on a level that is not there: the no-level panel's button
        // and then the begin screen's "下载新关卡" open the address just set.
        form.radioItems->button(2)->setChecked(true);
        form.setCurrentLevel(QFile::encodeName(home.path()) + "/gone.peboMap");
        QFile::remove(openedFile);
        QCOMPARE(form.launchGame(form.currentLevel), 0);
        const QString window = gameWindow(form.gameWatch->games.last().className);
        QVERIFY2(!window.isEmpty(), "no game window");
        const QString sceneList = other + QString::fromLatin1(PAGE_SCENE_LIST);
        clickGame(window, 300, 280);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{sceneList}, 10000);
        clickGame(window, 325, 195);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), (QStringList{sceneList, sceneList}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form.gameWatch->games.last().running, 10000);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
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
