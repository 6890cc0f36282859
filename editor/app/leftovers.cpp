/*
 * Gives this process's test-play folder a name that carries its process number, and at cleaning
 * time reads that number back from the folders found, to delete those whose process has ended.
 * Locks and unfinished saves go to helpers.
 */
#include "leftovers.h"

#include "backupFile.h"
#include "safeWrite.h"
#include "userFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Shared by the naming and the search, which must agree.
const char* const TEST_PLAY_PREFIX = "brinkoEditor-";

bool processGone(long pid)
{
    // Signal 0 only asks whether the process exists. EPERM means it runs under another user, so
    // only ESRCH counts as gone. Zero and negative numbers would address process groups; zero is
    // also what toLong gives for a number too large.
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString testPlayFolderPattern()
{
    return QDir::tempPath() + QStringLiteral("/%1%2-XXXXXX").arg(QLatin1String(TEST_PLAY_PREFIX)).arg(getpid());
}

void removeLeftovers()
{
    // "brinkoEditor-4711-aB3xYz" matches and captures 4711.
    const QRegularExpression name(QStringLiteral("^%1(\\d+)-[A-Za-z0-9]{6}$").arg(QLatin1String(TEST_PLAY_PREFIX)));
    const QDir temporary(QDir::tempPath());
    for (const QFileInfo& entry : temporary.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (match.hasMatch() && entry.ownerId() == getuid() && processGone(match.captured(1).toLong()))
            QDir(entry.filePath()).removeRecursively();
    }
    removeLeftLocks();
    removeLeftTemporaries(userLevelsFolder(), ".peboMap");
    removeLeftTemporaries(backupFolder().toStdString(), ".peboBackup");
}
