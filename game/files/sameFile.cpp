/*
 * Compares what stat finds after following links; a missing path never matches, even itself.
 */
#include "sameFile.h"

#include <sys/stat.h>

bool namesSameFile(const std::string& first, const std::string& second)
{
    struct stat a {}, b {};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}
