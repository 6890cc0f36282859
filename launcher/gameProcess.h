// Starting the game as a process of its own, and watching its first moments
// so that a game that cannot start is reported to the user.
#pragma once

#include <QByteArray>
#include <QString>

struct GameProcess {
    long pid = -1;      // -1 when it was not started
    int errorFile = -1; // while watched: the game's standard error, an unlinked temporary file
};

// Starts program with the one argument, both passed byte for byte, in a
// session of its own so that it outlives the launcher, with the launcher's
// working directory and environment. Its standard error goes into a new
// temporary file that a start-up failure is read from. When it cannot be
// started, the record's pid is -1 and *failure says why.
GameProcess startGameProcess(const QByteArray& program, const QByteArray& argument, QString* failure);

enum GameStatus { GAME_RUNNING, GAME_ENDED, GAME_FAILED };

// Whether the game still runs, without waiting; a game that ended is
// collected. GAME_FAILED: it ended with a status other than 0 or by a
// signal, and *report holds what it wrote on standard error while watched
// (or its status when it wrote nothing).
GameStatus pollGameProcess(GameProcess* game, QString* report);

// Ends the watch: what the game wrote on standard error so far is copied to
// the launcher's own, and the file is closed (the game writes on into it).
void stopWatchingGame(GameProcess* game);
