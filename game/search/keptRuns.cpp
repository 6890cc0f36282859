/*
 * Stores a run as a new recent file and, when it is shorter than the one kept for its level, as
 * that level's best file too. keepRun drives the work: it makes the folder, takes the lock, clears
 * leftover temporaries, writes, then prunes each kind to its bound. There is no index: file names
 * and modification times are the only record, so each pruning lists the folder again. The helpers
 * that write or delete take no lock themselves and count on being called after keepRun has asked
 * for it.
 */
#include "keptRuns.h"

#include "makeFolders.h"

#include "safeWrite.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char RECENT_PREFIX[] = "recent-";
const char BEST_PREFIX[] = "best-";

std::string systemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

bool endsWith(const std::string& name, const std::string& ending)
{
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// The names in `folder` that begin with `prefix` and end as a run file.
std::vector<std::string> runNames(const std::string& folder, const char* prefix)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, so pruning then removes nothing.
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) == 0 && endsWith(name, RUN_FILE_ENDING))
            names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order; dropOldestRecent needs the oldest name first.
    std::sort(names.begin(), names.end());
    return names;
}

// Recent runs are named by the time they were kept, in microseconds with
// leading zeros, so that their names sort as their times.
std::string newRecentPath(const std::string& folder)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t micro = static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec / 1000);
    // A name already taken moves the time on by one microsecond until a free one is found.
    for (;; ++micro) {
        char name[80];
        // Twenty digits hold any 64-bit number, so the width never varies and text order stays
        // time order.
        std::snprintf(name, sizeof name, "%s%020" PRIu64 "-%ld%s", RECENT_PREFIX, micro, static_cast<long>(getpid()),
                      RUN_FILE_ENDING);
        const std::string path = folder + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0)
            return path;
    }
}

void dropOldestRecent(const std::string& folder)
{
    std::vector<std::string> names = runNames(folder, RECENT_PREFIX);
    // With 23 names and a bound of 20, i takes 0, 1 and 2, and those three go. Adding on the left
    // avoids the unsigned wrap that size minus bound would give for a short list.
    for (size_t i = 0; i + RECENT_RUNS_KEPT < names.size(); ++i)
        unlink((folder + "/" + names[i]).c_str());
}

void dropOldestBest(const std::string& folder)
{
    std::vector<std::string> names = runNames(folder, BEST_PREFIX);
    if (names.size() <= static_cast<size_t>(BEST_RUNS_KEPT))
        return;
    // Names made from hashes say nothing of age, so the modification time decides; within the same
    // second the name does.
    std::vector<std::pair<int64_t, std::string>> byAge;
    for (const std::string& name : names) {
        struct stat info;
        if (lstat((folder + "/" + name).c_str(), &info) == 0)
            byAge.emplace_back(static_cast<int64_t>(info.st_mtime), name);
    }
    std::sort(byAge.begin(), byAge.end());
    for (size_t i = 0; i + BEST_RUNS_KEPT < byAge.size(); ++i)
        unlink((folder + "/" + byAge[i].second).c_str());
}

int writeRun(const std::string& path, const RunFile& run, std::string* error)
{
    WriteFailure failure;
    if (writeFileSafely(path, formatRunFile(run), &failure) == 0)
        return 0;
    *error = "cannot write " + path + ": " + writeFailureText(failure);
    return -1;
}

} // namespace

std::string runsFolder(const std::string& dataFolder)
{
    return dataFolder + "/runs";
}

std::string bestRunPath(const std::string& folder, uint64_t levelHash)
{
    // Padded to 16 digits: hash 0xab gives best-00000000000000ab.peboRun.
    char name[64];
    std::snprintf(name, sizeof name, "%s%016" PRIx64 "%s", BEST_PREFIX, levelHash, RUN_FILE_ENDING);
    return folder + "/" + name;
}

int keepRun(const std::string& folder, const RunFile& run, bool bestAllowed, std::string* notice, std::string* error)
{
    notice->clear();
    if (folder.empty() || folder[0] != '/' || !makeFolders(folder)) {
        *error = "cannot make the runs folder " + folder;
        return -1;
    }
    const std::string lockPath = folder + "/runs.lock";
    // A symbolic link in the lock's place is refused, and the type is checked on the opened
    // descriptor, so it describes the very file that gets locked.
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat lockInfo;
    if (lock < 0 || fstat(lock, &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode)) {
        *error = lock < 0 ? systemError("cannot open " + lockPath) : lockPath + " is not a regular file";
        if (lock >= 0)
            close(lock);
        return -1;
    }
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Temporaries of a game killed while writing a run.
    removeLeftTemporaries(folder, RUN_FILE_ENDING);

    // The new run is written before old ones go, so a failed write costs no kept recent run.
    int result = writeRun(newRecentPath(folder), run, error);
    if (result == 0)
        dropOldestRecent(folder);

    // Tried even when the recent copy failed; either failure makes the result -1.
    if (bestAllowed && run.hasLevelHash) {
        const std::string bestPath = bestRunPath(folder, run.levelHash);
        RunFile best;
        std::string damage;
        struct stat info;
        const bool exists = lstat(bestPath.c_str(), &info) == 0;
        // The hash inside the file must match too, since a file under this name may hold another
        // level's run.
        const bool readable = exists && readRunFile(bestPath, &best, &damage) == 0 && best.hasLevelHash &&
                              best.levelHash == run.levelHash;
        // A tie keeps the old best: against 500 frames, 499 replaces it and 500 does not.
        if (!readable || run.frames.size() < best.frames.size()) {
            std::string bestError;
            if (writeRun(bestPath, run, &bestError) != 0) {
                *error = result == 0 ? bestError : *error + "; " + bestError;
                result = -1;
            } else if (exists && !readable) {
                *notice = "the best run " + bestPath + " could not be used (" +
                          (damage.empty() ? "another level" : damage) + ") and was replaced";
            }
            dropOldestBest(folder);
        }
    }
    close(lock); // releases the lock
    return result;
}
