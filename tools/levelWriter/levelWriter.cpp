#include "levelWriter.h"

#include "enemies.h"
#include "levelMap.h"
#include "objectList.h"

namespace {

bool isTileCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'r');
}

int checkContent(const LevelContent& level, std::string* error)
{
    if (static_cast<int>(level.rows.size()) != LEVEL_ROWS) {
        *error = "the grid needs " + std::to_string(LEVEL_ROWS) + " rows";
        return -1;
    }
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        const std::string& row = level.rows[r];
        if (static_cast<int>(row.size()) != LEVEL_COLUMNS) {
            *error = "row " + std::to_string(r) + " has " + std::to_string(row.size()) + " tiles, not " +
                     std::to_string(LEVEL_COLUMNS);
            return -1;
        }
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            if (!isTileCharacter(row[c])) {
                *error = "row " + std::to_string(r) + ", column " + std::to_string(c) + " is not a tile character";
                return -1;
            }
        }
    }
    if (static_cast<int>(level.caption.size()) > CAPTION_BYTE_LIMIT) {
        *error = "the caption is longer than " + std::to_string(CAPTION_BYTE_LIMIT) + " bytes";
        return -1;
    }
    for (char c : level.caption) {
        if (!captionByteAllowed(c)) {
            *error = "the caption may not hold '#', '*', line breaks or byte 26";
            return -1;
        }
    }
    if (static_cast<int>(level.objects.size()) > ENEMY_LIST_SIZE) {
        *error = "more than " + std::to_string(ENEMY_LIST_SIZE) + " objects";
        return -1;
    }
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        bool inside = o.x >= -OBJECT_POSITION_LIMIT && o.x <= OBJECT_POSITION_LIMIT &&
                      o.y >= -OBJECT_POSITION_LIMIT && o.y <= OBJECT_POSITION_LIMIT;
        if (o.kind < 0 || o.kind > 4 || !inside) {
            *error = "object " + std::to_string(i + 1) + " has an unknown kind or a position beyond " +
                     std::to_string(OBJECT_POSITION_LIMIT);
            return -1;
        }
    }
    return 0;
}

} // namespace

bool captionByteAllowed(char c)
{
    return c != '#' && c != '*' && c != '\n' && c != '\r' && c != 26;
}

int writeLevelText(const LevelContent& level, std::string* text, std::string* error)
{
    if (checkContent(level, error) != 0)
        return -1;
    std::string out;
    if (level.rows[0][0] >= 'a')
        out += 'a';
    for (const std::string& row : level.rows)
        out += row;
    out += level.caption;
    out += "#" + std::to_string(level.objects.size()) + "*";
    for (const LevelObject& o : level.objects)
        out += std::to_string(o.kind) + "," + std::to_string(o.x) + "," + std::to_string(o.y) + ",%";
    out += "\n";
    *text = std::move(out);
    return 0;
}
