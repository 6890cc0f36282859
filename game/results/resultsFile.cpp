#include "resultsFile.h"

#include "regularFile.h"

#include <cerrno>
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

bool escapedByte(unsigned char c)
{
    return c <= ' ' || c >= 0x7F || c == '%';
}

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

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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
    if (field.empty() || field.size() > 19)
        return false;
    int64_t n = 0;
    size_t i = field[0] == '-' ? 1 : 0;
    if (i == field.size())
        return false;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return false;
        n = n * 10 + (field[i] - '0');
    }
    if (field[0] == '-')
        n = -n;
    if (n < low || n > high)
        return false;
    *value = n;
    return true;
}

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

int writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return -1;
        done += static_cast<size_t>(wrote);
    }
    return 0;
}

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Writes text into a new file beside path and renames it over path.
int replaceFile(const std::string& folder, const std::string& path, const std::string& text, std::string* error)
{
    std::string temporary = path + ".new-" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = systemError("cannot create " + temporary);
        return -1;
    }
    bool written = writeAll(fd, text) == 0 && fsync(fd) == 0;
    if (!written)
        *error = systemError("cannot write " + temporary);
    if (close(fd) != 0 && written) {
        *error = systemError("cannot write " + temporary);
        written = false;
    }
    if (written && rename(temporary.c_str(), path.c_str()) != 0) {
        *error = systemError("cannot rename " + temporary + " to " + path);
        written = false;
    }
    if (!written) {
        unlink(temporary.c_str());
        return -1;
    }
    // The rename itself reaches the disk with the folder.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return 0;
}

int makeFolders(const std::string& folder)
{
    for (size_t slash = 1; slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return -1;
    }
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST ? 0 : -1;
}

}  // namespace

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
    char fields[160];
    std::snprintf(fields, sizeof fields, "%s %" PRId64 " %016" PRIx64 " %" PRId64 " %d %d %d %d ",
        r.assisted ? "assisted" : "passed", r.time, r.levelHash, r.frames, r.livesLeft, r.livesLost, r.coins, r.shots);
    return fields + escapePath(r.levelPath);
}

bool parseResult(const std::string& line, ResultRecord* record)
{
    std::vector<std::string> f = splitFields(line);
    if (f.size() != 9 || (f[0] != "passed" && f[0] != "assisted") || f[2].size() != 16)
        return false;
    ResultRecord r;
    r.assisted = f[0] == "assisted";
    for (char c : f[2]) {
        int digit = hexDigit(c);
        if (digit < 0)
            return false;
        r.levelHash = r.levelHash << 4 | static_cast<uint64_t>(digit);
    }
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

bool parseResults(const std::string& text, std::vector<ResultRecord>* records)
{
    records->clear();
    const std::string header = std::string(RESULTS_HEADER) + "\n";
    bool whole = text.compare(0, header.size(), header) == 0;
    size_t start = whole ? header.size() : 0;
    if (!whole) {
        // A damaged file's records are still read, past its first line.
        size_t firstEnd = text.find('\n');
        start = firstEnd == std::string::npos ? text.size() : firstEnd + 1;
    }
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            whole = false;
            break;
        }
        ResultRecord record;
        if (parseResult(text.substr(start, end - start), &record))
            records->push_back(record);
        else
            whole = false;
        start = end + 1;
    }
    return whole;
}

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

int appendResult(const std::string& folder, const ResultRecord& record, std::string* notice, std::string* error)
{
    notice->clear();
    if (folder.empty() || makeFolders(folder) != 0) {
        *error = folder.empty() ? std::string("no data folder (HOME is not set)") : systemError("cannot make " + folder);
        return -1;
    }
    const std::string lockPath = folder + "/results.lock";
    int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (lock < 0) {
        *error = systemError("cannot open " + lockPath);
        return -1;
    }
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            *error = systemError("cannot lock " + lockPath);
            close(lock);
            return -1;
        }
    }
    const std::string path = folder + "/" + RESULTS_FILE;
    std::string text;
    struct stat status {};
    bool exists = lstat(path.c_str(), &status) == 0;
    std::vector<ResultRecord> records;
    bool damaged = exists
        && (readRegularFile(path.c_str(), RESULTS_FILE_LIMIT, &text) != 0 || text.size() > RESULTS_FILE_LIMIT
            || !parseResults(text, &records));
    int result = 0;
    if (damaged) {
        const std::string aside = folder + "/results.damaged-" + std::to_string(std::time(nullptr)) + "-"
            + std::to_string(getpid()) + ".txt";
        if (rename(path.c_str(), aside.c_str()) != 0) {
            *error = systemError("the results file is damaged and cannot be moved aside");
            result = -1;
        } else {
            *notice = "the results file " + path + " was damaged; it is kept as " + aside + " and a new one started";
            text.clear();
        }
    }
    if (result == 0) {
        if (text.empty())
            text = std::string(RESULTS_HEADER) + "\n";
        text += formatResult(record) + "\n";
        result = replaceFile(folder, path, text, error);
    }
    close(lock);  // releases the lock
    return result;
}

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
    parseResults(text, records);
    return 0;
}
