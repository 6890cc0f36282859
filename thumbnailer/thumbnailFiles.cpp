/*
 * Reads and parses a level, and encodes and writes a picture. Each function stops at its first
 * failing step and puts a message for that step in *error.
 */
#include "thumbnailFiles.h"

#include "imageFiles.h"
#include "safeWrite.h"

int readLevelForThumbnail(const std::string& path, LevelFile* level, std::string* error)
{
    std::string bytes;
    if (readLevelFile(path, &bytes) != LEVEL_LOADED) {
        *error = "cannot read " + path + " (a regular file of at most 1 MB)";
        return -1;
    }
    if (readLevelText(bytes, level) != LEVEL_LOADED) {
        *error = path + " is not a level";
        return -1;
    }
    return 0;
}

int writeThumbnail(const std::string& path, const Image* picture, std::string* error)
{
    // The PNG is encoded completely in memory first, so a failed encoding never touches the output
    // path.
    std::string png;
    if (encodePng(picture, &png) != 0) {
        *error = "cannot encode the picture";
        return -1;
    }
    WriteFailure failure;
    if (writeFileSafely(path, png, &failure) != 0) {
        *error = "cannot write " + path + ": " + writeFailureText(failure);
        return -1;
    }
    return 0;
}
