// The watch over started games, with real child processes standing in for
// the game: how each end is told, that every record is up to date before it
// is, that a receiver's box (which lets the polls go on) sees each end once,
// and that a game still running when the watch is dropped plays on.
#include "gameWatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include <csignal>
#include <limits>
#include <sys/wait.h>

namespace {

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "gameWatchTests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

struct SeenEnd {
    QString className;
    GameEnd end;
    QString report;
    QString how;         // gameEndText of its wait status
    bool stillRunning;   // its record as the receiver saw it
};

class GameWatchTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        application();
        ASSERT_TRUE(folder.isValid());
    }

    // A stand-in for the game: the shell on a script of our own.
    GameProcess startScript(const QByteArray& script)
    {
        const QString path = folder.filePath(QStringLiteral("game%1.sh").arg(++scripts));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script + "\n");
        file.close();
        QString failure;
        GameProcess game = startGameProcess("/bin/sh", QFile::encodeName(path), &failure);
        EXPECT_GT(game.pid, 0) << failure.toStdString();
        return game;
    }

    static void record(GameWatch* watch, QList<SeenEnd>* seen)
    {
        QObject::connect(watch, &GameWatch::gameEnded, watch,
            [watch, seen](const WatchedGame& game, GameEnd end, const QString& report) {
                bool stillRunning = false;
                for (const WatchedGame& kept : watch->games)
                    stillRunning = stillRunning || (kept.className == game.className && kept.running);
                seen->append({game.className, end, report, gameEndText(game.process.waitStatus), stillRunning});
            });
    }

    static bool waitUntilNoneRuns(const GameWatch& watch)
    {
        return QTest::qWaitFor([&watch] {
            for (const WatchedGame& game : watch.games)
                if (game.running)
                    return false;
            return true;
        }, 20000);
    }

private:
    int scripts = 0;
};

struct EndCase {
    const char* name;
    QByteArray script;
    bool startingUp;    // false: as if its first seconds were over
    GameEnd end;
    QString how;        // gameEndText of its status
    QString reported;   // in the report; empty: the report is empty
};

TEST_F(GameWatchTest, eachEndIsToldOnceWithHowAndTheLastLines)
{
    const QString segv = QStringLiteral("信号 %1").arg(SIGSEGV);
    const EndCase cases[] = {
        {"crash at start", "echo 'pebo: cannot open the display' >&2; kill -SEGV $$", true,
            GAME_FAILED_AT_START, segv, QStringLiteral("pebo: cannot open the display")},
        {"crash in play", "echo 'noise' >&2; echo 'pebo: frame 1045' >&2; kill -SEGV $$", false,
            GAME_FAILED_LATER, segv, QStringLiteral("noise\npebo: frame 1045")},
        {"silent status 3 at start", "exit 3", true,
            GAME_FAILED_AT_START, QStringLiteral("退出状态 3"), QStringLiteral("退出状态 3")},
        {"pass not recorded, status 3 in play", "echo 'pebo: this pass could not be recorded (disk full)' >&2; exit 3", false,
            GAME_FAILED_LATER, QStringLiteral("退出状态 3"), QStringLiteral("pebo: this pass could not be recorded (disk full)")},
        {"quit with a remark", "echo 'a remark' >&2; exit 0", false,
            GAME_ENDED_WELL, QStringLiteral("退出状态 0"), QString()},
        {"ends well at once", "exit 0", true,
            GAME_ENDED_WELL, QStringLiteral("退出状态 0"), QString()},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameWatch watch;
        QList<SeenEnd> seen;
        record(&watch, &seen);
        watch.watch(startScript(c.script), QStringLiteral("GAME"));
        // Either way, however slow the machine.
        watch.games[0].startUpUntil = c.startingUp ? std::numeric_limits<qint64>::max() : 0;
        ASSERT_TRUE(waitUntilNoneRuns(watch));
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].className, QStringLiteral("GAME"));
        EXPECT_EQ(seen[0].end, c.end);
        EXPECT_EQ(seen[0].how, c.how);
        EXPECT_EQ(seen[0].report, c.reported) << seen[0].report.toStdString();
        EXPECT_FALSE(seen[0].stillRunning);
        EXPECT_EQ(watch.games[0].process.pid, -1);
        EXPECT_EQ(watch.games[0].process.errorPipe, -1);
    }
}

