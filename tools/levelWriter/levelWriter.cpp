/*
 * Checks a level's content and turns it into the text of a level file. writeLevelText first hands
 * the content to checkContent, which stops at the first fault in the order grid, caption, objects
 * and leaves its message in the caller's error string. Content that passes is then put together,
 * so the building code can index the grid without tests of its own. On a refusal the caller's text
 * stays as it was.
 */
#include "levelWriter.h"

#include "enemies.h"
#include "levelMap.h"
#include "objectList.h"

namespace {

bool isTileCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'r');
}

// The refusal in the caller's language.
std::string say(WriterLanguage language, const std::string& english, const std::string& chinese)
{
    return language == WRITER_CHINESE ? chinese : english;
}

int checkContent(const LevelContent& level, std::string* error, WriterLanguage lang)
{
    // The loop below indexes LEVEL_ROWS rows, so the count has to be settled first; the length
    // test does the same for the columns.
    if (static_cast<int>(level.rows.size()) != LEVEL_ROWS) {
        *error = say(lang, "the grid needs " + std::to_string(LEVEL_ROWS) + " rows",
                     "地图必须有 " + std::to_string(LEVEL_ROWS) + " 行");
        return -1;
    }
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        const std::string& row = level.rows[r];
        if (static_cast<int>(row.size()) != LEVEL_COLUMNS) {
            *error = say(lang,
                         "row " + std::to_string(r) + " has " + std::to_string(row.size()) + " tiles, not " +
                             std::to_string(LEVEL_COLUMNS),
                         "第 " + std::to_string(r) + " 行有 " + std::to_string(row.size()) + " 格，应为 " +
                             std::to_string(LEVEL_COLUMNS) + " 格");
            return -1;
        }
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            if (!isTileCharacter(row[c])) {
                *error = say(lang, "row " + std::to_string(r) + ", column " + std::to_string(c) + " is not a tile character",
                             "第 " + std::to_string(r) + " 行第 " + std::to_string(c) + " 列不是方块字符");
                return -1;
            }
        }
    }
    // size() counts bytes, not characters: at three UTF-8 bytes for a common Chinese character,
    // 255 bytes hold 85 of them.
    if (static_cast<int>(level.caption.size()) > CAPTION_BYTE_LIMIT) {
        *error = say(lang, "the caption is longer than " + std::to_string(CAPTION_BYTE_LIMIT) + " bytes",
                     "标题超过 " + std::to_string(CAPTION_BYTE_LIMIT) + " 字节");
        return -1;
    }
    // Going byte by byte works for UTF-8, since the bytes of a multi-byte character are all 128 or
    // above and cannot match one of these ASCII marks.
    for (char c : level.caption) {
        if (!captionByteAllowed(c)) {
            *error = say(lang, "the caption may not hold '#', '*', line breaks or byte 26",
                         "标题里不能有“#”、“*”、换行和字节 26");
            return -1;
        }
    }
    if (static_cast<int>(level.objects.size()) > ENEMY_LIST_SIZE) {
        *error = say(lang, "more than " + std::to_string(ENEMY_LIST_SIZE) + " objects",
                     "物体超过 " + std::to_string(ENEMY_LIST_SIZE) + " 个");
        return -1;
    }
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        bool inside = o.x >= -OBJECT_POSITION_LIMIT && o.x <= OBJECT_POSITION_LIMIT &&
                      o.y >= -OBJECT_POSITION_LIMIT && o.y <= OBJECT_POSITION_LIMIT;
        if (o.kind < 0 || o.kind > 4 || !inside) {
            *error = say(lang,
                         "object " + std::to_string(i + 1) + " has an unknown kind or a position beyond " +
                             std::to_string(OBJECT_POSITION_LIMIT),
                         "第 " + std::to_string(i + 1) + " 个物体的种类不明，或位置超出 " +
                             std::to_string(OBJECT_POSITION_LIMIT));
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

int writeLevelText(const LevelContent& level, std::string* text, std::string* error, WriterLanguage language)
{
    if (checkContent(level, error, language) != 0)
        return -1;
    std::string out;
    // Digits sort below letters, so this one comparison finds a letter. A first row starting "ef"
    // goes out as "aef": the extra "a" is taken as the marker and the tiles keep their places.
    if (level.rows[0][0] >= 'a')
        out += 'a';
    for (const std::string& row : level.rows)
        out += row;
    out += level.caption;
    out += "#" + std::to_string(level.objects.size()) + "*";
    // Kind 2 at x 320, y -16 becomes "2,320,-16,%". Without objects the text ends in "#0*" and the
    // line feed.
    for (const LevelObject& o : level.objects)
        out += std::to_string(o.kind) + "," + std::to_string(o.x) + "," + std::to_string(o.y) + ",%";
    out += "\n";
    *text = std::move(out);
    return 0;
}
