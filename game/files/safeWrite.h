// Writing a whole file so that a failure never leaves it cut or empty: the
// bytes go into a new file beside it, are written, flushed to the disk and
// only then renamed over the old one. A full disk, missing rights or a kill
// at any moment leave the old file byte for byte as it was. Shared by the
// level generator and the level editor (levels, backups, test-play copies).
#pragma once
#include <string>

enum WriteStep {
    WRITE_DONE = 0,
    WRITE_NOT_REGULAR, // the path names something other than a regular file
    WRITE_CREATE,      // the temporary file could not be made in the folder
    WRITE_DATA,        // writing the bytes failed (a full disk, a size limit)
    WRITE_SYNC,        // flushing them to the disk failed
    WRITE_RENAME,      // the temporary file could not take the path's place
};

struct WriteFailure {
    WriteStep step = WRITE_DONE;
    int error = 0; // errno of the failed call (0 for WRITE_NOT_REGULAR)
};

// Replaces the file at `path` (bytes, as the file system names it) with
// `bytes`. A new file gets the usual rights (0666 less the umask), a
// replaced one keeps its own. Returns 0, or -1 with *failure saying which
// step failed and why; the temporary file is then removed.
int writeFileSafely(const std::string& path, const std::string& bytes, WriteFailure* failure);

// English, for the tools' command line: "no space left on device while
// writing".
std::string writeFailureText(const WriteFailure& failure);

// Removes from `folder` the temporary files that writeFileSafely left when
// its process was killed: names ".<name><ending>.brinko-tmp-<pid>-XXXXXX"
// (ending such as ".peboMap") of this user's regular files whose process is
// gone.
// Returns how many were removed.
int removeLeftTemporaries(const std::string& folder, const std::string& ending);
