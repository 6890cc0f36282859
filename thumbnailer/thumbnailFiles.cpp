#include "thumbnailFiles.h"

#include <cstddef>

#include "imageFiles.h"
#include "levelLoader.h"
#include "levelMap.h"
#include "safeWrite.h"
#include "tileTable.h"

namespace {

constexpr int OBJECT_LIMIT = 100;  // the game places no more

// The first `count` "kind,x,y,%" entries of the object list.
std::string countedObjects(const std::string& list, int count)
{
    size_t end = 0;
    for (int i = 0; i < count && i < OBJECT_LIMIT; ++i) {
        const size_t percent = list.find('%', end);
        if (percent == std::string::npos)
            return list;
        end = percent + 1;
    }
    return list.substr(0, end);
}

}  // namespace

int readLevelForThumbnail(const std::string& path, std::string* text, std::string* error)
{
    std::string bytes;
    if (readLevelFile(path, &bytes) != 0 || bytes.size() > LEVEL_FILE_LIMIT) {
        *error = "cannot read " + path + " (a regular file of at most 1 MB)";
        return -1;
    }
    static LevelMap map;  // 43 KB of cells: not on the stack
    if (loadLevelText(&map, bytes) != LEVEL_LOADED) {
        *error = path + " is not a level";
        return -1;
    }
    text->clear();
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            const TileKind* kind = tileKind(map.cells[r][c]);
            text->push_back(kind ? kind->fileCharacter : '0');
        }
    *text += "#" + std::to_string(map.entryCount) + "*" + countedObjects(map.objectListText, map.entryCount);
    return 0;
}

int writeThumbnail(const std::string& path, const Image* picture, std::string* error)
{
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
