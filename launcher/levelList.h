// The levels the launcher lists: the shipped ones in the program folder's
// maps/ and the player's own in the data folder's levels/, each with its
// caption, the hash its results are filed under and the player's record.
// No widgets.
#pragma once

#include "levelScan.h"
#include "resultsFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <string>
#include <vector>

// The best of every pass of one level.
struct LevelRecord {
    int passes = 0;
    qint64 bestFrames = 0;  // fewest frames to the goal
    int fewestLost = 0;     // fewest lives lost
    int mostCoins = 0;
    int assistedPasses = 0; // passes in assist mode: shown apart, no best from them
    bool operator==(const LevelRecord&) const = default;
};

struct LevelEntry {
    QByteArray path;       // the file name's bytes, which need not be UTF-8
    QString fileName;      // as shown
    QString caption;       // the level's own caption; empty when it has none
    bool shipped = false;  // from maps/, else the player's own
    bool readable = false; // a regular level file within the game's limit
    quint64 hash = 0;      // of its bytes, as the game records it
    LevelRecord record;
    bool operator==(const LevelEntry&) const = default;
};

// A folder holds at most this many levels in the list: the first by name
// and, so that a level just saved always shows, the most recently changed.
constexpr int MAX_LEVELS_SHOWN = 1000;
constexpr int NEWEST_LEVELS_SHOWN = 20;

struct LevelListing {
    QList<LevelEntry> levels;  // shipped first, then the player's own
    int shippedLeftOut = 0;    // levels of a fuller folder not listed
    int ownLeftOut = 0;
    bool operator==(const LevelListing&) const = default;
};

// Every "*.peboMap" in the two folders (given as bytes, without the
// trailing "/"), shipped first, each part in natural order of the names
// (peboMap2 before peboMap10), with the records of the results that carry
// their hash. Files unchanged since `seen` are not read again; `now` gets
// what this listing learnt. A set `stop` ends the listing early (its
// result is then partial).
LevelListing listLevels(const QByteArray& shippedFolder, const QByteArray& ownFolder,
    const std::vector<ResultRecord>& results, const LevelScanCache& seen, LevelScanCache* now,
    const std::atomic<bool>* stop = nullptr);

// Reads a level file as the game does: a regular file of at most 1 MB.
bool readLevelBytes(const QByteArray& path, std::string* bytes);

// The caption of a level file's bytes: what lies between the 15 rows of 181
// tiles and the first "#", as UTF-8 when it is valid, else as GBK.
QString levelCaption(const QByteArray& bytes);

// The first shipped level without a pass, or -1 when every one was passed.
int firstUnpassedShipped(const QList<LevelEntry>& levels);

// "✔ 已通过  最佳 33.4 秒  最少失命 0  最多金币 12", or "未通过".
QString recordText(const LevelRecord& record);

// The folder of cached level pictures ($XDG_CACHE_HOME/Brinko/levelPictures,
// default ~/.cache/Brinko/levelPictures).
QString levelPictureFolder();
