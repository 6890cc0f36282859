/*
 * Keeps results as a text file: a header line, then one line of nine space-separated fields per
 * record. appendResult holds a lock file through its whole round: it clears leftovers, parses the
 * old text, moves a damaged file aside, adds the record, trims through boundedText and hands the
 * text to writeFileSafely. readResults parses the same file without taking the lock. formatResult
 * and parseResult must stay mirror images; escaping keeps spaces and line breaks out of the path,
 * so that splitting on them cannot go wrong.
 */
#include "resultsFile.h"

#include "makeFolders.h"

#include "hexDigit.h"

#include "regularFile.h"
#include "safeWrite.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <map>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes that may not stand raw in a path field: space and control characters, DEL, everything
// beyond ASCII, and '%' because it starts an escape.
bool escapedByte(unsigned char c)
{
    return c <= ' ' || c >= 0x7F || c == '%';
}

// Turns "my level" into "my%20level". The loop variable is unsigned because a negative char
// shifted right would index HEX below its start.
std::string escapePath(const std::string& path)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (escapedByte(c)) {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Accepts just what escapePath can produce, apart from the case of the digits: a raw byte that
// should have been escaped, a broken escape or an empty path fails. On failure *path may hold a
// half-decoded text.
bool unescapePath(const std::string& text, std::string* path)
{
    path->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (escapedByte(c))
                return false;
            *path += static_cast<char>(c);
            continue;
        }
        // Both digits must be there: in "a%4" the '%' is at 1, and 1 + 2 reaches the size 3, so it
        // fails.
        if (i + 2 >= text.size())
            return false;
        int high = hexDigit(text[i + 1]);
        int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        *path += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return !path->empty();
}

// A whole decimal field within [low, high].
bool number(const std::string& field, int64_t low, int64_t high, int64_t* value)
{
    // INT64_MAX has 19 digits; a longer field is refused even when it is only leading zeros.
    if (field.empty() || field.size() > 19)
        return false;
    int64_t n = 0;
    size_t i = field[0] == '-' ? 1 : 0;
    if (i == field.size())
        return false;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return false;
        const int digit = field[i] - '0';
        // Tested before the multiplication, since signed overflow is undefined. For
        // 9223372036854775807 the last step has n = 922337203685477580 and digit 7; (INT64_MAX -
        // 7) / 10 equals n, so it still passes.
        if (n > (INT64_MAX - digit) / 10)
            return false; // beyond every bound a field has
        n = n * 10 + digit;
    }
    if (field[0] == '-')
        n = -n;
    if (n < low || n > high)
        return false;
    *value = n;
    return true;
}

// Two spaces in a row, or one at the end, give an empty field rather than being skipped, so
// parseResult refuses such a line.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string::npos)
            return fields;
        start = space + 1;
    }
}

// Reads errno, so call it before anything else can change that.
std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Temporary files of writers that were killed: the safe write's own
// (removeLeftTemporaries) and "results.txt.new-PID" of older versions,
// whose process is gone. Called under the lock.
void removeKilledWritersFiles(const std::string& folder)
{
    removeLeftTemporaries(folder, ".txt");
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return;
    const std::string prefix = std::string(RESULTS_FILE) + ".new-";
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        const std::string pid = name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : "";
        // Up to nine digits always fit pid_t, so neither std::stol nor the cast can overflow.
        if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Signal 0 is not delivered; it only asks whether the process exists. An answer other than
        // ESRCH, such as a refusal for lack of permission, means the writer may be alive, and its
        // file stays.
        if (kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid())
            unlink(path.c_str());
    }
    closedir(directory);
}

