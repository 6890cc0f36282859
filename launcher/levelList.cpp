#include "levelList.h"

#include "frameTime.h"
#include "levelFolder.h"
#include "levelLoader.h" // the level file's grid size and size limit
#include "regularFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>

namespace {

const int GRID_BYTES = LEVEL_ROWS * LEVEL_COLUMNS; // the grid's characters come first in a level file
const int MAX_LEVELS = 1000;         // a folder of more lists the first ones

QList<LevelEntry> levelsIn(const QByteArray& folder, bool shipped)
{
    QList<LevelEntry> levels;
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return levels;
    while (const dirent* found = readdir(directory)) {
        const QByteArray name(found->d_name);
        if (!isLevelName(name) || levels.size() >= MAX_LEVELS)
            continue;
        LevelEntry level;
        level.path = folder + '/' + name;
        level.fileName = QFile::decodeName(name);
        level.shipped = shipped;
        levels.append(level);
    }
    closedir(directory);
    std::sort(levels.begin(), levels.end(),
        [](const LevelEntry& a, const LevelEntry& b) { return readingOrder(a.fileName, b.fileName) < 0; });
    return levels;
}

}  // namespace

QList<LevelEntry> listLevels(const QByteArray& shippedFolder, const QByteArray& ownFolder,
    const std::vector<ResultRecord>& results)
{
    QList<LevelEntry> levels = levelsIn(shippedFolder, true) + levelsIn(ownFolder, false);
    for (LevelEntry& level : levels) {
        std::string bytes;
        level.readable = readLevelBytes(level.path, &bytes);
        if (!level.readable)
            continue;
        level.hash = levelHash(bytes);
        level.caption = levelCaption(QByteArray::fromStdString(bytes));
        for (const ResultRecord& result : results) {
            if (result.levelHash != level.hash)
                continue;
            LevelRecord& r = level.record;
            if (result.assisted) {
                ++r.assistedPasses;
                continue;
            }
            r.bestFrames = r.passes == 0 ? result.frames : std::min<qint64>(r.bestFrames, result.frames);
            r.fewestLost = r.passes == 0 ? result.livesLost : std::min(r.fewestLost, result.livesLost);
            r.mostCoins = r.passes == 0 ? result.coins : std::max(r.mostCoins, result.coins);
            ++r.passes;
        }
    }
    return levels;
}

bool readLevelBytes(const QByteArray& path, std::string* bytes)
{
    return readRegularFile(path.constData(), LEVEL_FILE_LIMIT, bytes) == 0 && bytes->size() <= LEVEL_FILE_LIMIT;
}

QString levelCaption(const QByteArray& bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    if (text.startsWith('a'))
        text.remove(0, 1);
    if (text.size() < GRID_BYTES)
        return QString();
    const qsizetype end = text.indexOf('#', GRID_BYTES);
    const QByteArray caption = text.mid(GRID_BYTES, end < 0 ? -1 : end - GRID_BYTES).trimmed().left(255);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(caption);
    if (!utf8.hasError())
        return decoded;
    QStringDecoder gbk("GBK");
    return gbk.isValid() ? QString(gbk.decode(caption)) : QString::fromUtf8(caption);
}

int firstUnpassedShipped(const QList<LevelEntry>& levels)
{
    for (int i = 0; i < levels.size(); ++i)
        if (levels[i].shipped && levels[i].readable && levels[i].record.passes == 0)
            return i;
    return -1;
}

QString recordText(const LevelRecord& record)
{
    const QString assisted = record.assistedPasses == 0
        ? QString()
        : QStringLiteral("  （辅助模式通过 %1 次）").arg(record.assistedPasses);
    if (record.passes == 0)
        return QStringLiteral("未通过") + assisted;
    return QStringLiteral("✔ 已通过  最佳 %1 秒  最少失命 %2  最多金币 %3")
        .arg(record.bestFrames * FRAME_MILLISECONDS / 1000.0, 0, 'f', 1)
        .arg(record.fewestLost)
        .arg(record.mostCoins) + assisted;
}

QString levelPictureFolder()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cache.startsWith(QLatin1Char('/')))
        cache = qEnvironmentVariable("HOME") + QStringLiteral("/.cache");
    return cache + QStringLiteral("/Brinko/levelPictures");
}
