// The launcher form's logic with the system behind its seams: what it starts,
// which windows it closes, which pages it opens, when an online page
// replaces a local one, and how it reports a game that cannot start.
#include "fileNameBytes.h"
#include "detachedProgram.h"
#include "launchLine.h"
#include "levelChooser.h"
#include "levelFolder.h"
#include "levelList.h"
#include "levelTab.h"
#include "mainForm.h"
#include "pictureFiles.h"
#include "publisherPages.h"
#include "qtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <dirent.h>
#include <sys/stat.h>
#include <tuple>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Calls back on each paint of the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> painted) : painted(std::move(painted)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted();
        return false;
    }

private:
    std::function<void()> painted;
};

class MainFormTest : public QObject {
    Q_OBJECT

    struct Start {
        QByteArray program;
        QByteArray argument;
    };

    QTemporaryDir folder;
    QString exeDir;
    std::unique_ptr<TmainForm> form;
    QList<Start> starts;
    QStringList closed;  // "className pid"
    QStringList opened;
    QStringList warnings;
    bool startSucceeds = true;
    QByteArray chosenFile;
    std::optional<bool> firstPaintHadPages;  // whether the web pages were made when the form first painted
    std::function<QByteArray()> realChooser;  // the form's own "选择关卡..." chooser

    // The form as main() makes it, with the seams recording instead of
    // acting; each recorded start gets the pid 1000 + its index and runs
    // until the test says otherwise.
    void createForm(const QByteArray& firstArgument, bool realGames = false)
    {
        form = std::make_unique<TmainForm>();
        if (!realGames) {
            form->startProgram = [this](const QByteArray& program, const QByteArray& argument, QString* failure) {
                starts.append({program, argument});
                GameProcess game;
                if (startSucceeds)
                    game.pid = 1000 + starts.size() - 1;
                else
                    *failure = QStringLiteral("No such file or directory");
                return game;
            };
            form->gameWatch->pollGame = [](GameProcess*, QString*) { return GAME_RUNNING; };
        }
        form->closeWindowsOfClass = [this](const QString& className, long pid) {
            closed.append(className + QStringLiteral(" ") + QString::number(pid));
            return 1;
        };
        form->openAddress = [this](const QString& address) { opened.append(address); };
        realChooser = form->chooseLevelFile;
        form->chooseLevelFile = [this] { return chosenFile; };
        form->showWarning = [this](const QString& text) { warnings.append(text); };
        form->FormCreate(exeDir, firstArgument);
    }

    void selectMode(int index) { form->radioItems->button(index)->setChecked(true); }

    QByteArray exeDirBytes() const { return QFile::encodeName(exeDir); }

    static bool touch(const QByteArray& path)
    {
        int file = open(path.constData(), O_CREAT | O_WRONLY, 0600);
        return file >= 0 && close(file) == 0;
    }

    void writeProgram(const QString& name, const QByteArray& script)
    {
        QFile file(exeDir + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        exeDir = folder.path() + QStringLiteral("/");
        starts.clear();
        closed.clear();
        opened.clear();
        warnings.clear();
        startSucceeds = true;
        chosenFile.clear();
        qputenv("BRINKO_WEB_SITE", "http://127.0.0.1:9");
        // Each case starts with no remembered mode, level or site address.
        const QString config = folder.path() + QStringLiteral("/config");
        QVERIFY(QDir(config).removeRecursively());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    }

    void cleanup()
    {
        form.reset();
        QFile::remove(exeDir + QStringLiteral("pebo"));
    }

    void noArgumentShowsDefaultLevelAndStartsNothing()
    {
        createForm(QByteArray());
        QCOMPARE(form->currentLevel, exeDirBytes() + "maps/peboMap1.peboMap");
        QCOMPARE(form->Label2->toolTip(), QStringLiteral("(当前关卡:") + exeDir + QStringLiteral("maps/peboMap1.peboMap)"));
        QVERIFY(starts.isEmpty());
        QCOMPARE(form->launchCount, 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Zantor系列之Brinko"));
    }

    void firstStartOfDefaultLevelInMode0()
    {
        createForm(QByteArray());
        form->SpeedButton1Click();
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, exeDirBytes() + "pebo");
        QCOMPARE(starts[0].argument, exeDirBytes() + "*" + exeDirBytes() + "maps/peboMap1.peboMap*ZANTORPEBOWINCLASS0*0*");
        QCOMPARE(form->launchedLevel, form->currentLevel);
    }

    // The level path travels as the bytes it was given, also when they are
    // not UTF-8.
    void commandLineLevelStartsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::newRow("relative with a blank") << QByteArray("levels/my level.peboMap");
        QTest::newRow("CJK") << QByteArray("/home/u/\xe5\x85\xb3\xe5\x8d\xa1.peboMap");
        QTest::newRow("not UTF-8") << QByteArray("/tmp/lvl\xff\xfe\xc3.peboMap");
    }

    void commandLineLevelStartsAtOnce()
    {
        QFETCH(QByteArray, level);
        createForm(level);
        QCOMPARE(form->Label2->toolTip(), QStringLiteral("(当前关卡:") + QFile::decodeName(level) + QStringLiteral(")"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].argument, exeDirBytes() + "*" + level + "*ZANTORPEBOWINCLASS0*0*");
        QCOMPARE(form->gameWatch->games.size(), 1);
        QCOMPARE(form->gameWatch->games[0].className, QStringLiteral("ZANTORPEBOWINCLASS0"));
    }

