// The level writer writes what the game's loader reads back unchanged, and
// refuses what the game would refuse or read differently.
#include "levelLoader.h"
#include "levelWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A level the writer accepts, which the tests then change. It holds one two-by-two block, "ab"
// over "cd", a full row of '4', a tile in the last column and two objects, one with a negative y.
LevelContent sampleContent()
{
    LevelContent level;
    level.caption = "草地";
    level.rows.assign(LEVEL_ROWS, std::string(LEVEL_COLUMNS, '0'));
    level.rows[13] = std::string(LEVEL_COLUMNS, '4');
    level.rows[11].replace(20, 2, "ab");
    level.rows[12].replace(20, 2, "cd");
    // Index 180 is the last of the row's 181 cells, so a writer or loader that drops a row's end
    // is caught.
    level.rows[9][180] = '9';
    level.objects = {{0, 640, 384}, {4, 1200, -3}};
    return level;
}

TEST(LevelWriterTest, WritesTheFileLayoutTheLoaderReadsBack)
{
    LevelContent level = sampleContent();
    std::string text, error;
    ASSERT_EQ(writeLevelText(level, &text, &error), 0) << error;
    // The grid is 15 rows of 181 bytes, 2715 in all, with nothing between the rows. The caption
    // counts in bytes, not characters. After it come the object count and, for each object, kind,
    // x and y, closed by a percent sign.
    EXPECT_EQ(text.size(), 15u * 181 + level.caption.size() + std::string("#2*0,640,384,%4,1200,-3,%\n").size());
    EXPECT_NE(text.find("草地#2*0,640,384,%4,1200,-3,%\n"), std::string::npos);

    auto map = std::make_unique<LevelMap>();
    initLevelMap(map.get());
    ASSERT_EQ(loadLevelText(map.get(), text), LEVEL_LOADED);
    EXPECT_EQ(map->cells[11][20], 209);
    EXPECT_EQ(map->cells[12][21], 212);
    EXPECT_EQ(map->cells[9][180], 208);
    EXPECT_EQ(map->cells[13][0], 203);
    EXPECT_EQ(map->caption, "草地");
    EXPECT_EQ(map->entryCount, 2);
}

// The file starts with one more 'a' than the grid has, and the loader must consume it. Taken for a
// tile, it would shift the grid by one: cells[0][0] would still be an 'a', but cells[1][1] would
// get the 'c' of the cell before it. That is why the second cell and the caption are checked too.
TEST(LevelWriterTest, PipeInTheFirstCellGetsTheFormatMarker)
{
    LevelContent level = sampleContent();
    level.rows[0].replace(0, 2, "ab");
    level.rows[1].replace(0, 2, "cd");
    std::string text, error;
    ASSERT_EQ(writeLevelText(level, &text, &error), 0) << error;
    EXPECT_EQ(text.substr(0, 3), "aab");
    auto map = std::make_unique<LevelMap>();
    initLevelMap(map.get());
    ASSERT_EQ(loadLevelText(map.get(), text), LEVEL_LOADED);
    EXPECT_EQ(map->cells[0][0], 209);
    EXPECT_EQ(map->cells[1][1], 212);
    EXPECT_EQ(map->caption, level.caption);
}

TEST(LevelWriterTest, RefusesWhatTheGameWouldRefuseOrReadDifferently)
{
    const std::pair<const char*, std::function<void(LevelContent*)>> cases[] = {
        {"hash in caption", [](LevelContent* l) { l->caption = "a#b"; }},
        {"star in caption", [](LevelContent* l) { l->caption = "a*b"; }},
        {"line break in caption", [](LevelContent* l) { l->caption = "a\nb"; }},
        {"carriage return in caption", [](LevelContent* l) { l->caption = "a\rb"; }},
        {"end of text in caption", [](LevelContent* l) { l->caption = std::string("a\x1a", 2); }},
        {"caption too long", [](LevelContent* l) { l->caption.assign(CAPTION_BYTE_LIMIT + 1, 'x'); }},
        {"short row", [](LevelContent* l) { l->rows[3].pop_back(); }},
        {"missing row", [](LevelContent* l) { l->rows.pop_back(); }},
        {"not a tile", [](LevelContent* l) { l->rows[5][7] = 's'; }},
        {"unknown kind", [](LevelContent* l) { l->objects[0].kind = 5; }},
        {"negative kind", [](LevelContent* l) { l->objects[0].kind = -1; }},
        {"x beyond the game's limit", [](LevelContent* l) { l->objects[1].x = 1000001; }},
        {"y beyond the game's limit", [](LevelContent* l) { l->objects[1].y = -1000001; }},
        {"more than 100 objects", [](LevelContent* l) { l->objects.assign(101, LevelObject{0, 10, 10}); }},
    };
    // Each case spoils a fresh sample in one way, so a refusal has a single cause. The preset text
    // shows that a refused level leaves the caller's string alone.
    for (const auto& [name, spoil] : cases) {
        LevelContent level = sampleContent();
        spoil(&level);
        std::string text = "untouched", error;
        EXPECT_EQ(writeLevelText(level, &text, &error), -1) << name;
        EXPECT_EQ(text, "untouched") << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // The limits themselves are still written.
    LevelContent level = sampleContent();
    // These values lie one step inside the refused ones: the caption one byte shorter, 100 objects
    // instead of 101, and coordinates of 1000000 instead of 1000001.
    level.caption.assign(CAPTION_BYTE_LIMIT, 'x');
    level.objects.assign(100, LevelObject{3, 1000000, -1000000});
    std::string text, error;
    EXPECT_EQ(writeLevelText(level, &text, &error), 0) << error;
}

} // namespace
