/*
 * Copies a file from disk into the store: addDownloadFile checks the name and the opened file,
 * then gives the store a callback that reads, counts and hashes one chunk a call. Size and hash
 * are known only at its last call, which writes them into the record already passed to the store.
 */
#include "keeperDownloads.h"

#include "siteSecrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

bool downloadNameAllowed(const std::string& name)
{
    if (name.empty() || name.size() > DOWNLOAD_NAME_LIMIT || name == "." || name == "..")
        return false;
    // unsigned char matters: as negative values, the bytes of UTF-8 letters would count as control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/')
            return false;
    return true;
}

int addDownloadFile(Store* store, const std::string& path, StoredDownload* added, std::string* error)
{
    const size_t slash = path.rfind('/');
    StoredDownload file;
    file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    file.added = static_cast<int64_t>(std::time(nullptr));
    if (!downloadNameAllowed(file.name)) {
        *error = "a file name of 1 to 200 bytes without control characters is needed: " + path;
        return -1;
    }
    // O_NONBLOCK keeps open from hanging on a FIFO without a writer. The checks below use the
    // descriptor, so they concern the very file that is read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > DOWNLOAD_FILE_LIMIT) {
        *error = path + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file of at most 2 GB");
        if (fd >= 0)
            close(fd);
        return -1;
    }
    Sha256Stream hash;
    if (sha256Start(&hash) != 0) {
        close(fd);
        *error = "cannot compute SHA-256";
        return -1;
    }
    int64_t total = 0;
    std::string readError;
    const int stored = store->addDownload(&file, [&](std::string* chunk) {
        chunk->resize(DOWNLOAD_CHUNK);
        size_t got = 0;
        // read may return less than asked, so the loop goes on until the chunk is full or the file
        // ends.
        while (got < DOWNLOAD_CHUNK) {
            const ssize_t n = read(fd, chunk->data() + got, DOWNLOAD_CHUNK - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readError = std::strerror(errno);
                return -1;
            }
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
        }
        chunk->resize(got);
        total += static_cast<int64_t>(got);
        // Checked again because the file can grow after fstat.
        if (total > DOWNLOAD_FILE_LIMIT) {
            readError = "it grew past 2 GB while read";
            return -1;
        }
        // Returns 1 with a chunk, 0 at the end and -1 on failure. A file of exactly one chunk
        // takes two calls: the second reads nothing and finishes the hash.
        if (got > 0) {
            sha256Add(&hash, *chunk);
            return 1;
        }
        file.bytes = total;
        file.sha256 = sha256Finish(&hash);
        return file.sha256.empty() ? -1 : 0;
    });
    close(fd);
    if (stored != STORE_OK) {
        *error = path + ": " + (readError.empty() ? "the database refused it" : readError);
        return -1;
    }
    *added = file;
    return 0;
}
