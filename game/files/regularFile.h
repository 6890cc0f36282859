#pragma once
// Reading a file a user may have handed the game or replaced in its folder
// (levels, bitmaps, the icon, waves). Only a regular file is read, and only
// up to a limit: a named pipe, a device or an endless stream gives a prompt
// failure instead of a hang or a runaway read.
#include <cstddef>
#include <string>

// Reads the file at `path` into *bytes, at most `limit` + 1 bytes, so that
// the caller sees a file larger than `limit` by its size without holding
// it. The file is opened without blocking and read only when it is a regular
// file. Returns 0, or -1 when it is missing, not a regular file or cannot be
// read (*bytes is then empty).
int readRegularFile(const char* path, size_t limit, std::string* bytes);
