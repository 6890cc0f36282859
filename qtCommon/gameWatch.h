// Watching the games a program started until each ends, so that one that
// fails is reported: the launcher and the editor's test play both keep their
// started games here. A game that fails in its first seconds failed to
// start; one that fails later ended in the middle of play. Games still
// running when the watch is dropped play on, no longer watched.
#pragma once

#include "gameProcess.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// One start of the game, as watch() keeps it; each poll writes running and
// process.
struct WatchedGame {
    QString className;      // the window class it was given
    GameProcess process;
    bool running = false;   // started and not yet seen to end
    qint64 startUpUntil = 0; // until then (on the watch's clock) a failure is a failed start
};

// How a watched game ended.
enum GameEnd {
    GAME_ENDED_WELL,       // status 0
    GAME_FAILED_AT_START,  // a signal or a failing status within its first seconds
    GAME_FAILED_LATER,     // the same after them
};

class GameWatch : public QObject {
    Q_OBJECT

public:
    explicit GameWatch(QObject* parent = nullptr);
    ~GameWatch() override;

    // What a poll asks of the system; tests replace it.
    std::function<GameStatus(GameProcess* game, QString* report)> pollGame = pollGameProcess;

    // Every game handed to watch, in start order (one that did not start
    // too, never running); ended ones stay, not running.
    QList<WatchedGame> games;

    // Keeps the game (pid -1: it did not start) and polls it until it ends.
    void watch(const GameProcess& process, const QString& className);

    // Polls every running game now; the timer calls it while one runs.
    void pollNow();

signals:
    // A game was seen to end. report: the last lines it wrote, or how it
    // ended when it wrote nothing (empty when it ended well). Every record
    // is up to date before this is sent, and a receiver may open a box that
    // waits for the user while polls go on.
    void gameEnded(const WatchedGame& game, GameEnd end, const QString& report);

private:
    QTimer timer;
    QElapsedTimer clock;
};
