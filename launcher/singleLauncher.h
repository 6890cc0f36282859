// One launcher per user and display. The first launcher holds a lock for
// its whole life and listens on a local socket beside it; a launcher started
// later hands its level file (or nothing: "show yourself") to it and ends.
// Both live in $XDG_RUNTIME_DIR, or in /tmp/brinko-UID (a folder only this
// user may enter), named after the user id and DISPLAY. The lock goes with
// its process, so a killed launcher's socket never blocks the next start.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

enum LauncherStart {
    FIRST_LAUNCHER,  // this one is the launcher; listenForLevels next
    HANDED_OVER,     // the running launcher took the level; end now
    LAUNCHER_ALONE,  // no safe place, or the running one did not answer: run without
};

struct LauncherPlace {
    QString socketPath;
    int lockFile = -1;  // held open while the launcher runs
};

// The socket's path for this user and display, or empty when no private
// folder can be had. Without a trailing lock name; the lock is socketPath + ".lock".
QString launcherSocketPath();

// Takes the launcher's place, or hands `level` (an absolute path's bytes,
// or empty) to the launcher that has it.
LauncherStart takeLauncherPlace(const QByteArray& level, LauncherPlace* place);

// Listens at the place; each level a later launcher hands over comes to
// `handedOver` from the event loop. The server is a child of parent.
void listenForLevels(const LauncherPlace* place, QObject* parent, std::function<void(const QByteArray&)> handedOver);
