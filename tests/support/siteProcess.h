// The real brinko-site for Qt tests: started from the program folder on
// 127.0.0.1 with a port the system picks and a fresh data folder, as the
// user nobody when the test runs as root (the site refuses root). Every
// wait is bounded.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

#include <memory>

// The user nobody may be unable to enter the folder the build lives in (a
// private home, a scratch clone): as root the site runs from a folder
// siteProgramFolder.sh makes, once per test process, which also holds its
// data folders.
struct SiteRunFolder {
    QString path;  // empty when it could not be made

    explicit SiteRunFolder(const QString& distFolder)
    {
        QProcess maker;
        maker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        maker.start(QStringLiteral("bash"), {QStringLiteral(BRINKO_SITE_PROGRAM_FOLDER), distFolder});
        if (maker.waitForFinished(120000) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0)
            path = QString::fromLocal8Bit(maker.readAllStandardOutput()).trimmed();
    }
    ~SiteRunFolder()
    {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
};

inline const SiteRunFolder& siteRunFolder(const QString& distFolder)
{
    static const SiteRunFolder folder(distFolder);
    return folder;
}

struct SiteProcess {
    std::unique_ptr<QTemporaryDir> data;  // made by the first start, kept by the next
    QProcess process;
    QString address;  // "http://127.0.0.1:PORT", empty until it serves

    // Starts `program` and waits (at most `seconds`) for the line naming its address.
    bool start(QString program, int seconds = 120)
    {
        const bool asNobody = ::geteuid() == 0;
        QString dataParent = QDir::tempPath();
        if (asNobody) {
            const QFileInfo given(program);
            const SiteRunFolder& folder = siteRunFolder(given.path());
            if (folder.path.isEmpty())
                return false;
            program = folder.path + QStringLiteral("/program/") + given.fileName();
            dataParent = folder.path;
        }
        if (!data)
            data = std::make_unique<QTemporaryDir>(dataParent + QStringLiteral("/siteData-XXXXXX"));
        if (!data->isValid())
            return false;
        QStringList command{program, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                            QStringLiteral("--data"), data->path()};
        if (asNobody) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(data->path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                return false;
            command = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")} + command;
            command.prepend(QStringLiteral("setpriv"));
        }
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString first = command.takeFirst();
        process.start(first, command);
        QDeadlineTimer deadline(seconds * 1000);
        QByteArray output;
        static const QRegularExpression serving(QStringLiteral("brinko-site: serving (http://127\\.0\\.0\\.1:\\d+)/"));
        while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(500);
            output += process.readAllStandardOutput();
            const QRegularExpressionMatch found = serving.match(QString::fromLatin1(output));
            if (found.hasMatch()) {
                address = found.captured(1);
                return true;
            }
        }
        return false;
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    ~SiteProcess() { stop(); }
};