// The records as a file's text, kept within RESULTS_FILE_LIMIT: while it is
// larger, the oldest record that is none of its level's bests (fewest
// frames, fewest lives lost, most coins) gives way. Returns false when the
// bests alone are larger than the limit.
bool boundedText(std::vector<ResultRecord> records, std::string* text)
{
    std::vector<std::string> lines;
    // Counts each line with its line feed, just as the text is put together at the end; the two
    // must agree or the limit is missed.
    size_t size = std::string(RESULTS_HEADER).size() + 1;
    for (const ResultRecord& r : records) {
        lines.push_back(formatResult(r));
        size += lines.back().size() + 1;
    }
    if (size > RESULTS_FILE_LIMIT) {
        // For each level hash, the index in `records` of the record that holds that best.
        std::map<uint64_t, size_t> fewestFrames, fewestLost, mostCoins;
        for (size_t i = 0; i < records.size(); ++i) {
            const ResultRecord& r = records[i];
            // A level's first record enters although `better` is false, because none is found yet.
            // Comparisons are strict, so on a tie the earlier record keeps its place.
            auto best = [&](std::map<uint64_t, size_t>* bests, bool better) {
                auto found = bests->find(r.levelHash);
                if (found == bests->end() || better)
                    (*bests)[r.levelHash] = i;
            };
            auto held = [&](const std::map<uint64_t, size_t>& bests) {
                auto found = bests.find(r.levelHash);
                return found == bests.end() ? nullptr : &records[found->second];
            };
            const ResultRecord* f = held(fewestFrames);
            const ResultRecord* l = held(fewestLost);
            const ResultRecord* c = held(mostCoins);
            best(&fewestFrames, f && r.frames < f->frames);
            best(&fewestLost, l && r.livesLost < l->livesLost);
            best(&mostCoins, c && r.coins > c->coins);
        }
        // Flags rather than a list, as one record can hold several bests.
        std::vector<bool> kept(records.size(), false);
        for (const auto* bests : {&fewestFrames, &fewestLost, &mostCoins})
            for (const auto& [hash, index] : *bests)
                kept[index] = true;
        std::vector<size_t> oldestFirst;
        for (size_t i = 0; i < records.size(); ++i)
            if (!kept[i])
                oldestFirst.push_back(i);
        // Stable, so that of records with the same time the one earlier in the file goes first.
        std::stable_sort(oldestFirst.begin(), oldestFirst.end(),
            [&](size_t a, size_t b) { return records[a].time < records[b].time; });
        std::vector<bool> dropped(records.size(), false);
        for (size_t i = 0; i < oldestFirst.size() && size > RESULTS_FILE_LIMIT; ++i) {
            dropped[oldestFirst[i]] = true;
            size -= lines[oldestFirst[i]].size() + 1;
        }
        if (size > RESULTS_FILE_LIMIT)
            return false;
        // From the back, so that erasing a line does not shift the indexes still to be visited.
        for (size_t i = records.size(); i-- > 0;)
            if (dropped[i])
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    *text = std::string(RESULTS_HEADER) + "\n";
    text->reserve(size);
    for (const std::string& line : lines)
        *text += line + "\n";
    return true;
}

// Takes the lock on `fd`, waiting at most waitMilliseconds for another
// holder. Returns 0, or -1 with errno (EWOULDBLOCK when the wait ran out).
int lockWithin(int fd, int waitMilliseconds)
{
    // `waited` adds up the 10 ms pauses: with a limit of 20 the lock is tried at 0, 10 and 20 and
    // then given up, with 0 it is tried once. A try broken off by a signal also counts as 10.
    for (int waited = 0;; waited += 10) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waited >= waitMilliseconds)
            return -1;
        usleep(10000);
    }
}

}  // namespace

// The 64-bit FNV-1a hash: each byte is mixed in before the multiplication, which wraps modulo
// 2^64.
uint64_t levelHash(const std::string& bytes)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string formatResult(const ResultRecord& r)
{
    // The fixed fields need at most 116 characters, even with every number at its longest. The
    // path has no such bound and is therefore appended outside the buffer.
    char fields[160];
    std::snprintf(fields, sizeof fields, "%s %" PRId64 " %016" PRIx64 " %" PRId64 " %d %d %d %d ",
        r.assisted ? "assisted" : "passed", r.time, r.levelHash, r.frames, r.livesLeft, r.livesLost, r.coins, r.shots);
    return fields + escapePath(r.levelPath);
}

// Fills a local record and copies it out at the end, so *record is untouched when a field is bad.
bool parseResult(const std::string& line, ResultRecord* record)
{
    std::vector<std::string> f = splitFields(line);
    if (f.size() != 9 || (f[0] != "passed" && f[0] != "assisted") || f[2].size() != 16)
        return false;
    ResultRecord r;
    r.assisted = f[0] == "assisted";
    // The hash is written in lower-case digits and the path escapes in upper-case ones, so
    // hexDigit has to take both. Sixteen digits of four bits fill the 64 bits exactly.
    for (char c : f[2]) {
        int digit = hexDigit(c);
        if (digit < 0)
            return false;
        r.levelHash = r.levelHash << 4 | static_cast<uint64_t>(digit);
    }
    // Small enough for an int, so the casts below lose nothing.
    const int64_t MAX_COUNT = 1000000000;
    int64_t n[6];
    if (!number(f[1], 0, INT64_MAX / 2, &r.time) || !number(f[3], 0, MAX_COUNT, &r.frames))
        return false;
    for (int i = 0; i < 4; ++i)
        if (!number(f[4 + i], 0, MAX_COUNT, &n[i]))
            return false;
    r.livesLeft = static_cast<int>(n[0]);
    r.livesLost = static_cast<int>(n[1]);
    r.coins = static_cast<int>(n[2]);
    r.shots = static_cast<int>(n[3]);
    if (!unescapePath(f[8], &r.levelPath))
        return false;
    *record = r;
    return true;
}

