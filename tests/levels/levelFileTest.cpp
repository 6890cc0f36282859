// The level file room: the reader's edges (limits, marker, count) in one
// table, CR LF rows read as LF rows, only the counted objects taken; the
// writer writes what the reader gives back unchanged and refuses what the
// game would refuse or read differently.
#include "levelFile.h"
#include "levelText.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A level that exercises the writer's harder spots: a caption outside ASCII, a small pipe of four
// pieces, a tile in column 180 and a negative coordinate. The refusal test spoils copies of it, so
// it must itself stay writable, with at least two objects, since some cases change objects[1].
LevelFile sampleFile()
{
    LevelFile level = emptyLevelFile();
    level.caption = "草地";
    level.tiles[13].fill('4');
    level.tiles[11][20] = 'a';
    level.tiles[11][21] = 'b';
    level.tiles[12][20] = 'c';
    level.tiles[12][21] = 'd';
    // Column 180 is where a row's line break usually stands. A tile here, like the '4' that fill
    // puts in row 13, checks that the writer gives that place to the tile.
    level.tiles[9][180] = '9';
    level.objects = {{0, 640, 384}, {4, 1200, -3}};
    return level;
}

TEST(LevelWriterTest, WritesTheFileLayoutTheReaderReadsBack)
{
    const LevelFile level = sampleFile();
    std::string text, error;
    ASSERT_EQ(writeLevelText(level, &text, &error), 0) << error;
    // Each row takes 181 bytes whether it ends in a tile or a line break, so the grid is 2715
    // bytes. The caption is counted in bytes, not characters, and the count and object list add
    // 26.
    EXPECT_EQ(text.size(), 15u * 181 + level.caption.size() + std::string("#2*0,640,384,%4,1200,-3,%\n").size());
    EXPECT_NE(text.find("草地#2*0,640,384,%4,1200,-3,%\n"), std::string::npos);
    LevelFile read;
    ASSERT_EQ(readLevelText(text, &read), LEVEL_LOADED);
    EXPECT_EQ(read, level);
}

// Only a pipe in the very first cell needs the marker; one a column further
// on starts the file with the first row as it is.
TEST(LevelWriterTest, PipeInTheFirstCellGetsTheFormatMarker)
{
    // A leading 'a' is read as the marker and dropped, so a pipe there must be written as "aab" to
    // come back as "ab". With the pipe in column 1 the text opens with the empty tile '0' and
    // nothing is added.
    for (const auto& [column, start] : {std::pair{0, std::string("aab")}, std::pair{1, std::string("0ab")}}) {
        LevelFile level = sampleFile();
        level.tiles[0][column] = 'a';
        level.tiles[0][column + 1] = 'b';
        level.tiles[1][column] = 'c';
        level.tiles[1][column + 1] = 'd';
        std::string text, error;
        ASSERT_EQ(writeLevelText(level, &text, &error), 0) << error;
        EXPECT_EQ(text.substr(0, 3), start) << "pipe at column " << column;
        LevelFile read;
        ASSERT_EQ(readLevelText(text, &read), LEVEL_LOADED);
        EXPECT_EQ(read, level);
    }
}

