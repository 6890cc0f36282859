#include "backupFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr qint64 BACKUP_SIZE_LIMIT = 1 << 20;

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString levelFile()
{
    return folder() + QStringLiteral("/backup.peboMap");
}

QString pathFile()
{
    return folder() + QStringLiteral("/backup.path");
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool readWhole(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > BACKUP_SIZE_LIMIT)
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace

bool writeBackup(const Backup& backup)
{
    return QDir().mkpath(folder()) && writeWhole(pathFile(), backup.levelPath.toUtf8()) &&
           writeWhole(levelFile(), backup.text);
}

bool readBackup(Backup* backup)
{
    QByteArray path;
    if (!readWhole(levelFile(), &backup->text) || !readWhole(pathFile(), &path))
        return false;
    backup->levelPath = QString::fromUtf8(path);
    return true;
}

void removeBackup()
{
    QFile::remove(levelFile());
    QFile::remove(pathFile());
}
