#include "detachedProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool startDetachedProgram(const QByteArray& program, const QByteArray& argument, const QByteArray& folder,
                          QString* failure)
{
    // Everything the children need is made before fork: between fork and
    // exec only async-signal-safe calls are made.
    QByteArray programCopy = program, argumentCopy = argument;
    char* argv[] = {programCopy.data(), argument.isEmpty() ? nullptr : argumentCopy.data(), nullptr};
    const char* where = folder.constData();
    int report[2];  // the error of a failed exec comes back here; it closes when exec succeeds
    if (pipe2(report, O_CLOEXEC) != 0) {
        *failure = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const pid_t middle = fork();
    if (middle == 0) {
        setsid();
        const pid_t child = fork();
        if (child == 0) {
            // The program starts with no blocked signals and the default
            // actions, whatever the launcher and its web engine changed.
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            signal(SIGPIPE, SIG_DFL);
            signal(SIGCHLD, SIG_DFL);
            int error = 0;
            if (chdir(where) == 0)
                execve(argv[0], argv, environ);
            error = errno;
            (void)!write(report[1], &error, sizeof error);
            _exit(127);
        }
        if (child < 0) {
            int error = errno;
            (void)!write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(report[1]);
    int error = 0;
    if (middle < 0) {
        error = errno;
    } else {
        while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
        ssize_t got;
        do
            got = read(report[0], &error, sizeof error);
        while (got < 0 && errno == EINTR);
        if (got != static_cast<ssize_t>(sizeof error))
            error = 0;
    }
    close(report[0]);
    if (error != 0)
        *failure = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}
