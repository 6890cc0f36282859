#pragma once
// The player's results: one line for each passed level, in the text file
// results.txt in the user's data folder. The game appends to it; the
// launcher reads it as a file anyone could have changed.
//
// The file starts with the line "BrinkoResults 1"; every other line is one
// record, eight fields separated by single spaces:
//
//   passed TIME HASH FRAMES LIVES LOST COINS SHOTS PATH
//
// ("assisted" in place of "passed" for a pass made in assist mode: a
// slower game or no harm)
//
//   TIME    when the level was passed, seconds since 1970 (UTC)
//   HASH    the level file's contents hashed with 64-bit FNV-1a, 16 lower-case
//           hex digits: an edited level is a new level
//   FRAMES  play frames from the level's start to the goal (30 ms each)
//   LIVES   lives left at the goal
//   LOST    lives lost in the level
//   COINS   coins collected in the level
//   SHOTS   shots the player held at the goal
//   PATH    the level file's path as the game was given it, its bytes with
//           '%', space, control and non-ASCII bytes written as %XX
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ResultRecord {
    int64_t time = 0;
    uint64_t levelHash = 0;
    int64_t frames = 0;
    int livesLeft = 0;
    int livesLost = 0;
    int coins = 0;
    int shots = 0;
    bool assisted = false;  // passed with assist: the line begins "assisted" instead of "passed"
    std::string levelPath;  // bytes
};

constexpr const char* RESULTS_HEADER = "BrinkoResults 1";
constexpr const char* RESULTS_FILE = "results.txt";
// The one bound of the file: the reader takes no larger file, the writer
// writes none (a level's oldest records beyond its bests give way).
constexpr size_t RESULTS_FILE_LIMIT = 8u << 20;
// How long a writer waits for another holding the lock.
constexpr int RESULTS_LOCK_WAIT_MS = 2000;

// 64-bit FNV-1a of the bytes.
uint64_t levelHash(const std::string& bytes);

// One record as its line, without the line feed.
std::string formatResult(const ResultRecord& record);
// Reads one line (without its line feed); false when it is not a record.
bool parseResult(const std::string& line, ResultRecord* record);
// The records of a whole file's text; false when the text is damaged (no
// header, a line that is not a record, no line feed at the end).
bool parseResults(const std::string& text, std::vector<ResultRecord>* records);

// $XDG_DATA_HOME/Brinko, or ~/.local/share/Brinko; empty when neither
// variable gives an absolute folder.
std::string brinkoDataFolder();

// Adds a record to folder/results.txt (making the folder): under an
// exclusive lock on folder/results.lock, the old records and the new one go
// through the safe write, so games passing levels at once keep each other's
// records and a failed write leaves the old file whole. The lock is waited
// for at most lockWaitMilliseconds. A damaged file (unreadable, too large,
// a line that is not a record) is first renamed to
// results.damaged-TIME-PID.txt and a new one started with its readable
// records, with a line on *notice. The file is kept within
// RESULTS_FILE_LIMIT, and temporary files of killed writers are removed.
// Returns 0, or -1 with the reason in *error.
int appendResult(const std::string& folder, const ResultRecord& record, std::string* notice, std::string* error,
    int lockWaitMilliseconds = RESULTS_LOCK_WAIT_MS);

// The records of folder/results.txt, read as an untrusted file (a regular
// file within the size limit). A missing file has no records; a damaged one
// gives its lines that are records. Returns 0, or -1 when the file exists
// but cannot be used.
int readResults(const std::string& folder, std::vector<ResultRecord>* records);
