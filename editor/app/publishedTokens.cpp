/*
 * Keeps one small text file per published level under the user's data folder, so that the level
 * can later be replaced or removed. publishedTokenFile derives the name from a hash of the level's
 * path, and finding, keeping and forgetting all go through it. An empty name means that there is
 * no data folder or no level path. keepPublishedToken writes the lines in the order
 * findPublishedToken reads them, so the two must change together.
 */
#include "publishedTokens.h"

#include "resultsFile.h"
#include "safeWrite.h"
#include "userFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 TOKEN_FILE_LIMIT = 4096;
const char* const HEADER = "BrinkoPublished 1";

QByteArray publishedFolder()
{
    const std::string data = userDataFolder();
    return data.empty() ? QByteArray() : QByteArray::fromStdString(data) + "/published";
}

}  // namespace

QByteArray publishedTokenFile(const QByteArray& levelPath)
{
    const QByteArray folder = publishedFolder();
    if (folder.isEmpty() || levelPath.isEmpty())
        return {};
    // The name has a fixed length: 16 digits, padded with zeros, and ".token" make 22 characters
    // plus the closing zero.
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.token",
                  static_cast<unsigned long long>(levelHash(levelPath.toStdString())));
    return folder + "/" + name;
}

bool findPublishedToken(const QByteArray& levelPath, const QString& site, PublishedToken* found)
{
    const QByteArray file = publishedTokenFile(levelPath);
    if (file.isEmpty())
        return false;
    QFile in(QFile::decodeName(file));
    struct stat st;
    // lstat does not follow a symbolic link, so a link under this name is turned down like a
    // folder or a device. The file is opened only after these checks pass.
    if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > TOKEN_FILE_LIMIT
        || !in.open(QIODevice::ReadOnly))
        return false;
    // The closing newline yields a seventh, empty piece, so the test below asks for at least six.
    const QList<QByteArray> lines = in.read(TOKEN_FILE_LIMIT).split('\n');
    // Header, the level's path (so two paths of one hash never mix), site, id, token, page.
    if (lines.size() < 6 || lines[0] != HEADER || lines[1] != levelPath.toHex())
        return false;
    // Filled locally first, so *found is untouched when a check fails.
    PublishedToken token;
    token.site = QString::fromUtf8(lines[2]);
    bool ok = false;
    token.id = lines[3].toLongLong(&ok);
    token.token = QString::fromLatin1(lines[4]);
    token.page = QString::fromUtf8(lines[5]);
    static const QRegularExpression tokenForm(QStringLiteral("^[0-9A-Za-z_-]{8,200}$"));
    if (!ok || token.id <= 0 || token.site != site || !tokenForm.match(token.token).hasMatch())
        return false;
    *found = token;
    return true;
}

bool keepPublishedToken(const QByteArray& levelPath, const PublishedToken& token, QString* error)
{
    const QByteArray file = publishedTokenFile(levelPath);
    if (file.isEmpty()) {
        *error = QCoreApplication::translate("PublishedTokens", "找不到数据文件夹（XDG_DATA_HOME 或 HOME）。");
        return false;
    }
    // The folder is the user's alone, so the file is never readable by
    // others, not even before its own rights are set.
    const QByteArray folder = publishedFolder();
    // The result can go unread because chmod fails too if the folder does not exist.
    QDir().mkpath(QFile::decodeName(folder));
    if (::chmod(folder.constData(), 0700) != 0) {
        *error = QCoreApplication::translate("PublishedTokens", "无法使用文件夹 %1").arg(QFile::decodeName(folder));
        return false;
    }
    // The path is written as hex because it may hold any byte, and a newline in it would shift the
    // lines after it.
    const QByteArray text = QByteArray(HEADER) + "\n" + levelPath.toHex() + "\n" + token.site.toUtf8() + "\n"
        + QByteArray::number(token.id) + "\n" + token.token.toLatin1() + "\n" + token.page.toUtf8() + "\n";
    WriteFailure failure;
    if (writeFileSafely(file.toStdString(), text.toStdString(), &failure) != 0 || ::chmod(file.constData(), 0600) != 0) {
        *error = QCoreApplication::translate("PublishedTokens", "无法保存关卡世界的口令 %1：%2")
                     .arg(QFile::decodeName(file), QString::fromStdString(writeFailureText(failure)));
        return false;
    }
    return true;
}

bool forgetPublishedToken(const QByteArray& levelPath)
{
    const QByteArray file = publishedTokenFile(levelPath);
    // True means that no token file is left or there was none to look for. errno is read only
    // after unlink has failed, so the order of the tests matters.
    return file.isEmpty() || ::unlink(file.constData()) == 0 || errno == ENOENT;
}
