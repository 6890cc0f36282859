/*
 * Funnels the inotify events of the added folders through one descriptor, whose notifier calls
 * drain from the event loop.
 */
#include "folderWatcher.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

FolderWatcher::FolderWatcher(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so that the read loop in drain ends when the queue is empty instead of hanging
    // the thread.
    inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0)
        return;
    notifier = new QSocketNotifier(inotify, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &FolderWatcher::drain);
}

FolderWatcher::~FolderWatcher()
{
    if (inotify >= 0)
        close(inotify);
}

bool FolderWatcher::addFolder(const QByteArray& folder)
{
    const uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB
        | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    return inotify >= 0 && inotify_add_watch(inotify, folder.constData(), events) >= 0;
}

void FolderWatcher::drain()
{
    alignas(inotify_event) char events[8192];
    bool any = false;
    while (read(inotify, events, sizeof events) > 0)
        any = true;
    // A burst of events read together gives one signal, without saying which folder changed.
    if (any)
        emit changed();
}
