// The model's messages: numbers filled into the source text, and every
// message going through the translator the program sets.
#include "levelChecks.h"
#include "userText.h"

#include <gtest/gtest.h>

namespace {

TEST(UserTextTest, ArgumentsFillTheirMarksInOnePass)
{
    struct Case {
        const char* text;
        // The list does not own its strings; they live as long as the table because it is
        // initialised in place.
        std::initializer_list<std::string> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"第 %1 列", {"12"}, "第 12 列"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"an argument %1 keeps its own %2", {"100%2", "z"}, "an argument 100%2 keeps its own z"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"ends with %", {"a"}, "ends with %"},
        {"%%1", {"5"}, "%5"},
    };
    // In the fourth case a second pass would turn the inserted "100%2" into "100z". In "%%1" the
    // first '%' is no escape: it stays, and "%1" after it becomes 5.
    for (const Case& c : cases)
        EXPECT_EQ(fillIn(c.text, c.arguments), c.expected) << c.text;
}

std::string bracketed(const char* context, const char* source)
{
    return std::string("[") + context + "] " + source;
}

TEST(UserTextTest, ChecksSpeakThroughTheTranslator)
{
    LevelDocument doc = newLevelDocument();
    doc.caption = "a#b";
    ASSERT_FALSE(checkLevel(doc).empty());
    EXPECT_EQ(checkLevel(doc).back().text, "标题里不能有“#”、“*”或换行。");
    EXPECT_FALSE(textsTranslated());

    // The translator is shared by the whole program, so both results are taken while it is set and
    // it is cleared before they are compared; otherwise later tests would see bracketed texts.
    setTextTranslator(bracketed);
    const std::string translated = checkLevel(doc).back().text;
    const bool marked = textsTranslated();
    setTextTranslator(nullptr);
    EXPECT_EQ(translated, "[LevelChecks] 标题里不能有“#”、“*”或换行。");
    EXPECT_TRUE(marked);
}

} // namespace