// Each case spoils one thing in a fresh sampleFile, so a refusal can only come from that one
// change. The values just inside the limits are checked at the end, which pins the limits from
// both sides.
TEST(LevelWriterTest, RefusesWhatTheGameWouldRefuseOrReadDifferently)
{
    const std::pair<const char*, std::function<void(LevelFile*)>> cases[] = {
        {"hash in caption", [](LevelFile* l) { l->caption = "a#b"; }},
        {"star in caption", [](LevelFile* l) { l->caption = "a*b"; }},
        {"line break in caption", [](LevelFile* l) { l->caption = "a\nb"; }},
        {"carriage return in caption", [](LevelFile* l) { l->caption = "a\rb"; }},
        {"end of text in caption", [](LevelFile* l) { l->caption = std::string("a\x1a", 2); }},
        {"caption too long", [](LevelFile* l) { l->caption.assign(CAPTION_BYTE_LIMIT + 1, 'x'); }},
        {"not a tile", [](LevelFile* l) { l->tiles[5][7] = 's'; }},
        {"not a tile in the first cell", [](LevelFile* l) { l->tiles[0][0] = 's'; }},
        {"not a tile in the last cell", [](LevelFile* l) { l->tiles[LEVEL_ROWS - 1][LEVEL_COLUMNS - 1] = 's'; }},
        {"a line break in the grid", [](LevelFile* l) { l->tiles[5][180] = '\n'; }},
        {"unknown kind", [](LevelFile* l) { l->objects[0].kind = 5; }},
        {"negative kind", [](LevelFile* l) { l->objects[0].kind = -1; }},
        {"x beyond the game's limit", [](LevelFile* l) { l->objects[1].x = 1000001; }},
        {"y beyond the game's limit", [](LevelFile* l) { l->objects[1].y = -1000001; }},
        {"more than 100 objects", [](LevelFile* l) { l->objects.assign(101, LevelObject{0, 10, 10}); }},
    };
    for (const auto& [name, spoil] : cases) {
        LevelFile level = sampleFile();
        spoil(&level);
        // The text starts with known contents to prove that a refused level leaves the caller's
        // string alone, rather than half written or emptied.
        std::string text = "untouched", error;
        EXPECT_EQ(writeLevelText(level, &text, &error), -1) << name;
        EXPECT_EQ(text, "untouched") << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // The limits themselves are still written.
    LevelFile level = sampleFile();
    // Caption length, object count and both signs of the coordinates are at their limits together,
    // each one step inside a case refused above.
    level.caption.assign(CAPTION_BYTE_LIMIT, 'x');
    level.objects.assign(100, LevelObject{3, 1000000, -1000000});
    std::string text, error;
    EXPECT_EQ(writeLevelText(level, &text, &error), 0) << error;
}

// One level text per row, with what the loader must make of it.
struct TextCase {
    const char* name;
    std::string text;
    // 0 for a text that is read, -5 for one that is rejected.
    int result;
    char firstTile;  // tiles[0][0]
    char secondTile; // tiles[0][1]
    std::string caption;
    int32_t count;   // as the file states it
    // Follows the stated count held between 0 and 100, not the number of entries in the text: a
    // count of 12 over a single entry still gives 12 objects, -3 gives none and 101 gives 100.
    size_t objects;  // taken

    // gtest finds this by argument-dependent lookup when it prints a parameter. Without it the
    // output would show the bytes of the struct in place of the case's name.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

// A one-character prefix keeps row 0 at 180 characters. A longer one shifts the row unless the
// reader drops the extra character, as it does with the marker in "a1"; the "1s" case erases a
// character afterwards to restore the length.
std::string withPrefix(const std::string& prefix)
{
    LevelTextParts parts = sampleLevel();
    parts.rows[0].erase(0, 1); // the prefix supplies row 0's first character
    return prefix + levelText(parts);
}

// The object list keeps its single entry whatever count is given, so count and list can disagree
// on purpose.
std::string withCount(const std::string& count)
{
    LevelTextParts parts = sampleLevel();
    parts.count = count;
    return levelText(parts);
}

std::string withCaption(const std::string& caption)
{
    LevelTextParts parts = sampleLevel();
    parts.caption = caption;
    return levelText(parts);
}

// Keeps the grid with its line breaks, 15 * 181 = 2715 bytes, and replaces everything from the
// caption on. The size-limit cases rely on this length: "cap#1*0,1,2,%" adds 13 bytes, so padding
// of LEVEL_FILE_LIMIT - 2715 - 13 lands exactly on the limit, and one byte more is rejected.
std::string gridThen(const std::string& rest)
{
    LevelTextParts parts = sampleLevel();
    std::string text = levelText(parts);
    return text.substr(0, 15 * 181) + rest;
}

class LevelTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(LevelTextTable, ReadsOrRejects)
{
    const TextCase& c = GetParam();
    LevelFile level = emptyLevelFile();
    // The record and the count start with values that no accepted row of the table expects, so a
    // reader that stored something before rejecting, or failed to store after accepting, shows up
    // in the comparisons below.
    level.caption = "before";
    level.objects.assign(7, LevelObject{0, 1, 2});
    int32_t stated = -7;
    EXPECT_EQ(readLevelText(c.text, &level, &stated), c.result);
    EXPECT_EQ(level.tiles[0][0], c.firstTile);
    EXPECT_EQ(level.tiles[0][1], c.secondTile);
    EXPECT_EQ(level.caption, c.caption);
    EXPECT_EQ(stated, c.count);
    EXPECT_EQ(level.objects.size(), c.objects);
}

// Ends the text wherever it stands: a '#' behind it is not seen, which rejects the level, while
// junk behind a complete object list does no harm. Being a std::string, it can be joined to
// literals with +.
const std::string CTRL_Z(1, '\x1a');

// Rejected texts leave the record and the count as they were: tiles empty,
// caption "before", 7 objects, count -7.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelTextTable,
    ::testing::Values(
        TextCase{"plain", levelText(sampleLevel()), 0, '1', '0', "Level one", 1, 1},
        TextCase{"leadingZero", withPrefix("0"), 0, '0', '0', "Level one", 1, 1},
        TextCase{"markerThenDigit", withPrefix("a1"), 0, '1', '0', "Level one", 1, 1},
        TextCase{"markerThenLetter", withPrefix("ab"), 0, 'b', '0', "Level one", 1, 1},
        TextCase{"upperCaseA", withPrefix("A"), -5, '0', '0', "before", -7, 7},
        TextCase{"blankFirst", withPrefix(" "), -5, '0', '0', "before", -7, 7},
        TextCase{"lineBreakFirst", withPrefix("\n"), -5, '0', '0', "before", -7, 7},
        TextCase{"crLfFirst", withPrefix("\r\n"), -5, '0', '0', "before", -7, 7},
        TextCase{"empty", "", -5, '0', '0', "before", -7, 7},
        TextCase{"markerOnly", "a", -5, '0', '0', "before", -7, 7},
        TextCase{"ctrlZFirst", CTRL_Z + levelText(sampleLevel()), -5, '0', '0', "before", -7, 7},
        TextCase{"notATileReadsEmpty", withPrefix("1s").erase(2, 1), 0, '1', '0', "Level one", 1, 1},
        TextCase{"emptyCaption", withCaption(""), 0, '1', '0', "", 1, 1},
        TextCase{"captionBytesKept", withCaption("\xb5\xda\xd2\xbb\xb9\xd8 x\r"), 0, '1', '0', "\xb5\xda\xd2\xbb\xb9\xd8 x\r", 1, 1},
        TextCase{"countWithBlankAndBreak", withCount(" 12\n"), 0, '1', '0', "Level one", 12, 12},
        TextCase{"countNegative", withCount("-3"), 0, '1', '0', "Level one", -3, 0},
        TextCase{"countZeroTakesNoEntry", withCount("0"), 0, '1', '0', "Level one", 0, 0},
        TextCase{"countWithoutDigits", withCount("x9"), 0, '1', '0', "Level one", 0, 0},
        TextCase{"countEmpty", withCount(""), 0, '1', '0', "Level one", 0, 0},
        TextCase{"countAtTheObjectLimit", withCount("100"), 0, '1', '0', "Level one", 100, 100},
        TextCase{"countPastTheObjectLimit", withCount("101"), 0, '1', '0', "Level one", 101, 100},
        TextCase{"countHuge", withCount("99999999999999"), 0, '1', '0', "Level one", INT32_MAX, 100},
        TextCase{"hashInsideGrid", gridThen("").substr(0, 2714) + "#3*", -5, '0', '0', "before", -7, 7},
        TextCase{"hashMissing", gridThen("cap3*0,1,2,%"), -5, '0', '0', "before", -7, 7},
        TextCase{"starMissing", gridThen("cap#3"), -5, '0', '0', "before", -7, 7},
        TextCase{"starBeforeHash", gridThen("cap*3#0,1,2,%"), -5, '0', '0', "before", -7, 7},
        TextCase{"ctrlZEndsTextBeforeHash", gridThen("cap" + CTRL_Z + "#1*0,1,2,%"), -5, '0', '0', "before", -7, 7},
        TextCase{"ctrlZAfterObjects", gridThen("cap#1*0,1,2,%" + CTRL_Z + "*junk"), 0, '1', '0', "cap", 1, 1},
        TextCase{"atTheSizeLimit", gridThen("cap#1*0,1,2,%") + std::string(LEVEL_FILE_LIMIT - 15 * 181 - 13, '\n'), 0, '1', '0', "cap", 1, 1},
        TextCase{"overTheSizeLimit", gridThen("cap#1*0,1,2,%") + std::string(LEVEL_FILE_LIMIT - 15 * 181 - 12, '\n'), -5, '0', '0', "before", -7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A level written with CR LF line breaks is the level of its LF twin.
TEST(LevelFileReader, CrLfRowsReadAsTheirLfTwin)
{
    LevelTextParts parts = sampleLevel();
    // The caption and count hold CR LF even in the LF twin, so the first read already shows that a
    // pair inside the caption becomes a single line break. A carriage return without a line feed
    // is kept, as the captionBytesKept case shows.
    parts.caption = "Two\r\nlines";
    parts.count = " 2\r\n";
    parts.objects = "0,640,384,%4,1200,300,%\r\n";
    LevelFile lf, crLf;
    ASSERT_EQ(readLevelText(levelText(parts), &lf), 0);
    parts.lineBreak = "\r\n";
    ASSERT_EQ(readLevelText(levelText(parts), &crLf), 0);
    EXPECT_EQ(crLf, lf);
    EXPECT_EQ(lf.caption, "Two\nlines");
    EXPECT_EQ(lf.tiles[5][7], '2');
    // A tile this far down shows whether carriage returns are dropped before cells are counted. If
    // each took a place of its own, the 13 rows above would push this 'k' from column 100 to
    // column 113.
    EXPECT_EQ(lf.tiles[13][100], 'k');
    ASSERT_EQ(lf.objects.size(), 2u);
    EXPECT_EQ(lf.objects[1], (LevelObject{4, 1200, 300}));
}

// The objects are what the count takes, of the kinds the kind table knows,
// at places within the limit.
TEST(LevelFileReader, TakesTheCountedEntriesOfKnownKinds)
{
    // An entry of an unknown kind is not dropped: it keeps its place in the list and its position,
    // and only its kind is replaced, so it still uses up one of the counted entries. Coordinates
    // out of range are pulled to the nearest limit, even when the number does not fit in 32 bits.
    const struct {
        const char* count;
        const char* entries;
        std::vector<LevelObject> objects;
    } cases[] = {
        {"1", "0,640,384,%4,1200,300,%", {{0, 640, 384}}},
        {"0", "0,640,384,%4,1200,300,%", {}},
        {"2", "3,10,20,%9,30,40,%", {{3, 10, 20}, {OBJECT_KIND_UNKNOWN, 30, 40}}},
        {"2", " 1,5,6,%11,7,8,%", {{OBJECT_KIND_UNKNOWN, 5, 6}, {OBJECT_KIND_UNKNOWN, 7, 8}}},
        {"1", "2,99999999999,-2147483648,%", {{2, OBJECT_POSITION_LIMIT, -OBJECT_POSITION_LIMIT}}},
    };
    for (const auto& c : cases) {
        LevelTextParts parts = sampleLevel();
        parts.count = c.count;
        parts.objects = c.entries;
        LevelFile level;
        // Stops at a rejected text, since the object list would then say nothing about how entries
        // are read.
        ASSERT_EQ(readLevelText(levelText(parts), &level), 0) << c.entries;
        EXPECT_EQ(level.objects, c.objects) << c.count << " " << c.entries;
    }
}
} // namespace
