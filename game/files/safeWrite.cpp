/*
 * Replaces files by way of a temporary neighbour and clears up neighbours left by dead processes.
 * writeFileSafely creates the temporary, sets its rights, writes, flushes and closes it, then
 * renames it; the first step to fail is recorded with its errno and the temporary is unlinked. The
 * process id that temporaryPath puts in the name is what temporaryOwner later reads back, so the
 * two must agree on the format.
 */
#include "safeWrite.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SUFFIX_LENGTH = 6;

std::string randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive and sizeof counts the closing NUL: 63 - 2 = 61 is the last of 62
    // characters.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    std::string suffix;
    for (int i = 0; i < SUFFIX_LENGTH; ++i)
        suffix += letters[pick(generator)];
    return suffix;
}

int fail(WriteFailure* failure, WriteStep step, int error)
{
    failure->step = step;
    failure->error = error;
    return -1;
}

// write may take only part of the bytes, so the loop goes on from where it stopped.
bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write of 0 bytes sets no errno, and the caller reports errno.
            if (wrote == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Temporary files are hidden and marked, "<folder>/.<name>.brinko-tmp-<pid>-XXXXXX",
// so that no name a user gives a file is ever taken for one.
const char TEMPORARY_MARKER[] = ".brinko-tmp-";

// Stays in the target's folder, because rename cannot cross file systems: "levels/a" with pid 412
// gives "levels/.a.brinko-tmp-412-" and six random characters.
std::string temporaryPath(const std::string& path)
{
    const size_t name = path.rfind('/') + 1; // 0 when there is no slash
    return path.substr(0, name) + "." + path.substr(name) + TEMPORARY_MARKER + std::to_string(getpid()) + "-" +
           randomSuffix();
}

// The pid in a name ".<name><ending>.brinko-tmp-<pid>-XXXXXX", or -1.
long temporaryOwner(const std::string& name, const std::string& ending)
{
    const std::string marker = ending + TEMPORARY_MARKER;
    // The length test comes first, as the unsigned subtractions would wrap on a short name.
    if (name.size() < SUFFIX_LENGTH + 3 || name[0] != '.' || name[name.size() - SUFFIX_LENGTH - 1] != '-')
        return -1;
    size_t end = name.size() - SUFFIX_LENGTH - 1;
    // Searching from the back finds the real marker even when the user's own file name contains
    // one.
    size_t at = name.rfind(marker, end);
    // Demands at least one character of name after the dot and at least one digit of pid.
    if (at == std::string::npos || at < 2 || at + marker.size() >= end)
        return -1;
    long pid = 0;
    for (size_t i = at + marker.size(); i < end; ++i) {
        // The bound is tested before another digit is added, so pid stays at or below 1000000009
        // and fits 32 bits.
        if (name[i] < '0' || name[i] > '9' || pid > 100000000)
            return -1;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

} // namespace

int writeFileSafely(const std::string& path, const std::string& bytes, WriteFailure* failure)
{
    *failure = WriteFailure{};
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    // The rename would put a plain file in place of a device or pipe.
    if (replacing && !S_ISREG(old.st_mode))
        return fail(failure, WRITE_NOT_REGULAR, 0);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
        temporary = temporaryPath(path);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // Only a name already taken is worth another try with a new suffix; other errors would
        // repeat.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(failure, WRITE_CREATE, errno);

    WriteStep step = WRITE_DONE;
    // Rights are set before any byte is written, so the contents are not exposed under wider ones.
    if (replacing && fchmod(fd, old.st_mode & 07777) != 0)
        step = WRITE_CREATE;
    else if (!writeAll(fd, bytes))
        step = WRITE_DATA;
    else if (fsync(fd) != 0)
        step = WRITE_SYNC;
    // Saved now because close may overwrite errno; it means something only if a step failed.
    int error = errno;
    if (close(fd) != 0 && step == WRITE_DONE) {
        step = WRITE_SYNC;
        error = errno;
    }
    if (step == WRITE_DONE && rename(temporary.c_str(), path.c_str()) != 0) {
        step = WRITE_RENAME;
        error = errno;
    }
    if (step != WRITE_DONE) {
        unlink(temporary.c_str());
        return fail(failure, step, error);
    }
    // The rename itself reaches the disk with the folder.
    int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, since the new file already stands at its path.
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return 0;
}

std::string writeFailureText(const WriteFailure& failure)
{
    switch (failure.step) {
    case WRITE_DONE:
        return "written";
    case WRITE_NOT_REGULAR:
        return "not a regular file";
    case WRITE_CREATE:
        return std::string(std::strerror(failure.error)) + " while creating the temporary file";
    case WRITE_DATA:
        return std::string(std::strerror(failure.error)) + " while writing";
    case WRITE_SYNC:
        return std::string(std::strerror(failure.error)) + " while flushing to disk";
    case WRITE_RENAME:
        return std::string(std::strerror(failure.error)) + " while renaming the temporary file";
    }
    return "unknown failure";
}

int removeLeftTemporaries(const std::string& folder, const std::string& ending)
{
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return 0;
    int removed = 0;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        const long pid = temporaryOwner(name, ending);
        // Signal 0 only probes. Just ESRCH proves the process gone; EPERM means it lives under
        // another user. Pids of 0 or less are skipped because kill would address process groups.
        if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH))
            continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        // lstat does not follow links, so a link bearing such a name is left alone.
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid() &&
            unlink(path.c_str()) == 0)
            ++removed;
    }
    closedir(directory);
    return removed;
}
