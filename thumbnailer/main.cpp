// brinko-thumbnailer: the picture of a level file for file managers.
//   brinko-thumbnailer -s SIZE INPUT OUTPUT
// INPUT is a path or a file:// address. The level file is anyone's, and a
// file manager runs this on every file it lists: it reads only a regular
// file within the game's limit, opens no display and no network, and writes
// OUTPUT (through the safe write) only when the whole picture is made.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "artSet.h"
#include "hexDigit.h"
#include "levelPicture.h"
#include "levelThumbnail.h"
#include "thumbnailFiles.h"

namespace {

const char USAGE[] =
    "usage: brinko-thumbnailer -s SIZE INPUT OUTPUT\n"
    "Draws the start of the Brinko level INPUT (a path or a file:// address)\n"
    "as a PNG picture whose larger side is SIZE pixels (1 to 4096) into OUTPUT.\n"
    "Status: 0 done, 1 INPUT is not a level or OUTPUT cannot be written\n"
    "(nothing is written then), 2 a wrong command line.\n";

// A file:// address becomes its path's bytes (%XX decoded); anything else
// is a path as it stands. Another host than the local one is no path.
bool pathOf(const std::string& input, std::string* path)
{
    const std::string scheme = "file://";
    if (input.compare(0, scheme.size(), scheme) != 0) {
        *path = input;
        return true;
    }
    const size_t slash = input.find('/', scheme.size());
    const std::string host = input.substr(scheme.size(), slash - scheme.size());
    if (slash == std::string::npos || !(host.empty() || host == "localhost"))
        return false;
    path->clear();
    for (size_t i = slash; i < input.size(); ++i) {
        if (input[i] == '%' && i + 2 < input.size() && hexDigit(input[i + 1]) >= 0 && hexDigit(input[i + 2]) >= 0) {
            path->push_back(static_cast<char>(hexDigit(input[i + 1]) * 16 + hexDigit(input[i + 2])));
            i += 2;
        } else {
            path->push_back(input[i]);
        }
    }
    return true;
}

// The folder of this program's real file (links followed).
std::string ownFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ".";
    const std::string exe(buffer, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

// The program folder with the game's bitmaps: beside this program (the
// build's dist folder), else the installed one, found from bin.
std::string programFolder()
{
    const std::string here = ownFolder();
    if (access((here + "/bmps").c_str(), F_OK) == 0)
        return here;
    return here + "/" BRINKO_PROGRAM_DIR_FROM_BIN;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    char* end = nullptr;
    const long size = argc == 5 ? std::strtol(argv[2], &end, 10) : 0;
    if (argc != 5 || std::strcmp(argv[1], "-s") != 0 || *argv[2] == '\0' || *end != '\0' || size < 1 ||
        size > THUMBNAIL_SIZE_LIMIT) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string input, error;
    if (!pathOf(argv[3], &input)) {
        std::fprintf(stderr, "brinko-thumbnailer: %s is not a local file\n", argv[3]);
        return 1;
    }
    LevelFile level;
    if (readLevelForThumbnail(input, &level, &error) != 0) {
        std::fprintf(stderr, "brinko-thumbnailer: %s\n", error.c_str());
        return 1;
    }
    static ArtSet set;
    std::string missing;
    const std::string folder = programFolder();
    if (loadLevelPictureSet(folder, &set, &missing) != 0) {
        std::fprintf(stderr, "brinko-thumbnailer: cannot read %s/%s\n", folder.c_str(), missing.c_str());
        return 1;
    }
    Image thumbnail;
    drawLevelThumbnail(&set, level, static_cast<int>(size), &thumbnail);
    if (writeThumbnail(argv[4], &thumbnail, &error) != 0) {
        std::fprintf(stderr, "brinko-thumbnailer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
