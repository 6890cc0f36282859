#include "gameWatch.h"

namespace {

// How long a started game's failure counts as a failed start, and how often
// running games are polled.
const qint64 START_UP_MS = 5000;
const int POLL_MS = 200;

} // namespace

GameWatch::GameWatch(QObject* parent)
    : QObject(parent)
{
    timer.setInterval(POLL_MS);
    connect(&timer, &QTimer::timeout, this, &GameWatch::pollNow);
    clock.start();
}

GameWatch::~GameWatch()
{
    for (WatchedGame& game : games) {
        if (game.running)
            releaseGameProcess(&game.process);
    }
}

void GameWatch::watch(const GameProcess& process, const QString& className)
{
    WatchedGame game;
    game.className = className;
    game.process = process;
    game.running = process.pid >= 0;
    game.startUpUntil = clock.elapsed() + START_UP_MS;
    games.append(game);
    if (game.running)
        timer.start();
}

void GameWatch::pollNow()
{
    struct Ended {
        WatchedGame game;
        GameEnd end;
        QString report;
    };
    // Every record is brought up to date first, then the ends are sent: a
    // receiver's box lets this run again, and may let a new game be added.
    QList<Ended> ended;
    bool anyRunning = false;
    for (WatchedGame& game : games) {
        if (!game.running)
            continue;
        const bool startingUp = clock.elapsed() < game.startUpUntil;
        QString report;
        const GameStatus status = pollGame(&game.process, &report);
        game.running = status == GAME_RUNNING;
        anyRunning = anyRunning || game.running;
        if (game.running)
            continue;
        const GameEnd end = status != GAME_FAILED ? GAME_ENDED_WELL
            : startingUp                          ? GAME_FAILED_AT_START
                                                  : GAME_FAILED_LATER;
        ended.append({game, end, report});
    }
    if (!anyRunning)
        timer.stop();
    for (const Ended& e : ended)
        emit gameEnded(e.game, e.end, e.report);
}