// True only when the header is there, each line parses and the last one ends in a line feed. An
// empty text therefore counts as damaged. The good records are delivered either way.
bool parseResults(const std::string& text, std::vector<ResultRecord>* records)
{
    records->clear();
    const std::string header = std::string(RESULTS_HEADER) + "\n", crLfHeader = std::string(RESULTS_HEADER) + "\r\n";
    size_t start = 0;
    if (text.compare(0, header.size(), header) == 0)
        start = header.size();
    else if (text.compare(0, crLfHeader.size(), crLfHeader) == 0)
        start = crLfHeader.size();
    // A damaged file's records are still read, its first line too.
    bool whole = start > 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // An unfinished last line is not parsed: cut off inside its path, it could still look
        // valid and name another level.
        if (end == std::string::npos) {
            whole = false;
            break;
        }
        // A CR before the line feed is part of the line break.
        const size_t lineEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
        ResultRecord record;
        if (parseResult(text.substr(start, lineEnd - start), &record))
            records->push_back(record);
        else
            whole = false;
        start = end + 1;
    }
    return whole;
}

// A relative XDG_DATA_HOME is passed over like an unset one. The result is empty when HOME is no
// absolute path either, and appendResult refuses that.
std::string brinkoDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data) + "/Brinko";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/Brinko";
    return std::string();
}

// Returns 0 with the record stored, or -1 with *error set. *notice is independent of that: it
// tells of a damaged file moved aside, even if the write after it fails.
int appendResult(const std::string& folder, const ResultRecord& record, std::string* notice, std::string* error,
    int lockWaitMilliseconds)
{
    notice->clear();
    if (folder.empty() || !makeFolders(folder)) {
        *error = folder.empty() ? std::string("no data folder (HOME is not set)") : systemError("cannot make " + folder);
        return -1;
    }
    const std::string lockPath = folder + "/results.lock";
    // The lock has a file of its own because the results file may be renamed while it is held.
    // O_CLOEXEC matters here: a started program that inherited the descriptor would keep the lock
    // after this one closes it.
    int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (lock < 0) {
        *error = systemError("cannot open " + lockPath);
        return -1;
    }
    if (lockWithin(lock, lockWaitMilliseconds) != 0) {
        *error = errno == EWOULDBLOCK ? "another program held " + lockPath + " too long"
                                      : systemError("cannot lock " + lockPath);
        close(lock);
        return -1;
    }
    removeKilledWritersFiles(folder);
    const std::string path = folder + "/" + RESULTS_FILE;
    std::string text;
    struct stat status {};
    bool exists = lstat(path.c_str(), &status) == 0;
    std::vector<ResultRecord> records;
    bool damaged = false;
    if (exists) {
        // A damaged file's readable records go on into the new one.
        const bool readable = readRegularFile(path.c_str(), RESULTS_FILE_LIMIT, &text) == 0;
        // If the file cannot be read at all, `records` stays empty and the new file starts with
        // the new record alone.
        const bool whole = readable && parseResults(text, &records);
        damaged = !whole || text.size() > RESULTS_FILE_LIMIT;
    }
    int result = 0;
    if (damaged) {
        const std::string aside = folder + "/results.damaged-" + std::to_string(std::time(nullptr)) + "-"
            + std::to_string(getpid()) + ".txt";
        // When the move fails nothing is written, so the damaged file stays where it is with its
        // contents.
        if (rename(path.c_str(), aside.c_str()) != 0) {
            *error = systemError("the results file is damaged and cannot be moved aside");
            result = -1;
        } else {
            *notice = "the results file " + path + " was damaged; it is kept as " + aside + " and a new one started with its " +
                std::to_string(records.size()) + " readable records";
        }
    }
    if (result == 0) {
        records.push_back(record);
        if (!boundedText(std::move(records), &text)) {
            *error = "the results file would grow past " + std::to_string(RESULTS_FILE_LIMIT) + " bytes";
            result = -1;
        }
    }
    if (result == 0) {
        WriteFailure failure;
        result = writeFileSafely(path, text, &failure);
        if (result != 0)
            *error = "cannot write " + path + ": " + writeFailureText(failure);
    }
    close(lock);  // releases the lock
    return result;
}

// A file that does not exist yet is an empty list and success; one that cannot be read, or is over
// the limit, gives -1.
int readResults(const std::string& folder, std::vector<ResultRecord>* records)
{
    records->clear();
    const std::string path = folder + "/" + RESULTS_FILE;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 && errno == ENOENT)
        return 0;
    std::string text;
    if (readRegularFile(path.c_str(), RESULTS_FILE_LIMIT, &text) != 0 || text.size() > RESULTS_FILE_LIMIT)
        return -1;
    // The verdict on damage is not passed on: the caller gets the readable records and 0, and the
    // file stays as it is until appendResult next runs.
    parseResults(text, records);
    return 0;
}
