/*
 * Turns a signal into an event: the handler writes a byte to a pipe, and a notifier on its other
 * end calls `ending` from the event loop, where ordinary code may run.
 */
#include "terminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void noteSignal(int)
{
    // write() is allowed in a signal handler; most other calls are not.
    const char byte = 1;
    (void)!write(signalPipe[1], &byte, 1);
}

} // namespace

void onTerminationSignal(std::function<void()> ending)
{
    // Non-blocking, so a full pipe cannot hang the handler and the emptying loop below ends.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [ending] {
        char byte;
        while (read(signalPipe[0], &byte, 1) > 0) {
        }
        ending();
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}
