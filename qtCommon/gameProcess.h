// Starting the game as a process of its own, passing its standard error on
// and keeping the end of it, so that a game that cannot start is reported
// to the user with its reason. No widgets: the editor's test play starts
// the game through this file too.
#pragma once

#include <QByteArray>
#include <QString>

// How much of the end of a game's standard error is kept.
constexpr qsizetype GAME_ERROR_KEPT = 16384;

struct GameProcess {
    long pid = -1;         // -1 when it was not started, or once it ended
    int errorPipe = -1;    // read end of the game's standard error, until it ended
    QByteArray errorTail;  // the last GAME_ERROR_KEPT bytes read from it
    int waitStatus = 0;    // how it ended (waitpid's status), once it ended
};

// Starts program with the one argument, both passed byte for byte, in a
// session of its own so that it outlives the launcher, with the launcher's
// working directory and environment. Its standard error is a pipe that
// pollGameProcess empties. The game ignores SIGPIPE (as the launcher then
// does), so that neither it nor a browser it opened dies writing there once
// the launcher has gone. When it cannot be started, the record's pid is -1
// and *failure says why.
GameProcess startGameProcess(const QByteArray& program, const QByteArray& argument, QString* failure);

enum GameStatus { GAME_RUNNING, GAME_ENDED, GAME_FAILED };

// Reads what the game wrote on standard error since the last call, without
// waiting: it is copied to the launcher's own standard error and the end of
// it kept in errorTail. Then whether the game still runs; a game that ended
// is collected and its pipe closed. GAME_FAILED: it ended with a status
// other than 0 or by a signal, and *report holds the last lines it wrote
// (or its status when it wrote nothing).
GameStatus pollGameProcess(GameProcess* game, QString* report);

// Stops reading the game's standard error, which it may go on writing to
// without harm; the game plays on, no longer polled.
void releaseGameProcess(GameProcess* game);

// "信号 11", "退出状态 3": how a game with that wait status ended.
QString gameEndText(int waitStatus);
