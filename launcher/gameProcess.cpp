#include "gameProcess.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// How much of a game's standard error is kept, and how many of its last
// lines a failure shows (the game's own word comes last, after any
// complaints of the libraries below it).
const qint64 REPORT_LIMIT = 16384;
const int REPORT_LINES = 6;

int newErrorFile()
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/brinkoGame.XXXXXX";
    int file = mkostemp(pattern.data(), O_CLOEXEC);
    if (file >= 0)
        unlink(pattern.constData());
    return file;
}

QByteArray readFrom(int file, qint64 limit)
{
    QByteArray text(limit, '\0');
    qint64 total = 0;
    while (total < limit) {
        ssize_t got = pread(file, text.data() + total, limit - total, total);
        if (got <= 0)
            break;
        total += got;
    }
    text.truncate(total);
    return text;
}

// Copies what the game wrote so far to the launcher's standard error and
// closes the file; returns that text.
QByteArray forwardErrorFile(GameProcess* game)
{
    if (game->errorFile < 0)
        return QByteArray();
    QByteArray text = readFrom(game->errorFile, REPORT_LIMIT);
    if (!text.isEmpty())
        (void)!write(STDERR_FILENO, text.constData(), text.size());
    close(game->errorFile);
    game->errorFile = -1;
    return text;
}

QByteArray lastLines(const QByteArray& text, int count)
{
    qsizetype start = text.size();
    for (int i = 0; i < count && start > 0; ++i)
        start = text.lastIndexOf('\n', start - 1);
    return start <= 0 ? text : text.mid(start + 1);
}

QString statusText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("信号 %1").arg(WTERMSIG(status));
    return QStringLiteral("退出状态 %1").arg(WEXITSTATUS(status));
}

}  // namespace

GameProcess startGameProcess(const QByteArray& program, const QByteArray& argument, QString* failure)
{
    GameProcess game;
    game.errorFile = newErrorFile();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (game.errorFile >= 0)
        posix_spawn_file_actions_adddup2(&actions, game.errorFile, STDERR_FILENO);
    // The game gets a session of its own, no blocked signals, and the
    // default action for the signals a web engine ignores in its process.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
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
    if (error != 0) {
        forwardErrorFile(&game);
        *failure = QString::fromLocal8Bit(std::strerror(error));
        return game;
    }
    game.pid = pid;
    return game;
}

GameStatus pollGameProcess(GameProcess* game, QString* report)
{
    if (game->pid < 0)
        return GAME_ENDED;
    int status = 0;
    pid_t ended = waitpid(static_cast<pid_t>(game->pid), &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR))
        return GAME_RUNNING;
    game->pid = -1;
    QByteArray text = forwardErrorFile(game).trimmed();
    if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        *report = text.isEmpty() ? statusText(status) : QString::fromLocal8Bit(lastLines(text, REPORT_LINES));
        return GAME_FAILED;
    }
    return GAME_ENDED;
}

void stopWatchingGame(GameProcess* game)
{
    forwardErrorFile(game);
}
