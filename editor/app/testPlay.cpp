/*
 * Starts the game on a copy of the level and passes on bad endings. start() goes through its
 * checks in order (level text, folder, file, launch line) and returns at the first failure with
 * the reason in *failure. A game that did start is handed to the watcher, whose signal later leads
 * to reportEnd(). The counter `started` ties a start's file and its class name together.
 */
#include "testPlay.h"

#include "fileAccess.h"
#include "launchLine.h"
#include "leftovers.h"
#include "screenLayout.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const char* const TEST_CLASS_BASE = "ZANTORPEBOEDITOR";

} // namespace

TestPlay::TestPlay(const QString& programFolder, QObject* parent)
    : QObject(parent), exeDir(programFolder), folder(testPlayFolderPattern())
{
    connect(&games, &GameWatch::gameEnded, this, &TestPlay::reportEnd);
}

bool TestPlay::start(const LevelDocument& played, const StartGame& startGame, QString* failure)
{
    std::string text, refusal;
    if (levelDocumentText(played, &text, &refusal) != 0) {
        *failure = QCoreApplication::translate("TestPlay", "不能试玩：%1。").arg(QString::fromStdString(refusal));
        return false;
    }
    if (!folder.isValid()) {
        *failure = QCoreApplication::translate("TestPlay", "无法建立试玩用的临时文件夹：%1").arg(folder.errorString());
        return false;
    }
    // A file per start, so that a game still running keeps its own level.
    const QByteArray level = QFile::encodeName(folder.filePath(QStringLiteral("testPlay%1.peboMap").arg(started)));
    QString reason;
    if (!writeWholeFile(level, QByteArray::fromStdString(text), &reason)) {
        *failure = QCoreApplication::translate("TestPlay", "无法写入试玩的关卡文件“%1”：%2").arg(shownPath(level), reason);
        return false;
    }
    const QByteArray programs = QFile::encodeName(exeDir);
    // Both paths go into the one launch line, so either can rule out the start; the message names
    // the program folder if that is at fault, otherwise the level file.
    if (!fitsLaunchLine(programs) || !fitsLaunchLine(level)) {
        *failure = QCoreApplication::translate("TestPlay", "路径中不能含有“*”，无法试玩：\n%1").arg(fitsLaunchLine(programs) ? shownPath(level) : exeDir);
        return false;
    }
    // The first start uses testPlay0.peboMap and a class name ending in 0, the second 1 for both.
    // The number is used up even if the launch below fails.
    const QString className = QString::fromLatin1(TEST_CLASS_BASE) + QString::number(started);
    ++started;
    const int windowMode = LAUNCH_WINDOW;
    QString why;
    // The test play pauses when the editor takes the focus back, so keys typed
    // into the editor (Escape in its questions) never act on the game.
    qputenv("BRINKO_PAUSE_ON_FOCUS_LOSS", "1");
    // The name is appended directly, which relies on the folder's trailing slash.
    GameProcess game = startGame(programs + "pebo", buildLaunchLine(programs, level, className, windowMode), &why);
    // A negative pid means that nothing was started, so there is nothing to watch.
    if (game.pid < 0) {
        *failure = QCoreApplication::translate("TestPlay", "无法启动游戏 %1pebo：%2").arg(exeDir, why);
        return false;
    }
    games.watch(game, className);
    return true;
}

void TestPlay::reportEnd(const WatchedGame& game, GameEnd end, const QString& report)
{
    // Other endings emit nothing, so a game that the player simply closes brings up no message.
    if (end == GAME_FAILED_AT_START)
        emit gameFailed(QCoreApplication::translate("TestPlay", "试玩的游戏没能启动：\n%1").arg(report));
    else if (end == GAME_FAILED_LATER)
        emit gameFailed(QCoreApplication::translate("TestPlay", "试玩的游戏意外结束（%1）：\n%2").arg(gameEndText(game.process.waitStatus), report));
}
