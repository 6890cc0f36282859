// Publishing from the editor against the real site on 127.0.0.1: the dialog's
// requests and answers, and the kept tokens, which only an answer that took
// (or removed) the level may change.
#include "publishDialog.h"
#include "publishedTokens.h"
#include "siteProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A level of the file's own form: ground everywhere but in `holes`, a
// stone wall from the top to the ground in each of `walls`.
QByteArray levelText(const QByteArray& caption, const QList<int>& walls = {}, const QList<int>& holes = {})
{
    QByteArray grid;
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 181; ++column) {
            char tile = '0';
            if ((row == 13 || row == 14) && !holes.contains(column))
                tile = '4';
            if (row < 13 && walls.contains(column))
                tile = '4';
            grid += tile;
        }
    }
    return grid + caption + "#0*\n";
}

// (status, body) of a plain request to the site.
QPair<int, QByteArray> ask(const QString& address, const QByteArray& method = "GET")
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.sendCustomRequest(QNetworkRequest(QUrl(address)), method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const QPair<int, QByteArray> answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return answer;
}

QByteArray fileBytes(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

class PublishTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    SiteProcess site;
    QByteArray levelPath;  // the "document" published again and again

    // The dialog as it shows now, under SCREENSHOT_DIR.
    static void shot(PublishDialog* dialog, const QString& name)
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        dialog->show();
        QTest::qWait(50);
        dialog->grab().save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name));
    }

    // Runs the dialog's request to its answer.
    QString run(PublishDialog* dialog)
    {
        dialog->start();
        if (!QTest::qWaitFor([dialog] { return !dialog->busy(); }, 90000))
            return QStringLiteral("(no answer)");
        return dialog->answer();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        QVERIFY2(site.start(QStringLiteral(BRINKO_DIST_DIR "/brinko-site")), "brinko-site did not start");
        levelPath = QFile::encodeName(home.path()) + "/mine.peboMap";
    }

    // Published, listed; again: the same level replaced; removed: gone, and its token with it.
    void publishReplaceRemove()
    {
        PublishDialog first(PublishDialog::PUBLISH, site.address, levelPath, levelText("First"));
        shot(&first, QStringLiteral("publishReady"));
        QVERIFY2(run(&first).contains(QStringLiteral("发布成功")), qPrintable(first.answer()));
        shot(&first, QStringLiteral("publishAccepted"));
        PublishedToken token;
        QVERIFY(findPublishedToken(levelPath, site.address, &token));
        QVERIFY(first.levelAddress.startsWith(site.address + QStringLiteral("/levels/")));
        struct stat st{};
        QCOMPARE(::stat(publishedTokenFile(levelPath).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        auto [status, body] = ask(site.address + QStringLiteral("/api/levels?sort=new"));
        QCOMPARE(status, 200);
        QVERIFY2(body.contains("\"First\""), body.constData());

        PublishDialog again(PublishDialog::PUBLISH, site.address, levelPath, levelText("Second"));
        QVERIFY2(run(&again).contains(QStringLiteral("替换")), qPrintable(again.answer()));
        shot(&again, QStringLiteral("publishReplaced"));
        const QString file = site.address + QStringLiteral("/api/levels/%1/file").arg(token.id);
        QCOMPARE(ask(file).second, levelText("Second"));

        PublishDialog remove(PublishDialog::REMOVE, site.address, levelPath, QByteArray());
        shot(&remove, QStringLiteral("removeAsked"));
        QVERIFY2(run(&remove).contains(QStringLiteral("已从关卡世界删除")), qPrintable(remove.answer()));
        shot(&remove, QStringLiteral("removeDone"));
        QCOMPARE(ask(file).first, 404);
        QVERIFY(!findPublishedToken(levelPath, site.address, &token));
    }

    // A site that takes the upload and never answers: the wait shows, Escape
    // cancels it (the dialog stays to say so), and the time limit ends it.
    // No token is kept.
    void aSiteThatNeverAnswers()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        const QByteArray path = QFile::encodeName(home.path()) + "/silent.peboMap";
        PublishDialog dialog(PublishDialog::PUBLISH, nowhere, path, levelText("Silent"));
        dialog.show();
        dialog.start();
        QVERIFY(dialog.busy());
        shot(&dialog, QStringLiteral("publishWaiting"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.busy(), 10000);
        QVERIFY(dialog.isVisible());
        QVERIFY2(dialog.answer().contains(QStringLiteral("已取消")), qPrintable(dialog.answer()));
        dialog.timeLimitMs = 1000;
        QVERIFY2(run(&dialog).contains(QStringLiteral("没有及时回答")), qPrintable(dialog.answer()));
        QVERIFY(!QFile::exists(QFile::decodeName(publishedTokenFile(path))));
    }

    // Answers that take nothing change nothing: a refused level (its cause
    // and column shown and marked), one already there (its address), and
    // a level of a stopped site.
    void refusalsChangeNothing()
    {
        PublishDialog kept(PublishDialog::PUBLISH, site.address, levelPath, levelText("Kept"));
        QVERIFY2(run(&kept).contains(QStringLiteral("发布成功")), qPrintable(kept.answer()));
        const QByteArray tokenBefore = fileBytes(publishedTokenFile(levelPath));

        PublishDialog walled(PublishDialog::PUBLISH, site.address, levelPath, levelText("Walled", {60}));
        QSignalSpy marked(&walled, &PublishDialog::refused);
        const QString refusal = run(&walled);
        QVERIFY2(refusal.contains(QStringLiteral("没有接受")) && refusal.contains(QStringLiteral("过不去")), qPrintable(refusal));
        QCOMPARE(marked.count(), 1);
        shot(&walled, QStringLiteral("publishRefused"));
        const int column = marked.first().first().toInt();
        QVERIFY2(column >= 55 && column <= 60, qPrintable(QString::number(column)));
        QCOMPARE(fileBytes(publishedTokenFile(levelPath)), tokenBefore);

        const QByteArray other = QFile::encodeName(home.path()) + "/other.peboMap";
        PublishDialog twice(PublishDialog::PUBLISH, site.address, other, levelText("Kept"));
        const QString already = run(&twice);
        QVERIFY2(already.contains(QStringLiteral("已经有")), qPrintable(already));
        QVERIFY(twice.levelAddress.startsWith(site.address + QStringLiteral("/levels/")));
        QVERIFY(!QFile::exists(QFile::decodeName(publishedTokenFile(other))));

        site.stop();
        PublishDialog offline(PublishDialog::PUBLISH, site.address, levelPath, levelText("Offline"));
        QVERIFY2(run(&offline).contains(QStringLiteral("连不上")), qPrintable(offline.answer()));
        shot(&offline, QStringLiteral("publishOffline"));
        PublishDialog offlineRemove(PublishDialog::REMOVE, site.address, levelPath, QByteArray());
        QVERIFY2(run(&offlineRemove).contains(QStringLiteral("连不上")), qPrintable(offlineRemove.answer()));
        QCOMPARE(fileBytes(publishedTokenFile(levelPath)), tokenBefore);
    }
};

QTEST_MAIN(PublishTest)
#include "publishTest.moc"
