/*
 * Writes a LevelFile as level text, but only after writable has found nothing that the reader
 * would refuse or change. The checks stop at the first fault, and the caller's text is assigned
 * only at the very end, so a refusal leaves it as it was. The assembly relies on those checks: it
 * looks up each object's row without testing for null.
 */
#include "levelFile.h"

#include "enemyKinds.h"
#include "tileTable.h"

namespace {

// A character the reader gives back as it stands: empty, or a tile's.
bool isTileCharacter(char c)
{
    return c == EMPTY_TILE || tileCodeOf(c) != TILE_EMPTY;
}

// The refusal in the caller's language.
std::string say(WriterLanguage language, const std::string& english, const std::string& chinese)
{
    return language == WRITER_CHINESE ? chinese : english;
}

// False, with the reason in *error, for a level the game would refuse or read
// differently.
bool writable(const LevelFile& level, std::string* error, WriterLanguage lang)
{
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            // Rows and columns in the message count from 0, whereas the object number further down
            // counts from 1.
            if (!isTileCharacter(level.tiles[r][c])) {
                *error = say(lang, "row " + std::to_string(r) + ", column " + std::to_string(c) + " is not a tile character",
                             "第 " + std::to_string(r) + " 行第 " + std::to_string(c) + " 列不是方块字符");
                return false;
            }
        }
    }
    if (static_cast<int>(level.caption.size()) > CAPTION_BYTE_LIMIT) {
        *error = say(lang, "the caption is longer than " + std::to_string(CAPTION_BYTE_LIMIT) + " bytes",
                     "标题超过 " + std::to_string(CAPTION_BYTE_LIMIT) + " 字节");
        return false;
    }
    for (char c : level.caption) {
        // A "#" here would end the caption early when read back, and a "*" would come before the
        // real "#" and make the reader refuse the file.
        if (!captionByteAllowed(c)) {
            *error = say(lang, "the caption may not hold '#', '*', line breaks or byte 26",
                         "标题里不能有“#”、“*”、换行和字节 26");
            return false;
        }
    }
    // The reader takes no more entries than this, so further objects would be lost on reading.
    if (static_cast<int>(level.objects.size()) > LEVEL_OBJECT_LIMIT) {
        *error = say(lang, "more than " + std::to_string(LEVEL_OBJECT_LIMIT) + " objects",
                     "物体超过 " + std::to_string(LEVEL_OBJECT_LIMIT) + " 个");
        return false;
    }
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& o = level.objects[i];
        const bool inside = o.x >= -OBJECT_POSITION_LIMIT && o.x <= OBJECT_POSITION_LIMIT &&
                            o.y >= -OBJECT_POSITION_LIMIT && o.y <= OBJECT_POSITION_LIMIT;
        // OBJECT_KIND_UNKNOWN is refused here too, as no row has that number. Positions beyond the
        // limit would come back clamped, not as they were given.
        if (!objectKindRow(o.kind) || !inside) {
            *error = say(lang,
                         "object " + std::to_string(i + 1) + " has an unknown kind or a position beyond " +
                             std::to_string(OBJECT_POSITION_LIMIT),
                         "第 " + std::to_string(i + 1) + " 个物体的种类不明，或位置超出 " +
                             std::to_string(OBJECT_POSITION_LIMIT));
            return false;
        }
    }
    return true;
}

} // namespace

bool captionByteAllowed(char c)
{
    return c != '#' && c != '*' && c != '\n' && c != '\r' && c != 26;
}

int writeLevelText(const LevelFile& level, std::string* text, std::string* error, WriterLanguage language)
{
    if (!writable(level, error, language))
        return -1;
    std::string out;
    // Without the extra "a", a first tile "a" would be swallowed as the marker, and a later letter
    // such as "b" would make the reader refuse the text, since it accepts only "a" or a digit in
    // front.
    if (level.tiles[0][0] >= 'a')
        out += 'a';
    for (const auto& row : level.tiles)
        out.append(row.begin(), row.end());
    out += level.caption;
    out += "#" + std::to_string(level.objects.size()) + "*";
    // An object of kind 0 at x 320, y 383 becomes "0,320,383,%".
    for (const LevelObject& o : level.objects)
        out += std::string(1, objectKindRow(o.kind)->objectCharacter) + "," + std::to_string(o.x) + "," +
               std::to_string(o.y) + ",%";
    out += "\n";
    *text = std::move(out);
    return 0;
}
