#include "gameProcess.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// How many of the last lines a failure shows (the game's own word comes
// last, after any complaints of the libraries below it), and at most how
// many bytes of them.
const int REPORT_LINES = 6;
const qsizetype REPORT_BYTES = 2048;

// A pipe a noisy game does not fill between two polls.
const int PIPE_BYTES = 1 << 20;

void keepEnd(QByteArray* tail, const char* bytes, qsizetype count)
{
    if (count >= GAME_ERROR_KEPT) {
        *tail = QByteArray(bytes + count - GAME_ERROR_KEPT, GAME_ERROR_KEPT);
        return;
    }
    const qsizetype overflow = tail->size() + count - GAME_ERROR_KEPT;
    if (overflow > 0)
        tail->remove(0, overflow);
    tail->append(bytes, count);
}

// Everything waiting in the pipe: passed on and its end kept.
void drainErrorPipe(GameProcess* game)
{
    // A bounded share per call, so that a writer that never stops (a
    // program the game started) cannot hold the launcher here.
    char chunk[65536];
    for (int round = 0; round < 32 && game->errorPipe >= 0; ++round) {
        ssize_t got = read(game->errorPipe, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;  // empty for now (EAGAIN), or every writer is gone
        (void)!write(STDERR_FILENO, chunk, static_cast<size_t>(got));
        keepEnd(&game->errorTail, chunk, got);
    }
}

void closeErrorPipe(GameProcess* game)
{
    if (game->errorPipe >= 0)
        close(game->errorPipe);
    game->errorPipe = -1;
}

QByteArray lastLines(const QByteArray& text, int count)
{
    qsizetype start = text.size();
    for (int i = 0; i < count && start > 0; ++i)
        start = text.lastIndexOf('\n', start - 1);
    QByteArray lines = start <= 0 ? text : text.mid(start + 1);
    return lines.size() > REPORT_BYTES ? "…" + lines.right(REPORT_BYTES) : lines;
}

}  // namespace

GameProcess startGameProcess(const QByteArray& program, const QByteArray& argument, QString* failure)
{
    GameProcess game;
    int ends[2];
    bool piped = pipe2(ends, O_CLOEXEC) == 0;
    if (piped) {
        game.errorPipe = ends[0];
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        fcntl(ends[0], F_SETPIPE_SZ, PIPE_BYTES);  // a smaller pipe still works
    }
    std::signal(SIGPIPE, SIG_IGN);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (piped)
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // The game gets a session of its own, no blocked signals, and the
    // default action for SIGCHLD, which a web engine ignores in its process.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QByteArray programCopy = program, argumentCopy = argument;
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
    pid_t pid = -1;
    int error = posix_spawn(&pid, programCopy.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (piped)
        close(ends[1]);
    if (error != 0) {
        closeErrorPipe(&game);
        *failure = QString::fromLocal8Bit(std::strerror(error));
        return game;
    }
    game.pid = pid;
    return game;
}

GameStatus pollGameProcess(GameProcess* game, QString* report)
{
    drainErrorPipe(game);
    if (game->pid < 0)
        return GAME_ENDED;
    int status = 0;
    pid_t ended = waitpid(static_cast<pid_t>(game->pid), &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR))
        return GAME_RUNNING;
    game->pid = -1;
    // What it wrote last is in the pipe by now, unless a program it started
    // keeps writing there; that is not waited for.
    drainErrorPipe(game);
    closeErrorPipe(game);
    game->waitStatus = status;
    if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        QByteArray text = game->errorTail.trimmed();
        *report = text.isEmpty() ? gameEndText(status) : QString::fromLocal8Bit(lastLines(text, REPORT_LINES));
        return GAME_FAILED;
    }
    return GAME_ENDED;
}

void releaseGameProcess(GameProcess* game)
{
    closeErrorPipe(game);
}

QString gameEndText(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return QCoreApplication::translate("GameProcess", "信号 %1").arg(WTERMSIG(waitStatus));
    return QCoreApplication::translate("GameProcess", "退出状态 %1").arg(WEXITSTATUS(waitStatus));
}
