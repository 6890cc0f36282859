/*
 * Reads a whole file through one descriptor, with a cap on size; any failure, running out of
 * memory included, leaves the result empty.
 */
#include "regularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

static int readOpenFile(int fd, size_t limit, std::string* bytes)
{
    struct stat status {};
    // Checks the opened descriptor, not the path, so the file checked is the file read.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    char chunk[65536];
    while (bytes->size() <= limit) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            return 0;
        bytes->append(chunk, static_cast<size_t>(got));
    }
    // Reached only above the limit: with limit 100 the caller gets 101 bytes, enough to tell it
    // was exceeded.
    bytes->resize(limit + 1);
    return 0;
}

int readRegularFile(const char* path, size_t limit, std::string* bytes)
{
    bytes->clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int result = 0;
    try {
        result = readOpenFile(fd, limit, bytes);
    } catch (const std::bad_alloc&) {
        result = -1;
    }
    if (close(fd) != 0)
        result = -1;
    if (result != 0)
        bytes->clear();
    return result;
}
