/*
 * Makes a folder path from the top down: "a/b/c" takes three mkdir calls.
 */
#include "makeFolders.h"

#include <cerrno>
#include <sys/stat.h>

bool makeFolders(const std::string& folder)
{
    if (folder.empty())
        return false;
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info;
    // EEXIST also comes back for a plain file, so the type decides.
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
