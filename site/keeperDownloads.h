#pragma once
// The keeper's commands for the download page: a file put into the
// database (so that every instance serves it), or taken out again.
#include "store.h"

#include <string>

constexpr int64_t DOWNLOAD_FILE_LIMIT = int64_t{2} << 30; // the largest file offered
constexpr size_t DOWNLOAD_NAME_LIMIT = 200;              // bytes of its name

// Whether `name` may be offered: not empty, at most DOWNLOAD_NAME_LIMIT
// bytes, no '/' and no control characters. Other bytes (markup, quotes) are
// allowed: the page and the headers escape them.
bool downloadNameAllowed(const std::string& name);

// Adds the regular file at `path` under its own file name, replacing one of
// that name. Returns 0 with *added filled, or -1 with *error set.
int addDownloadFile(Store* store, const std::string& path, StoredDownload* added, std::string* error);
