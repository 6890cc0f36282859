#include "levelLoader.h"

#include "tileTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t GRID_LENGTH = LEVEL_ROWS * LEVEL_COLUMNS; // 2715 characters
constexpr char END_OF_TEXT = 26;                           // Ctrl-Z

// The file as the Windows text mode the levels were written for reads it:
// CR directly before LF is dropped, a byte 26 ends the text.
std::string textModeContents(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == END_OF_TEXT)
            break;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(c);
    }
    return text;
}

// Leading white space, an optional sign, digits up to the first other
// character; 0 without digits, saturated to 32 bits.
int32_t readCount(const std::string& text)
{
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Stops reading one chunk past LEVEL_FILE_LIMIT, so an oversized file is
// seen without holding it. Returns 0, or -1 on any failure to open, read or close.
int readFileBytes(const std::string& path, std::string* bytes)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    char chunk[4096];
    bool failed = false;
    while (bytes->size() <= LEVEL_FILE_LIMIT) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes->append(chunk, got);
        if (got < sizeof chunk) {
            failed = std::ferror(file) != 0; // a directory fails here with EISDIR
            break;
        }
    }
    if (std::fclose(file) != 0 || failed)
        return -1;
    return 0;
}

} // namespace

int loadLevelText(LevelMap* map, const std::string& fileBytes)
{
    std::memset(map->cells, 0, sizeof map->cells);
    map->cameraX = 0;
    if (fileBytes.size() > LEVEL_FILE_LIMIT)
        return LEVEL_UNKNOWN_FORMAT;

    std::string text = textModeContents(fileBytes);
    size_t start = 0;
    if (!text.empty() && text[0] == 'a')
        start = 1; // a format marker; the character after it is not examined
    else if (text.empty() || text[0] < '0' || text[0] > '9')
        return LEVEL_UNKNOWN_FORMAT;

    // H and S, counted from after the marker. A grid cut short, a missing
    // separator or "*" before "#" is not a level this game can place.
    size_t hash = text.find('#', start);
    size_t star = text.find('*', start);
    if (hash == std::string::npos || star == std::string::npos || star < hash || hash - start < GRID_LENGTH)
        return LEVEL_UNKNOWN_FORMAT;

    const char* grid = text.data() + start;
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c)
            map->cells[r][c] = tileCodeOf(grid[r * LEVEL_COLUMNS + c]);

    map->caption.assign(text, start + GRID_LENGTH, hash - start - GRID_LENGTH);
    map->entryCount = readCount(text.substr(hash + 1, star - hash - 1));
    map->objectListText.assign(text, star + 1, std::string::npos);
    return LEVEL_LOADED;
}

int readLevelFile(const std::string& path, std::string* bytes)
{
    bytes->clear();
    return readFileBytes(path, bytes);
}

int loadLevel(LevelMap* map, const std::string& path)
{
    std::string bytes;
    if (readLevelFile(path, &bytes) != 0)
        return LEVEL_NOT_READ;
    return loadLevelText(map, bytes);
}