    // The next launcher opens with the mode and the level of the last one;
    // a level given by a relative path is remembered by its absolute path,
    // and a remembered level that is gone gives the default level again.
    void remembersTheModeAndTheLevel()
    {
        QTemporaryDir levels;
        const QByteArray level = QFile::encodeName(levels.path()) + "/mine.peboMap";
        writeFile(level, levelBytes("mine"));
        const QByteArray here = QDir::currentPath().toLocal8Bit();
        QVERIFY(QDir::setCurrent(levels.path()));
        createForm(QByteArray());
        selectMode(2);
        form->setCurrentLevel("mine.peboMap");
        form.reset();
        QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(here)));

        createForm(QByteArray());
        QCOMPARE(form->currentLevel, level);
        QVERIFY(form->radioItems->button(2)->isChecked());
        form.reset();

        QVERIFY(QFile::remove(QFile::decodeName(level)));
        createForm(QByteArray());
        QCOMPARE(form->currentLevel, exeDirBytes() + "maps/peboMap1.peboMap");
        QVERIFY(form->radioItems->button(2)->isChecked());
    }

    // Three starts, the mode read at each one, and closing in start order,
    // each class with the process that was started under it.
    void threeStartsThenClose()
    {
        createForm(QByteArray());
        form->SpeedButton1Click();
        selectMode(2);
        form->SpeedButton1Click();
        selectMode(1);
        form->SpeedButton1Click();
        startSucceeds = false;  // a failed start still counts, and is said
        form->SpeedButton1Click();

        QCOMPARE(starts.size(), 4);
        const QByteArray line = exeDirBytes() + "*" + exeDirBytes() + "maps/peboMap1.peboMap*ZANTORPEBOWINCLASS";
        QCOMPARE(starts[0].argument, line + "0*0*");
        QCOMPARE(starts[1].argument, line + "1*2*");
        QCOMPARE(starts[2].argument, line + "2*1*");
        QCOMPARE(starts[3].argument, line + "3*1*");
        QCOMPARE(form->launchCount, 4);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(exeDir + QStringLiteral("pebo")));

        // The second game has ended by the time the launcher closes.
        form->gameWatch->pollGame = [](GameProcess* game, QString*) { return game->pid == 1001 ? GAME_ENDED : GAME_RUNNING; };
        QVERIFY(closed.isEmpty());
        form->close();
        QCOMPARE(closed, (QStringList{"ZANTORPEBOWINCLASS0 1000", "ZANTORPEBOWINCLASS2 1002"}));
    }

    // A "*" in the level or in the program folder would cut the game's line
    // in the wrong place: nothing starts and the user is told.
    void starInPathIsRefused_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QString>("named");
        QTest::newRow("level") << QString() << QByteArray("/tmp/a*b.peboMap") << QStringLiteral("/tmp/a*b.peboMap");
        QTest::newRow("program folder") << QStringLiteral("/opt/br*nko/") << QByteArray("/tmp/ok.peboMap")
                                        << QStringLiteral("/opt/br*nko/");
    }

    void starInPathIsRefused()
    {
        QFETCH(QString, programFolder);
        QFETCH(QByteArray, level);
        QFETCH(QString, named);
        if (!programFolder.isEmpty())
            exeDir = programFolder;
        createForm(level);
        QVERIFY(starts.isEmpty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(named), qPrintable(warnings[0]));
        QCOMPARE(form->launchCount, 0);
        QVERIFY(form->gameWatch->games.isEmpty());
    }

    void cancelledDialogChangesNothing()
    {
        createForm(QByteArray());
        const QString label = form->Label2->text();
        form->SpeedButton3Click();
        QVERIFY(starts.isEmpty());
        QCOMPARE(form->Label2->text(), label);
        QCOMPARE(form->currentLevel, exeDirBytes() + "maps/peboMap1.peboMap");
    }

    void chosenFileBecomesCurrentAndStarts()
    {
        createForm(QByteArray());
        chosenFile = "/home/u/\xff\xfe关卡/two.peboMap";
        form->SpeedButton3Click();
        QCOMPARE(form->currentLevel, chosenFile);
        QCOMPARE(form->Label2->toolTip(), QStringLiteral("(当前关卡:/home/u/\uFFFD\uFFFD关卡/two.peboMap)"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].argument, exeDirBytes() + "*" + chosenFile + "*ZANTORPEBOWINCLASS0*0*");
        form->SpeedButton1Click();
        QCOMPARE(starts[1].argument, exeDirBytes() + "*" + chosenFile + "*ZANTORPEBOWINCLASS1*0*");
    }

    // The editor's file dialog reads a name that is not UTF-8 with
    // replacement characters; the file's own bytes are found again in its
    // folder, unless two names read the same.
    void chosenNameThatIsNotUtf8()
    {
        const QByteArray odd = exeDirBytes() + "lvl\xff\xfe.peboMap";
        QVERIFY(touch(odd));
        const QString shown = QFile::decodeName(odd);
        QVERIFY(shown.contains(QChar::ReplacementCharacter));
        QCOMPARE(chosenFileBytes(shown), odd);
        const QByteArray twin = exeDirBytes() + "lvl\xfe\xff.peboMap";
        QVERIFY(touch(twin));
        QCOMPARE(chosenFileBytes(shown), QFile::encodeName(shown));
        unlink(odd.constData());
        unlink(twin.constData());
    }

    // A folder of every kind of entry: the chooser's listing holds its
    // folders and regular level files, by their own bytes, in reading order.
    void levelFolderListsNamesAsBytes()
    {
        QTemporaryDir fixture;
        const QByteArray root = QFile::encodeName(fixture.path());
        for (const char* name : {"\xff\xfe关卡.peboMap", "b10.peboMap", "b2.peboMap", "UPPER.PEBOMAP", ".hidden.peboMap",
                                 "notes.txt", "peboMap"})
            QVERIFY(touch(root + "/" + name));
        for (const char* name : {"sub", "folder.peboMap", ".hiddenFolder", "\xe9t\xe9"})
            QVERIFY(mkdir((root + "/" + name).constData(), 0700) == 0);
        QVERIFY(mkfifo((root + "/fifo.peboMap").constData(), 0600) == 0);
        QVERIFY(symlink("nowhere", (root + "/dangling.peboMap").constData()) == 0);
        QVERIFY(symlink("b2.peboMap", (root + "/link.peboMap").constData()) == 0);

        QList<FolderEntry> entries;
        QString error;
        QVERIFY(listLevelFolder(root, &entries, &error));
        QList<QByteArray> listed;
        for (const FolderEntry& entry : entries)
            listed.append((entry.isFolder ? "folder " : "level ") + entry.name);
        const QList<QByteArray> expected = {"folder folder.peboMap", "folder sub", "folder \xe9t\xe9",
                                            "level b2.peboMap", "level b10.peboMap", "level link.peboMap",
                                            "level UPPER.PEBOMAP", "level \xff\xfe关卡.peboMap"};
        QCOMPARE(listed, expected);

        QVERIFY(!listLevelFolder(root + "/missing", &entries, &error));
        QVERIFY(entries.isEmpty());
        QVERIFY(!error.isEmpty());

        QCOMPARE(folderOf("/a/b.peboMap"), QByteArray("/a"));
        QCOMPARE(folderOf("/b.peboMap"), QByteArray("/"));
        QCOMPARE(folderOf("b.peboMap"), QFile::encodeName(QDir::currentPath()));
        QCOMPARE(joinPath("/", "x"), QByteArray("/x"));
        QCOMPARE(joinPath("/a", "x"), QByteArray("/a/x"));
    }

    // The chooser by keyboard: it opens on the given level, Enter opens a
    // folder, Backspace comes back to it, a typed path is gone to without
    // choosing, and Enter on a level chooses that level's own bytes.
    void levelChooserByKeyboard()
    {
        QTemporaryDir fixture;
        const QByteArray root = QFile::encodeName(fixture.path());
        const QByteArray odd = "\xff\xfe关卡.peboMap";
        QVERIFY(touch(root + "/a.peboMap"));
        QVERIFY(touch(root + "/" + odd));
        QVERIFY(mkdir((root + "/sub").constData(), 0700) == 0);
        QVERIFY(touch(root + "/sub/inner.peboMap"));

        LevelChooser chooser(nullptr);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QVERIFY(chooser.showFolder(root, odd));
        QVERIFY(chooser.problem->isHidden());
        QCOMPARE(chooser.levelList->count(), 2);
        QCOMPARE(chooser.chosenPath(), root + "/" + odd);
        QCOMPARE(chooser.levelList->currentItem()->text(), QStringLiteral("\uFFFD\uFFFD关卡.peboMap"));

        chooser.folderList->setFocus();
        QCOMPARE(chooser.folderList->count(), 2);  // ".." and "sub"
        QTest::keyClick(chooser.folderList, Qt::Key_Down);
        QTest::keyClick(chooser.folderList, Qt::Key_Return);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.shownFolder(), root + "/sub");
        QCOMPARE(chooser.chosenPath(), root + "/sub/inner.peboMap");
        QTest::keyClick(chooser.levelList, Qt::Key_Backspace);
        QCOMPARE(chooser.shownFolder(), root);
        QCOMPARE(chooser.folderList->currentItem()->text(), QStringLiteral("sub"));
        QTest::keyClick(chooser.folderList, Qt::Key_Up);
        QTest::keyClick(chooser.folderList, Qt::Key_Return);  // ".."
        QCOMPARE(chooser.shownFolder(), folderOf(root));

        chooser.pathEdit->setFocus();
        chooser.pathEdit->selectAll();
        QTest::keyClicks(chooser.pathEdit, fixture.path() + QStringLiteral("/sub/"));
        QTest::keyClick(chooser.pathEdit, Qt::Key_Return);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.shownFolder(), root + "/sub");
        QTest::keyClick(chooser.levelList, Qt::Key_Return);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.chosenPath(), root + "/sub/inner.peboMap");

        QVERIFY(!chooser.showFolder(root + "/missing"));
        QVERIFY(!chooser.problem->isHidden());
        QVERIFY(chooser.problem->text().contains(QStringLiteral("无法打开文件夹")));
        QCOMPARE(chooser.levelList->count(), 0);
        QVERIFY(!chooser.buttons->button(QDialogButtonBox::Open)->isEnabled());
    }

    // "选择关卡..." opens the chooser in the current level's folder on that
    // level (among the shipped levels when its folder is gone); the level
    // chosen there is started by its own bytes.
    void chooserOpensAtTheCurrentLevel_data()
    {
        QTest::addColumn<bool>("folderGone");
        QTest::newRow("current level's folder") << false;
        QTest::newRow("folder gone") << true;
    }

    void chooserOpensAtTheCurrentLevel()
    {
        QFETCH(bool, folderGone);
        QTemporaryDir fixture;
        const QByteArray root = QFile::encodeName(fixture.path());
        const QByteArray odd = root + "/\xff\xfe关卡.peboMap";
        QVERIFY(touch(root + "/a.peboMap"));
        QVERIFY(touch(odd));
        const QByteArray maps = exeDirBytes() + "maps";
        mkdir(maps.constData(), 0700);
        QVERIFY(touch(maps + "/peboMap1.peboMap"));
        QVERIFY(touch(maps + "/peboMap2.peboMap"));
        createForm(QByteArray());
        form->chooseLevelFile = realChooser;
        form->setCurrentLevel(folderGone ? root + "/gone/x.peboMap" : odd);
        QByteArray openedAt, selected;
        QTimer::singleShot(0, form.get(), [&] {
            openedAt = form->levelChooser()->shownFolder();
            selected = form->levelChooser()->chosenPath();
            QTest::keyClick(form->levelChooser()->levelList, Qt::Key_Home);
            QTest::keyClick(form->levelChooser()->levelList, Qt::Key_Return);
        });
        form->SpeedButton3Click();
        const QByteArray first = folderGone ? maps + "/peboMap1.peboMap" : root + "/a.peboMap";
        QCOMPARE(openedAt, folderGone ? maps : root);
        QCOMPARE(selected, folderGone ? first : odd);
        QCOMPARE(form->currentLevel, first);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].argument, exeDirBytes() + "*" + first + "*ZANTORPEBOWINCLASS0*0*");
    }

    void linksOpenPublisherPages()
    {
        createForm(QByteArray());
        form->Label3Click();
        form->Label4Click();
        QCOMPARE(opened, (QStringList{"http://127.0.0.1:9/scene/sceneC.asp?method=listByType&type=4&page=1",
                              "http://127.0.0.1:9/club/makeScene.asp?type=1"}));
    }

    // A press on a link label opens its page only when it is released over
    // the label.
    void linkOpensOnReleaseInside_data()
    {
        QTest::addColumn<QPoint>("release");  // relative to the label's top left
        QTest::addColumn<bool>("opens");
        QTest::newRow("inside") << QPoint(10, 5) << true;
        QTest::newRow("left of it") << QPoint(-3, 5) << false;
        QTest::newRow("below it") << QPoint(10, 40) << false;
        QTest::newRow("right of it") << QPoint(85, 5) << false;
    }

    void linkOpensOnReleaseInside()
    {
        QFETCH(QPoint, release);
        QFETCH(bool, opens);
        createForm(QByteArray());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mousePress(form->Label3, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseRelease(form->Label3, Qt::LeftButton, {}, release);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (opens)
            QVERIFY(opened[0].endsWith(QStringLiteral("/scene/sceneC.asp?method=listByType&type=4&page=1")));
    }

    // A setting that is not an http or https address with a host never
    // reaches a web view or the browser: the built-in site takes its place.
    void hostileWebSiteSettings_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<bool>("used");
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
        QTest::newRow("local file") << QByteArray("file:///etc/passwd#") << false;
        QTest::newRow("option") << QByteArray("--help") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("ftp") << QByteArray("ftp://x") << false;
        QTest::newRow("no host") << QByteArray("http://") << false;
        QTest::newRow("path") << QByteArray("http://host/x") << false;
        QTest::newRow("trailing slash") << QByteArray("http://host/") << false;
        QTest::newRow("user") << QByteArray("http://u@host") << false;
        QTest::newRow("blank") << QByteArray("http://a b") << false;
        QTest::newRow("line break") << QByteArray("http://host\n") << false;
        QTest::newRow("host") << QByteArray("http://host") << true;
        QTest::newRow("https with port") << QByteArray("https://pages.example.org:8443") << true;
    }

    void hostileWebSiteSettings()
    {
        QFETCH(QByteArray, setting);
        QFETCH(bool, used);
        qunsetenv("BRINKO_WEB_SITE");
        const QString builtIn = webSite();
        QVERIFY(builtIn.startsWith(QStringLiteral("http://")) || builtIn.startsWith(QStringLiteral("https://")));
        qputenv("BRINKO_WEB_SITE", setting);
        const QString site = used ? QString::fromLatin1(setting) : builtIn;

        createForm(QByteArray());
        form->Label4Click();
        QCOMPARE(opened, QStringList{site + QStringLiteral("/club/makeScene.asp?type=1")});
        form->PageControl1->setCurrentIndex(2);
        form->localDocumentComplete(2);
        QCOMPARE(form->onlineViews[2]->page()->requestedUrl(), QUrl(site + QStringLiteral("/club/softMobileSong.htm")));
    }

    // Whatever the form is handed, the opener itself starts nothing but web
    // addresses (a recorder named xdg-open stands first on PATH).
    void openerTakesOnlyWebAddresses()
    {
        const QString record = exeDir + QStringLiteral("opened.txt");
        writeProgram(QStringLiteral("xdg-open"), "printf '%s\\n' \"$1\" >> '" + QFile::encodeName(record) + "'");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(exeDir) + ":" + path);
        for (const char* address : {"--help", "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd"})
            openInBrowser(QString::fromLatin1(address), nullptr);
        openInBrowser(QStringLiteral("https://pages.test/a"), nullptr);
        qputenv("PATH", path);
        QFile recorded(record);
        QTRY_VERIFY(recorded.exists() && recorded.size() > 0);
        QTest::qWait(300);  // time for a wrongly started opener to write as well
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QCOMPARE(recorded.readAll(), QByteArray("https://pages.test/a\n"));
        QFile::remove(record);
        QFile::remove(exeDir + QStringLiteral("xdg-open"));
    }

    // The real start of a program standing in for the game: a start-up
    // failure is shown with what it wrote on standard error; a game that
    // ends well or keeps running is not.
    void startUpFailureIsShown_data()
    {
        QTest::addColumn<QByteArray>("script");  // empty: no program at all
        QTest::addColumn<QString>("shown");      // empty: nothing is shown
        QTest::newRow("missing") << QByteArray() << QStringLiteral("pebo");
        QTest::newRow("message and status 1")
            << QByteArray("echo 'ALSA lib: no card' >&2; echo 'pebo: cannot load bmps/begin.bmp' >&2; exit 1")
            << QStringLiteral("pebo: cannot load bmps/begin.bmp");
        QTest::newRow("usage, status 2") << QByteArray("echo 'usage: pebo LINE' >&2; exit 2") << QStringLiteral("usage: pebo LINE");
        QTest::newRow("silent status 3") << QByteArray("exit 3") << QStringLiteral("退出状态 3");
        QTest::newRow("killed") << QByteArray("kill -9 $$") << QStringLiteral("信号 9");
        QTest::newRow("ends well") << QByteArray("echo 'just a remark' >&2; exit 0") << QString();
    }

    void startUpFailureIsShown()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, shown);
        if (!script.isEmpty())
            writeProgram(QStringLiteral("pebo"), script);
        createForm(QByteArray(), true);
        form->SpeedButton1Click();
        QCOMPARE(form->gameWatch->games.size(), 1);
        QTRY_VERIFY(!form->gameWatch->games[0].running);
        if (shown.isEmpty()) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        } else {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings[0].contains(shown), qPrintable(warnings[0]));
        }
    }

    // A game that ends later, in the middle of a level, by a signal or a
    // failing status is said too: how it ended and the end of what it wrote.
    // One that ends well (the player quit) is not.
    void laterEndIsShown_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("shown");  // empty: nothing is shown
        QTest::newRow("crash") << QByteArray("echo 'pebo: frame 1045' >&2; kill -SEGV $$")
                               << QStringList{QStringLiteral("游戏意外结束（信号 11）"), QStringLiteral("pebo: frame 1045")};
        QTest::newRow("killed, silent") << QByteArray("kill -9 $$") << QStringList{QStringLiteral("游戏意外结束（信号 9）。")};
        QTest::newRow("status 3") << QByteArray("echo 'pebo: lost the display' >&2; exit 3")
                                  << QStringList{QStringLiteral("退出状态 3"), QStringLiteral("pebo: lost the display")};
        QTest::newRow("quit") << QByteArray("echo 'a remark' >&2; exit 0") << QStringList();
    }

    void laterEndIsShown()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, shown);
        writeProgram(QStringLiteral("pebo"), script);
        createForm(QByteArray(), true);
        form->SpeedButton1Click();
        QCOMPARE(form->gameWatch->games.size(), 1);
        form->gameWatch->games[0].startUpUntil = 0;  // as if its first seconds were over
        QTRY_VERIFY(!form->gameWatch->games[0].running);
        if (shown.isEmpty()) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
            return;
        }
        QCOMPARE(warnings.size(), 1);
        for (const QString& part : shown)
            QVERIFY2(warnings[0].contains(part), qPrintable(warnings[0]));
    }

    // A game that floods its standard error: the box shows its last line,
    // what the launcher keeps never exceeds its bound however much comes,
    // and the game is never held up by a full pipe. Its error goes into a
    // pipe, not a file that could grow.
    void noisyGameShowsItsLastLineAndKeepsABoundedEnd_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QTest::newRow("50,000 lines") << QByteArray("seq -f 'noise line %g' 50000 >&2");
        QTest::newRow("bursts between polls")
            << QByteArray("seq -f 'noise line %05g' 700 >&2; sleep 0.5; seq -f 'more noise %05g' 700 >&2; sleep 0.5");
        QTest::newRow("10 MB in one line") << QByteArray("head -c 10000000 /dev/zero | tr '\\0' x >&2; echo >&2");
    }

    void noisyGameShowsItsLastLineAndKeepsABoundedEnd()
    {
        QFETCH(QByteArray, noise);
        const QString pipeNote = exeDir + QStringLiteral("stderr.kind");
        writeProgram(QStringLiteral("pebo"),
            "readlink /proc/$$/fd/2 > '" + QFile::encodeName(pipeNote) + "'; " + noise + "; echo 'FINAL ERROR' >&2; exit 1");
        // The launcher passes the game's output on to its own standard
        // error; here that goes nowhere.
        const int savedError = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        createForm(QByteArray(), true);
        form->SpeedButton1Click();
        qsizetype largestKept = 0;
        QTRY_VERIFY_WITH_TIMEOUT((largestKept = std::max(largestKept, form->gameWatch->games[0].process.errorTail.size()),
                                  !form->gameWatch->games[0].running), 4000);
        dup2(savedError, STDERR_FILENO);
        close(savedError);
        close(nowhere);
        QVERIFY(largestKept <= GAME_ERROR_KEPT);
        QCOMPARE(form->gameWatch->games[0].process.errorTail.size(), GAME_ERROR_KEPT);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].endsWith(QStringLiteral("FINAL ERROR")), qPrintable(warnings[0].right(200)));
        QVERIFY(warnings[0].size() < 2200);
        QFile kind(pipeNote);
        QVERIFY(kind.open(QIODevice::ReadOnly));
        QVERIFY2(kind.readAll().startsWith("pipe:"), "the game's standard error is not a pipe");
        QFile::remove(pipeNote);
    }

    // A level file: 15 rows of 181 tiles, the caption, no objects.
    static QByteArray levelBytes(const QByteArray& caption, char ground = '3')
    {
        return QByteArray(13 * 181, '0') + QByteArray(2 * 181, ground) + caption + "#0*";
    }

    // A file whose name's bytes need not be UTF-8.
    void writeFile(const QByteArray& path, const QByteArray& bytes)
    {
        QVERIFY(makeFolders(path.left(path.lastIndexOf('/'))));
        std::FILE* file = std::fopen(path.constData(), "wb");
        QVERIFY(file);
        std::fwrite(bytes.constData(), 1, bytes.size(), file);
        std::fclose(file);
    }

    void levelCaptionsInEveryForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");
        QTest::newRow("UTF-8") << levelBytes("晴空原") << QStringLiteral("晴空原");
        QTest::newRow("GBK") << levelBytes("\xc7\xe7\xbf\xd5") << QStringLiteral("晴空");
        QTest::newRow("leading a") << "a" + levelBytes("Meadow") << QStringLiteral("Meadow");
        QTest::newRow("CR LF rows") << (QByteArray(180, '0') + "\r\n").repeated(15) + "Rows#0*"
                                    << QStringLiteral("Rows");
        QTest::newRow("short grid") << QByteArray(100, '.') << QString();
    }

    void levelCaptionsInEveryForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QCOMPARE(levelCaption(bytes), caption);
    }

    // The tab "关卡": shipped levels in natural order, then the player's own
    // (also one whose name is not UTF-8 and one that is a FIFO), each with
    // the best of its passes; "下一关" and Enter; a level saved meanwhile
    // and one rewritten in place show. The data folder's own name may be
    // anything but "/": it is kept as its bytes, and no other folder is made.
    void levelTabListsLevelsWithTheirRecords_data()
    {
        QTest::addColumn<QByteArray>("dataName");
        QTest::newRow("plain") << QByteArray("data");
        QTest::newRow("not UTF-8") << QByteArray("x\xff" "data");
    }

    void levelTabListsLevelsWithTheirRecords()
    {
        QFETCH(QByteArray, dataName);
        QTemporaryDir parent;
        const QByteArray data = QFile::encodeName(parent.path()) + "/" + dataName;
        qputenv("XDG_DATA_HOME", data);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(parent.path() + QStringLiteral("/cache")));
        const QByteArray brinko = data + "/Brinko";
        for (const char* name : {"peboMap1", "peboMap2", "peboMap10"})
            writeFile(QFile::encodeName(exeDir) + "maps/" + name + ".peboMap", levelBytes(name));
        QVERIFY(makeFolders(brinko + "/levels"));
        const QByteArray own = brinko + "/levels/mine\xff.peboMap";
        writeFile(own, levelBytes("我的"));
        QVERIFY(mkfifo((brinko + "/levels/pipe.peboMap").constData(), 0644) == 0);
        // Two passes of peboMap1, one of a level that is not there; assisted
        // passes are shown apart and give no best.
        std::string notice, error;
        for (const auto& [hashed, frames, lost, coins, assisted] :
                 {std::tuple{QByteArray("peboMap1"), 1200, 2, 3, false}, std::tuple{QByteArray("peboMap1"), 1113, 3, 5, false},
                     std::tuple{QByteArray("gone"), 50, 0, 0, false}, std::tuple{QByteArray("peboMap1"), 600, 0, 9, true},
                     std::tuple{QByteArray("peboMap10"), 700, 0, 0, true}}) {
            ResultRecord record;
            record.assisted = assisted;
            record.levelHash = levelHash(levelBytes(hashed).toStdString());
            record.frames = frames;
            record.livesLost = lost;
            record.coins = coins;
            record.levelPath = "/somewhere.peboMap";
            QCOMPARE(appendResult(brinko.toStdString(), record, &notice, &error), 0);
        }

        createForm(QByteArray());
        QCOMPARE(form->PageControl1->tabText(3), QStringLiteral("关卡"));
        QListWidget* list = form->levelTab->list;
        auto rows = [list] {
            QStringList shown;
            for (int row = 0; row < list->count(); ++row)
                shown.append(list->item(row)->text().replace('\n', QStringLiteral(" | ")));
            return shown;
        };
        QStringList expected{
            QStringLiteral("游戏自带的关卡"),
            QStringLiteral("peboMap1  (peboMap1.peboMap) | ✔ 已通过  最佳 33.4 秒  最少失命 2  最多金币 5  （辅助模式通过 1 次）"),
            QStringLiteral("peboMap2  (peboMap2.peboMap) | 未通过"),
            QStringLiteral("peboMap10  (peboMap10.peboMap) | 未通过  （辅助模式通过 1 次）"),
            QStringLiteral("我的关卡"),
            QStringLiteral("我的  (mine\uFFFD.peboMap) | 未通过"),
            QStringLiteral("pipe.peboMap | 无法读取这个关卡文件"),
        };
        QTRY_COMPARE(rows(), expected);  // read beside the window

        form->levelTab->nextButton->click();
        QCOMPARE(form->currentLevel, QFile::encodeName(exeDir) + "maps/peboMap2.peboMap");
        list->setCurrentRow(5);
        QCOMPARE(form->currentLevel, own);
        QVERIFY(starts.isEmpty());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(starts.size(), 1);
        QVERIFY(starts[0].argument.contains("*" + own + "*"));

        // A new pass shows once the game has ended.
        ResultRecord record;
        record.levelHash = levelHash(levelBytes("peboMap2").toStdString());
        record.frames = 100;
        record.levelPath = "/x.peboMap";
        QCOMPARE(appendResult(brinko.toStdString(), record, &notice, &error), 0);
        form->gameWatch->pollGame = [](GameProcess*, QString*) { return GAME_ENDED; };
        QTRY_VERIFY(list->item(2)->text().contains(QStringLiteral("✔ 已通过  最佳 3.0 秒")));
        form->levelTab->nextButton->click();
        QCOMPARE(form->currentLevel, QFile::encodeName(exeDir) + "maps/peboMap10.peboMap");

        // A level saved as the editor saves (a new file renamed into place)
        // shows; a level rewritten in place shows its new caption.
        writeFile(brinko + "/levels/.new.peboMap.brinko-tmp-1-abcdef", levelBytes("新的"));
        QVERIFY(rename((brinko + "/levels/.new.peboMap.brinko-tmp-1-abcdef").constData(),
                       (brinko + "/levels/new.peboMap").constData()) == 0);
        writeFile(own, levelBytes("改过"));
        expected[2] = QStringLiteral("peboMap2  (peboMap2.peboMap) | ✔ 已通过  最佳 3.0 秒  最少失命 0  最多金币 0");
        expected[5] = QStringLiteral("改过  (mine\uFFFD.peboMap) | 未通过");
        expected.insert(6, QStringLiteral("新的  (new.peboMap) | 未通过"));
        QTRY_COMPARE(rows(), expected);

        // Nothing was made under another name than the data folder's bytes
        // (read as bytes: QDir would show two names that read alike as one).
        QList<QByteArray> made;
        DIR* folder = opendir(QFile::encodeName(parent.path()).constData());
        QVERIFY(folder);
        while (const dirent* entry = readdir(folder))
            if (entry->d_name[0] != '.')
                made.append(entry->d_name);
        closedir(folder);
        std::sort(made.begin(), made.end());
        QCOMPARE(made, QList<QByteArray>({QByteArray("cache"), dataName}));
        form.reset();  // before its folders go
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

    // A FIFO or a device in place of a picture or a page is missing at once.
    void picturesAndPagesThatAreNotFiles()
    {
        QVERIFY(mkfifo(QFile::encodeName(exeDir + QStringLiteral("launcherPicture.jpg")).constData(), 0644) == 0);
        QVERIFY(mkfifo(QFile::encodeName(exeDir + QStringLiteral("defaultGameHtml.htm")).constData(), 0644) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), exeDir + QStringLiteral("brinko.png")));
        QElapsedTimer clock;
        clock.start();
        createForm(QByteArray());
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(form->Image1->pixmap().isNull());
        QVERIFY(form->windowIcon().isNull());
        QVERIFY(pictureFile(QStringLiteral("/dev/zero")).isNull());
        QVERIFY(!isReadablePage(exeDir + QStringLiteral("defaultGameHtml.htm")));
        form->createPages(0);
        QVERIFY(form->localViews[0]->url().isEmpty());
        for (const char* name : {"launcherPicture.jpg", "defaultGameHtml.htm", "brinko.png"})
            QFile::remove(exeDir + QLatin1String(name));
    }

    // A running game is the launcher's child in a session of its own, gets
    // the line byte for byte, and is asked to close with its own process id.
    void runningGameIsDetachedAndClosedByItsPid()
    {
        const QString received = exeDir + QStringLiteral("line.bin");
        writeProgram(QStringLiteral("pebo"), "printf '%s' \"$1\" > '" + QFile::encodeName(received) + "'; exec sleep 30");
        const QByteArray level = "/tmp/lvl\xff\xfe.peboMap";
        createForm(level, true);
        QCOMPARE(form->gameWatch->games.size(), 1);
        const long pid = form->gameWatch->games[0].process.pid;
        QVERIFY(pid > 0);
        QCOMPARE(getsid(static_cast<pid_t>(pid)), static_cast<pid_t>(pid));
        QFile line(received);
        QTRY_VERIFY(line.exists() && line.size() > 0);
        QVERIFY(line.open(QIODevice::ReadOnly));
        QCOMPARE(line.readAll(), exeDirBytes() + "*" + level + "*ZANTORPEBOWINCLASS0*0*");

        QTest::qWait(300);
        QVERIFY(form->gameWatch->games[0].running);
        form->close();
        QCOMPARE(closed, QStringList{QStringLiteral("ZANTORPEBOWINCLASS0 ") + QString::number(pid)});
        kill(static_cast<pid_t>(pid), SIGKILL);
        QTRY_VERIFY(!form->gameWatch->games[0].running);
        QFile::remove(received);
    }

    void layoutAtFormWidth700()
    {
        createForm(QByteArray());
        PaintWatch watch([this] {
            if (!firstPaintHadPages)
                firstPaintHadPages = form->localViews[0] != nullptr;
        });
        form->Panel1->installEventFilter(&watch);
        form->show();
        QCOMPARE(form->size(), QSize(700, 580));
        QCOMPARE(form->Label1->geometry(), QRect(234, 16, 196, 48));
        QCOMPARE(form->Label2->pos(), QPoint(430, 40));
        QCOMPARE(form->SpeedButton1->geometry(), QRect(294, 72, 81, 25));
        QCOMPARE(form->SpeedButton3->geometry(), QRect(294, 112, 81, 25));
        QCOMPARE(form->SpeedButton2->geometry(), QRect(294, 152, 81, 25));
        QCOMPARE(form->Label3->pos(), QPoint(390, 120));
        QCOMPARE(form->Label4->pos(), QPoint(470, 120));
        QCOMPARE(form->RadioGroup1->geometry(), QRect(126, 184, 441, 41));
        QCOMPARE(form->Image1->geometry(), QRect(24, 32, 180, 150));
        QCOMPARE(form->PageControl1->height(), 305);
        // The pages of a tab are made when it is first shown, those of the
        // first tab just after the window's first paint.
        QTRY_VERIFY(form->localViews[0]);
        QVERIFY(firstPaintHadPages.has_value());
        QVERIFY2(!*firstPaintHadPages, "the web engine started before the window was painted");
        QVERIFY(!form->localViews[1] && !form->onlineViews[2]);
        for (int tab : {1, 2})
            form->PageControl1->setCurrentIndex(tab);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("CppWebBrowser11")), form->localViews[0]);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("CppWebBrowser21")), form->localViews[1]);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("CppWebBrowser31")), form->localViews[2]);
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("CppWebBrowser3")), form->onlineViews[2]);
    }

    // The current-level text stays inside the form at any width: a long
    // path loses its beginning, the file name goes to a line of its own when
    // it does not fit beside the caption, and the tool tip holds all of it.
    void longLevelNameKeepsTheFileName_data()
    {
        QTest::addColumn<int>("formWidth");
        QTest::addColumn<QString>("shown");  // a pattern of the label's text
        QTest::newRow("1600, one line") << 1600 << QStringLiteral("^\\(当前关卡:/home/[^\n]*/bridgesOverThePit\\.peboMap\\)$");
        QTest::newRow("700, elided path") << 700 << QStringLiteral("^\\(当前关卡:…[^\n]*/bridgesOverThePit\\.peboMap\\)$");
        QTest::newRow("560, file name below") << 560 << QStringLiteral("^\\(当前关卡:…[^\n]*/\nbridgesOverThePit\\.peboMap\\)$");
        QTest::newRow("400, file name elided") << 400 << QStringLiteral("^\\(当前关卡:…[^\n]*\nbr[^\n]*…[^\n]*Map\\)$");
    }

    void longLevelNameKeepsTheFileName()
    {
        QFETCH(int, formWidth);
        QFETCH(QString, shown);
        const QString level = QStringLiteral("/home/somebody/游戏/Brinko/downloaded levels/2026/十二月/bridgesOverThePit.peboMap");
        createForm(QFile::encodeName(level));
        form->show();
        form->resize(formWidth, 580);
        QLabel* label = form->Label2;
        QCOMPARE(label->toolTip(), QStringLiteral("(当前关卡:") + level + QStringLiteral(")"));
        QVERIFY2(QRegularExpression(shown).match(label->text()).hasMatch(), qPrintable(label->text().replace('\n', '|')));
        QVERIFY(label->geometry().right() < form->width());
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        QCOMPARE(label->height(), metrics.height() * (label->text().count(QLatin1Char('\n')) + 1));
    }

    // "关卡编辑器" starts the editor from the program folder on the current
    // level (made absolute), sits below the links beside "退出游戏" at every
    // width, and says so when it cannot start.
    void editorButtonStartsTheEditor()
    {
        createForm(QByteArray());
        QList<QByteArray> started;
        bool succeeds = true;
        form->startEditor = [&](const QByteArray& program, const QByteArray& level, QString* failure) {
            started.append(program + " " + level);
            *failure = QStringLiteral("Permission denied");
            return succeeds;
        };
        form->show();
        for (int width : {700, 1000}) {
            form->resize(width, 580);
            QCOMPARE(form->EditorButton->x(), form->Label3->x());
            QVERIFY(form->EditorButton->y() > form->Label3->geometry().bottom());
            QVERIFY(form->EditorButton->x() > form->SpeedButton2->geometry().right());
            QVERIFY(form->EditorButton->geometry().bottom() < form->RadioGroup1->y());
        }
        QTest::mouseClick(form->EditorButton, Qt::LeftButton);
        form->setCurrentLevel("/l/\xff\xfe.peboMap");
        form->EditorButtonClick();
        form->setCurrentLevel("rel/a.peboMap");
        form->EditorButtonClick();
        const QByteArray editor = exeDirBytes() + "editor ";
        QCOMPARE(started, (QList<QByteArray>{editor + exeDirBytes() + "maps/peboMap1.peboMap", editor + "/l/\xff\xfe.peboMap",
                                             editor + QFile::encodeName(QDir::currentPath()) + "/rel/a.peboMap"}));
        QVERIFY(warnings.isEmpty());
        succeeds = false;
        form->EditorButtonClick();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QStringLiteral("关卡编辑器")));
        QVERIFY(warnings[0].contains(QStringLiteral("Permission denied")));
    }

    // The editor as the form starts it: its one argument byte for byte, in
    // the program folder, not the launcher's child once started; and the
    // reason when it cannot start.
    void editorStartsDetachedWithTheLevel()
    {
        const QString record = exeDir + QStringLiteral("editorArguments.bin");
        writeProgram(QStringLiteral("editor"),
                     "printf '%s|%s|%s|' \"$#\" \"$1\" \"$PPID\" > " + QFile::encodeName(record) + ".part; pwd >> "
                         + QFile::encodeName(record) + ".part; mv " + QFile::encodeName(record) + ".part "
                         + QFile::encodeName(record));
        createForm(QByteArray());
        const QByteArray level = "/l/\xff\xfe关卡 two.peboMap";
        form->setCurrentLevel(level);
        form->EditorButtonClick();
        QVERIFY(warnings.isEmpty());
        QTRY_VERIFY(QFile::exists(record));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = file.readAll().split('|');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QByteArray("1"));
        QCOMPARE(fields[1], level);
        QVERIFY(fields[2].toLong() != getpid());  // a middle process's child, not the launcher's
        QCOMPARE(fields[3], QFile::encodeName(folder.path()) + "\n");

        QString failure;
        QVERIFY(!startDetachedProgram(exeDirBytes() + "missing", "x", exeDirBytes(), &failure));
        QVERIFY(!failure.isEmpty());
        QVERIFY(!startDetachedProgram(exeDirBytes() + "editor", "x", exeDirBytes() + "missing", &failure));
        QFile::remove(exeDir + QStringLiteral("editor"));
        QFile::remove(record);
    }

    // Qt's own buttons speak Chinese.
    void chooserSpeaksChinese()
    {
        createForm(QByteArray());
        QCOMPARE(form->levelChooser()->buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(form->levelChooser()->buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("打开"));
    }

    // Title events of one tab's online view, in the order they arrive.
    void onlinePageReplacesLocal_data()
    {
        QTest::addColumn<QStringList>("events");  // "title:<text>", "ok", "failed"
        QTest::addColumn<bool>("replaced");
        const QString long41 = QString(41, QLatin1Char('x'));
        QTest::newRow("long title then loaded") << QStringList{"title:" + long41, "ok"} << true;
        QTest::newRow("loaded then long title") << QStringList{"ok", "title:" + long41} << true;
        QTest::newRow("40 bytes") << QStringList{"title:" + QString(40, QLatin1Char('x')), "ok"} << false;
        QTest::newRow("only the first title counts")
            << QStringList{"title:short", "title:" + long41, "ok"} << false;
        QTest::newRow("failed load with long error title") << QStringList{"title:" + long41, "failed"} << false;
        QTest::newRow("title after failed load") << QStringList{"failed", "title:" + long41} << false;
        QTest::newRow("failed, then reloaded with its own title")
            << QStringList{"title:" + long41, "failed", "ok"} << false;
        QTest::newRow("shown, then a link that fails") << QStringList{"title:" + long41, "ok", "failed"} << true;
    }

    void onlinePageReplacesLocal()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, replaced);
        createForm(QByteArray());
        for (int shown : {0, 1, 2})
            form->createPages(shown);
        const int tab = 1;
        for (const QString& event : events) {
            if (event.startsWith("title:"))
                form->onlineTitleChange(tab, event.mid(6));
            else
                form->onlineLoadFinished(tab, event == "ok");
        }
        QLayout* sheet = form->tabSheets[tab]->layout();
        QCOMPARE(sheet->indexOf(form->onlineViews[tab]) >= 0, replaced);
        QCOMPARE(sheet->indexOf(form->localViews[tab]) >= 0, !replaced);
        QCOMPARE(form->localViews[tab] == nullptr, replaced);
        // A failed load drops a view never shown; a shown one stays.
        QCOMPARE(form->onlineViews[tab] == nullptr, events.contains(QStringLiteral("failed")) && !replaced);
        // The other tabs keep their local pages.
        QVERIFY(form->tabSheets[0]->layout()->indexOf(form->localViews[0]) >= 0);
        QVERIFY(form->tabSheets[2]->layout()->indexOf(form->localViews[2]) >= 0);
    }

    // Titles are measured in bytes: a CJK character takes three in UTF-8.
    void titleLength_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("replaces");
        const QString cjk13 = QString(13, QChar(0x5173));  // 39 bytes
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("40 ASCII") << QString(40, QLatin1Char('a')) << false;
        QTest::newRow("41 ASCII") << QString(41, QLatin1Char('a')) << true;
        QTest::newRow("13 CJK + 1 = 40 bytes") << cjk13 + "a" << false;
        QTest::newRow("13 CJK + 2 = 41 bytes") << cjk13 + "ab" << true;
        QTest::newRow("14 CJK = 42 bytes, 14 characters") << QString(14, QChar(0x5173)) << true;
    }

    void titleLength()
    {
        QFETCH(QString, title);
        QFETCH(bool, replaces);
        QCOMPARE(titleReplacesLocalPage(title), replaces);
    }

    void addressTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("isAddress");
        QTest::newRow("shown without http") << "127.0.0.1:8000/club/softIndex.htm" << true;
        QTest::newRow("full address") << "http://127.0.0.1:8000/club/softIndex.htm" << true;
        QTest::newRow("page title") << "Brinko levels" << false;
        QTest::newRow("other page") << "127.0.0.1:8000/club/other.htm" << false;
    }

    void addressTitles()
    {
        QFETCH(QString, title);
        QFETCH(bool, isAddress);
        QCOMPARE(titleIsAddress(title, QUrl("http://127.0.0.1:8000/club/softIndex.htm")), isAddress);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!installQtChineseTranslations(&application))
        return 1;
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainFormTest.moc"
