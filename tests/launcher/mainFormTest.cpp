// The launcher form's logic with the system behind its seams: what it starts,
// which windows it closes, which pages it opens, and when an online page
// replaces a local one.
#include "launchLine.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <memory>

class MainFormTest : public QObject {
    Q_OBJECT

    struct Start {
        QString program;
        QStringList arguments;
    };

    QTemporaryDir folder;
    QString exeDir;
    std::unique_ptr<TmainForm> form;
    QList<Start> starts;
    QStringList closed;
    QStringList opened;
    QStringList warnings;
    bool startSucceeds = true;
    QString chosenFile;

    // The form as main() makes it, with the seams recording instead of acting.
    void createForm(const QString& firstArgument)
    {
        form = std::make_unique<TmainForm>();
        form->startProgram = [this](const QString& program, const QStringList& arguments) {
            starts.append({program, arguments});
            return startSucceeds;
        };
        form->closeWindowsOfClass = [this](const QString& className) {
            closed.append(className);
            return 1;
        };
        form->openAddress = [this](const QString& address) { opened.append(address); };
        form->chooseLevelFile = [this] { return chosenFile; };
        form->showWarning = [this](const QString& text) { warnings.append(text); };
        form->FormCreate(exeDir, firstArgument);
    }

    void selectMode(int index) { form->radioItems->button(index)->setChecked(true); }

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
    }

    void cleanup() { form.reset(); }

    void noArgumentShowsDefaultLevelAndStartsNothing()
    {
        createForm(QString());
        QCOMPARE(form->currentLevel, exeDir + QStringLiteral("maps/peboMap1.peboMap"));
        QCOMPARE(form->Label2->text(), QStringLiteral("(当前关卡:") + exeDir + QStringLiteral("maps/peboMap1.peboMap)"));
        QVERIFY(starts.isEmpty());
        QCOMPARE(form->launchCount, 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Zantor系列之Brinko"));
    }

    void firstStartOfDefaultLevelInMode0()
    {
        createForm(QString());
        form->SpeedButton1Click();
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].program, exeDir + QStringLiteral("pebo"));
        QCOMPARE(starts[0].arguments,
            QStringList{exeDir + QStringLiteral("*") + exeDir + QStringLiteral("maps/peboMap1.peboMap*ZANTORPEBOWINCLASS0*0*")});
        QCOMPARE(form->launchedLevel, form->currentLevel);
    }

    void commandLineLevelStartsAtOnce()
    {
        createForm(QStringLiteral("levels/my level.peboMap"));
        QCOMPARE(form->Label2->text(), QStringLiteral("(当前关卡:levels/my level.peboMap)"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].arguments,
            QStringList{exeDir + QStringLiteral("*levels/my level.peboMap*ZANTORPEBOWINCLASS0*0*")});
        QCOMPARE(form->startedClasses, QStringList{QStringLiteral("ZANTORPEBOWINCLASS0")});
    }

    // Three starts, the mode read at each one, and closing in start order.
    void threeStartsThenClose()
    {
        createForm(QString());
        form->SpeedButton1Click();
        selectMode(2);
        form->SpeedButton1Click();
        selectMode(1);
        startSucceeds = false;  // a failed start still counts
        form->SpeedButton1Click();

        QCOMPARE(starts.size(), 3);
        const QString level = exeDir + QStringLiteral("maps/peboMap1.peboMap");
        QCOMPARE(starts[0].arguments[0], exeDir + "*" + level + "*ZANTORPEBOWINCLASS0*0*");
        QCOMPARE(starts[1].arguments[0], exeDir + "*" + level + "*ZANTORPEBOWINCLASS1*2*");
        QCOMPARE(starts[2].arguments[0], exeDir + "*" + level + "*ZANTORPEBOWINCLASS2*1*");
        QCOMPARE(form->launchCount, 3);

        const QStringList classes{"ZANTORPEBOWINCLASS0", "ZANTORPEBOWINCLASS1", "ZANTORPEBOWINCLASS2"};
        QCOMPARE(form->startedClasses, classes);
        QVERIFY(closed.isEmpty());
        form->close();
        QCOMPARE(closed, classes);
    }

    void levelWithStarIsRefused()
    {
        createForm(QStringLiteral("/tmp/a*b.peboMap"));
        QVERIFY(starts.isEmpty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QStringLiteral("/tmp/a*b.peboMap")));
        QCOMPARE(form->launchCount, 0);
        QVERIFY(form->startedClasses.isEmpty());
        // The next good start still gets the first class name.
        form->currentLevel = QStringLiteral("/tmp/ok.peboMap");
        form->SpeedButton1Click();
        QCOMPARE(form->startedClasses, QStringList{QStringLiteral("ZANTORPEBOWINCLASS0")});
    }

    void cancelledDialogChangesNothing()
    {
        createForm(QString());
        const QString label = form->Label2->text();
        form->SpeedButton3Click();
        QVERIFY(starts.isEmpty());
        QCOMPARE(form->Label2->text(), label);
        QCOMPARE(form->currentLevel, exeDir + QStringLiteral("maps/peboMap1.peboMap"));
    }

    void chosenFileBecomesCurrentAndStarts()
    {
        createForm(QString());
        chosenFile = QStringLiteral("/home/u/关卡/two.peboMap");
        form->SpeedButton3Click();
        QCOMPARE(form->currentLevel, chosenFile);
        QCOMPARE(form->Label2->text(), QStringLiteral("(当前关卡:/home/u/关卡/two.peboMap)"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].arguments[0], exeDir + "*" + chosenFile + "*ZANTORPEBOWINCLASS0*0*");
        form->SpeedButton1Click();
        QCOMPARE(starts[1].arguments[0], exeDir + "*" + chosenFile + "*ZANTORPEBOWINCLASS1*0*");
    }

    void linksOpenPublisherPages()
    {
        createForm(QString());
        form->Label3Click();
        form->Label4Click();
        QCOMPARE(opened, (QStringList{"http://127.0.0.1:9/scene/sceneC.asp?method=listByType&type=4&page=1",
                              "http://127.0.0.1:9/club/makeScene.asp?type=1"}));
    }

    void layoutAtFormWidth700()
    {
        createForm(QString());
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
    }

    void onlinePageReplacesLocal()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, replaced);
        createForm(QString());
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
        QCOMPARE(form->localViews[tab]->size().isEmpty(), replaced);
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
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainFormTest.moc"
