// levelpicture: a small picture of a whole level, as the launcher's level
// list shows it, drawn like the level sheet from the bitmaps in the
// program folder.
//   levelpicture PROGRAM_DIR LEVEL.peboMap OUT.png
// The level file is anyone's: it is read as a regular file of at most 1 MB,
// and this runs as a process of its own, so a bad file costs the launcher
// nothing but the picture.
#include <cstdio>
#include <string>

#include "artSet.h"
#include "imageFiles.h"
#include "levelPicture.h"
#include "safeWrite.h"
#include "sameFile.h"

namespace {

constexpr int SHRINK = 16;  // 5792 x 480 becomes 362 x 30

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: levelpicture PROGRAM_DIR LEVEL.peboMap OUT.png\n");
        return 2;
    }
    const std::string programDir = argv[1];
    if (namesSameFile(argv[2], argv[3])) {
        std::fprintf(stderr, "levelpicture: %s is the level file itself\n", argv[3]);
        return 1;
    }
    static ArtSet set;
    std::string missing;
    if (loadLevelPictureSet(programDir, &set, &missing) != 0) {
        std::fprintf(stderr, "levelpicture: cannot read %s/%s\n", programDir.c_str(), missing.c_str());
        return 1;
    }
    Image level;
    std::string error;
    if (drawLevelPicture(&set, argv[2], &level, &error) != 0) {
        std::fprintf(stderr, "levelpicture: %s\n", error.c_str());
        return 1;
    }
    // Through the safe write: a failed write leaves an old picture whole,
    // and a pipe or device in its place is refused, never waited on or removed.
    const Image small = shrunk(&level, SHRINK);
    std::string png;
    WriteFailure failure;
    if (encodePng(&small, &png) != 0 || writeFileSafely(argv[3], png, &failure) != 0) {
        std::fprintf(stderr, "levelpicture: cannot write %s: %s\n", argv[3], writeFailureText(failure).c_str());
        return 1;
    }
    return 0;
}
