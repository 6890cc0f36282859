// The real brinko-site for Qt tests: started from the program folder on
// 127.0.0.1 with a port the system picks and a fresh data folder, as the
// user nobody when the test runs as root (the site refuses root). Every
// wait is bounded.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

struct SiteProcess {
    QTemporaryDir data;
    QProcess process;
    QString address;  // "http://127.0.0.1:PORT", empty until it serves

    // Starts `program` and waits (at most `seconds`) for the line naming its address.
    bool start(const QString& program, int seconds = 120)
    {
        QStringList command{program, QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                            QStringLiteral("--data"), data.path()};
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(data.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0)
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
