/*
 * Builds the launcher's level list and the texts shown with it. listLevels first folds the results
 * into one record per content hash, then collects the names of both folders through levelsIn, and
 * lastly has scanLevelFile fill in each entry, whose hash finds its record. levelsIn looks only at
 * names and, in an overfull folder, change times, so level files are opened only for entries that
 * made the list. The scan calls back into readLevelBytes and levelCaption here.
 */
#include "levelList.h"

#include "frameTime.h"
#include "levelFolder.h"
#include "levelFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

const int NAMES_READ = 1 << 20;      // of a folder of more, the rest is only counted

bool byName(const LevelEntry& a, const LevelEntry& b)
{
    return readingOrder(a.fileName, b.fileName) < 0;
}

qint64 modifiedNs(const QByteArray& path)
{
    // A file that cannot be looked at counts as time 0, the oldest.
    struct stat status {};
    return stat(path.constData(), &status) == 0
        ? qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec : 0;
}

// Sorted before it is cut: the first levels by name, and the newest.
QList<LevelEntry> levelsIn(const QByteArray& folder, bool shipped, int* leftOut)
{
    QList<LevelEntry> levels;
    // A folder that cannot be opened gives an empty list and leaves leftOut as the caller set it.
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return levels;
    int names = 0;
    while (const dirent* found = readdir(directory)) {
        const QByteArray name(found->d_name);
        if (!isLevelName(name))
            continue;
        // names goes on counting past the cap, so the difference from the list's size below is the
        // number of levels never listed.
        if (++names > NAMES_READ)
            continue;  // counted, not listed
        LevelEntry level;
        level.path = folder + '/' + name;
        level.fileName = QFile::decodeName(name);
        level.shipped = shipped;
        levels.append(level);
    }
    closedir(directory);
    std::sort(levels.begin(), levels.end(), byName);
    *leftOut = names - int(levels.size());
    if (levels.size() <= MAX_LEVELS_SHOWN)
        return levels;
    // With 1500 levels, the first 980 by name stay, the newest 20 of the other 520 join them, and
    // 500 are added to leftOut.
    QList<LevelEntry> rest = levels.mid(MAX_LEVELS_SHOWN - NEWEST_LEVELS_SHOWN);
    levels.resize(MAX_LEVELS_SHOWN - NEWEST_LEVELS_SHOWN);
    QList<std::pair<qint64, qsizetype>> times;
    for (qsizetype i = 0; i < rest.size(); ++i)
        times.append({modifiedNs(rest[i].path), i});
    // Only the front 20 need an order. More than 1000 levels minus 980 leaves at least 21 in rest,
    // so the middle iterator stays within times.
    std::partial_sort(times.begin(), times.begin() + NEWEST_LEVELS_SHOWN, times.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < NEWEST_LEVELS_SHOWN; ++i)
        levels.append(rest[times[i].second]);
    // The newest were appended by time; this puts them back in name order.
    std::sort(levels.begin(), levels.end(), byName);
    *leftOut += int(rest.size()) - NEWEST_LEVELS_SHOWN;
    return levels;
}

}  // namespace

LevelListing listLevels(const QByteArray& shippedFolder, const QByteArray& ownFolder,
    const std::vector<ResultRecord>& results, const LevelScanCache& seen, LevelScanCache* now,
    const std::atomic<bool>* stop)
{
    // Keyed by content, so a renamed level keeps its record and identical copies share one.
    QHash<quint64, LevelRecord> records;
    for (const ResultRecord& result : results) {
        LevelRecord& r = records[result.levelHash];
        // Assisted passes are counted and skipped before the bests, so a level passed only with
        // assistance still has passes 0.
        if (result.assisted) {
            ++r.assistedPasses;
            continue;
        }
        // The first pass sets the bests outright: a minimum against the initial 0 would stay 0.
        // passes must therefore go up only after all three are taken.
        r.bestFrames = r.passes == 0 ? result.frames : std::min<qint64>(r.bestFrames, result.frames);
        r.fewestLost = r.passes == 0 ? result.livesLost : std::min(r.fewestLost, result.livesLost);
        r.mostCoins = r.passes == 0 ? result.coins : std::max(r.mostCoins, result.coins);
        ++r.passes;
    }
    LevelListing listing;
    listing.levels = levelsIn(shippedFolder, true, &listing.shippedLeftOut)
        + levelsIn(ownFolder, false, &listing.ownLeftOut);
    // Only the counter is carried over; the paths are entered anew by each scan.
    now->filesRead = seen.filesRead;
    for (LevelEntry& level : listing.levels) {
        // Entries not reached keep their defaults: unreadable, with no hash or record.
        if (stop && *stop)
            break;
        scanLevelFile(&level, seen, now);
        if (level.readable)
            level.record = records.value(level.hash);
    }
    return listing;
}

bool readLevelBytes(const QByteArray& path, std::string* bytes)
{
    return readLevelFile(path.toStdString(), bytes) == 0 && bytes->size() <= LEVEL_FILE_LIMIT;
}

QString levelCaption(const QByteArray& bytes)
{
    LevelFile level;
    if (readLevelText(bytes.toStdString(), &level) != LEVEL_LOADED)
        return QString();
    const QByteArray caption = QByteArray::fromStdString(level.caption).trimmed().left(CAPTION_BYTE_LIMIT);
    // UTF-8 goes first because wrong bytes show up as an error, while GBK accepts many byte pairs
    // that are not its own text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(caption);
    if (!utf8.hasError())
        return decoded;
    // Qt may lack a GBK decoder; then the bytes are decoded as UTF-8 with replacement characters.
    QStringDecoder gbk("GBK");
    return gbk.isValid() ? QString(gbk.decode(caption)) : QString::fromUtf8(caption);
}

int firstUnpassedShipped(const QList<LevelEntry>& levels)
{
    // Unreadable levels are passed over: their record is empty for want of a hash, not of a pass.
    for (int i = 0; i < levels.size(); ++i)
        if (levels[i].shipped && levels[i].readable && levels[i].record.passes == 0)
            return i;
    return -1;
}

QString recordText(const LevelRecord& record)
{
    const QString assisted = record.assistedPasses == 0
        ? QString()
        : QCoreApplication::translate("LevelList", "  （辅助模式通过 %1 次）").arg(record.assistedPasses);
    if (record.passes == 0)
        return QCoreApplication::translate("LevelList", "未通过") + assisted;
    // Dividing by 1000.0 keeps the fraction for the one decimal shown.
    return QCoreApplication::translate("LevelList", "✔ 已通过  最佳 %1 秒  最少失命 %2  最多金币 %3")
        .arg(record.bestFrames * FRAME_MILLISECONDS / 1000.0, 0, 'f', 1)
        .arg(record.fewestLost)
        .arg(record.mostCoins) + assisted;
}

QString levelPictureFolder()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    // An unset or relative XDG_CACHE_HOME is ignored in favour of HOME.
    if (!cache.startsWith(QLatin1Char('/')))
        cache = qEnvironmentVariable("HOME") + QStringLiteral("/.cache");
    return cache + QStringLiteral("/Brinko/levelPictures");
}
