/*
 * Turns the bytes of a level file into a LevelFile record. readLevelText first normalises line
 * ends, then locates the separators, and only after these checks cuts out grid, caption, count and
 * objects, so a refused file never touches the caller's record. Unknown tiles, unknown object
 * kinds and far positions do not refuse a file; they are replaced by values the game can handle.
 */
#include "levelFile.h"

#include "enemyKinds.h"
#include "regularFile.h"
#include "textFields.h"
#include "tileTable.h"

#include <algorithm>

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
        // A CR that is not followed by LF stays in the text.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(c);
    }
    return text;
}

int limitPosition(int value)
{
    if (value > OBJECT_POSITION_LIMIT)
        return OBJECT_POSITION_LIMIT;
    if (value < -OBJECT_POSITION_LIMIT)
        return -OBJECT_POSITION_LIMIT;
    return value;
}

} // namespace

int readLevelFile(const std::string& path, std::string* bytes)
{
    return readRegularFile(path.c_str(), LEVEL_FILE_LIMIT, bytes) == 0 ? LEVEL_LOADED : LEVEL_NOT_READ;
}

std::vector<LevelObject> readObjectList(const std::string& text, int32_t count)
{
    // A negative count gives an empty list, and a count of 250 gives 100 entries. The loop below
    // indexes entries up to this number, so it relies on splitFields returning that many even for
    // a shorter text.
    const int taken = std::clamp<int32_t>(count, 0, LEVEL_OBJECT_LIMIT);
    std::vector<LevelObject> objects;
    objects.reserve(taken);
    const std::vector<std::string> entries = splitFields(text, "%", taken);
    for (int i = 0; i < taken; ++i) {
        const std::vector<std::string> field = splitFields(entries[i], ",", 3);
        // The kind has to be exactly one character: an empty field or "12" becomes
        // OBJECT_KIND_UNKNOWN, and the entry is still added so that later objects keep their
        // index.
        const EnemyKindRow* row = field[0].size() == 1 ? enemyKindOf(field[0][0]) : nullptr;
        objects.push_back(LevelObject{row ? levelObjectKind(row) : OBJECT_KIND_UNKNOWN,
                                      limitPosition(readDecimal(field[1])), limitPosition(readDecimal(field[2]))});
    }
    return objects;
}

int readLevelText(const std::string& fileBytes, LevelFile* level, int32_t* statedCount)
{
    if (fileBytes.size() > LEVEL_FILE_LIMIT)
        return LEVEL_UNKNOWN_FORMAT;
    const std::string text = textModeContents(fileBytes);
    size_t start = 0;
    if (!text.empty() && text[0] == 'a')
        start = 1; // a format marker; the character after it is not examined
    else if (text.empty() || text[0] < '0' || text[0] > '9')
        return LEVEL_UNKNOWN_FORMAT;

    // The first "#" and "*", counted from after the marker. A grid cut
    // short, a missing separator or "*" before "#" is not a level this game
    // can place.
    const size_t hash = text.find('#', start);
    const size_t star = text.find('*', start);
    // With a marker start is 1, so the first "#" may stand at index 2716 at the earliest; exactly
    // there the caption is empty. This check also keeps the unsigned lengths computed below from
    // wrapping around.
    if (hash == std::string::npos || star == std::string::npos || star < hash || hash - start < GRID_LENGTH)
        return LEVEL_UNKNOWN_FORMAT;

    LevelFile read;
    const char* grid = text.data() + start;
    for (int r = 0; r < LEVEL_ROWS; ++r)
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            // Characters pass through the tile table, so the record holds only characters that
            // have a row there, or EMPTY_TILE.
            const TileKind* tile = tileKind(tileCodeOf(grid[r * LEVEL_COLUMNS + c]));
            read.tiles[r][c] = tile ? tile->fileCharacter : EMPTY_TILE;
        }
    read.caption.assign(text, start + GRID_LENGTH, hash - start - GRID_LENGTH);
    const int32_t count = readDecimal(text.substr(hash + 1, star - hash - 1));
    read.objects = readObjectList(text.substr(star + 1), count);
    if (statedCount)
        *statedCount = count;
    *level = std::move(read);
    return LEVEL_LOADED;
}

LevelFile emptyLevelFile()
{
    LevelFile level;
    for (auto& row : level.tiles)
        row.fill(EMPTY_TILE);
    return level;
}
