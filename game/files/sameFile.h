#pragma once
// Whether two paths name one file (the same device and inode), so that a
// program can refuse to write its output over its own input, whatever
// links, "./" or ".." the paths take.
#include <string>

// True when both paths exist and name the same file.
bool namesSameFile(const std::string& first, const std::string& second);