// A game that could not be started is kept, never running, and not told.
TEST_F(GameWatchTest, aGameThatDidNotStartIsKeptAndNotPolled)
{
    GameWatch watch;
    QList<SeenEnd> seen;
    record(&watch, &seen);
    int polls = 0;
    watch.pollGame = [&polls](GameProcess* game, QString* report) {
        ++polls;
        return pollGameProcess(game, report);
    };
    watch.watch(GameProcess(), QStringLiteral("NEVER"));
    watch.pollNow();
    ASSERT_EQ(watch.games.size(), 1);
    EXPECT_FALSE(watch.games[0].running);
    EXPECT_EQ(polls, 0);
    EXPECT_TRUE(seen.isEmpty());
}

// The receiver's box lets the polls go on (here: a poll from inside the
// receiver, as the timer would make one): two games that failed together
// are each told once, and a game started from the box is watched too.
TEST_F(GameWatchTest, aPollFromInsideTheReceiverTellsNothingTwice)
{
    GameWatch watch;
    QList<SeenEnd> seen;
    record(&watch, &seen);
    bool startedFromTheBox = false;
    QObject::connect(&watch, &GameWatch::gameEnded, &watch, [&] {
        watch.pollNow();
        if (!startedFromTheBox) {
            startedFromTheBox = true;
            watch.watch(startScript("exit 4"), QStringLiteral("THIRD"));
        }
    });
    watch.watch(startScript("exit 1"), QStringLiteral("FIRST"));
    watch.watch(startScript("exit 2"), QStringLiteral("SECOND"));
    // Both have ended before the poll that sees them.
    for (const WatchedGame& game : watch.games) {
        siginfo_t ended{};
        ASSERT_EQ(waitid(P_PID, static_cast<id_t>(game.process.pid), &ended, WEXITED | WNOWAIT), 0);
    }
    watch.pollNow();
    ASSERT_TRUE(waitUntilNoneRuns(watch));
    QStringList told;
    for (const SeenEnd& end : seen)
        told.append(end.className + QStringLiteral(" ") + end.how);
    told.sort();
    EXPECT_EQ(told, (QStringList{QStringLiteral("FIRST 退出状态 1"), QStringLiteral("SECOND 退出状态 2"),
                                 QStringLiteral("THIRD 退出状态 4")}))
        << told.join(QStringLiteral(", ")).toStdString();
}

// Dropped while its game runs, the watch neither ends the game nor keeps
// its error pipe: the game plays on, and what it writes there later fails
// harmlessly instead of filling a pipe nobody reads.
TEST_F(GameWatchTest, aGameStillRunningWhenTheWatchIsDroppedPlaysOn)
{
    const QString go = folder.filePath(QStringLiteral("go"));
    const QString written = folder.filePath(QStringLiteral("written"));
    const QByteArray script = "for i in $(seq 400); do [ -e '" + QFile::encodeName(go) + "' ] && break; sleep 0.05; done\n"
                              "echo late >&2; echo $? > '" + QFile::encodeName(written) + "'";
    long pid = -1;
    {
        GameWatch watch;
        QList<SeenEnd> seen;
        record(&watch, &seen);
        watch.watch(startScript(script), QStringLiteral("PLAYS ON"));
        pid = watch.games[0].process.pid;
        watch.pollNow();
        EXPECT_TRUE(watch.games[0].running);
        EXPECT_TRUE(seen.isEmpty());
    }
    ASSERT_GT(pid, 0);
    EXPECT_EQ(waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), 0) << "the game ended with the watch";
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
    int status = 0;
    ASSERT_EQ(waitpid(static_cast<pid_t>(pid), &status, 0), static_cast<pid_t>(pid));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QFile result(written);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll().trimmed(), QByteArray("1")) << "its error pipe is still open";
}

} // namespace
