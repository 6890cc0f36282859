// The game's own texts: each has both languages, the English is plain
// ASCII, both take the same values, and the user's locale picks one.
#include "gameText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool isAscii(const std::string& text)
{
    // Plain char may be signed, so without the cast bytes from 0x80 up could compare as negative
    // and pass. Empty text returns true.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

int valueMarks(const std::string& text)
{
    int marks = 0;
    // The search resumes two characters on, past the mark just found, so "%s%s" counts as 2.
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2))
        ++marks;
    return marks;
}

TEST(GameTexts, HaveChineseAndEnglishWithTheSameValues)
{
    for (const GameText& text : GAME_TEXTS) {
        const std::string chinese = text.chinese, english = text.english;
        // This also fails for an empty Chinese text, since isAscii accepts one; the English needs
        // its own emptiness check below.
        EXPECT_FALSE(isAscii(chinese)) << chinese;
        EXPECT_FALSE(english.empty()) << chinese;
        EXPECT_TRUE(isAscii(english)) << english;
        EXPECT_EQ(valueMarks(chinese), valueMarks(english)) << english;
    }
}

struct LocaleCase {
    // Null in either field means the variable is unset for the case.
    const char* lcAll;
    const char* lang;
    bool english;
};

class UserText : public ::testing::TestWithParam<LocaleCase> {
protected:
    // The environment belongs to the whole process, so a case's locale would otherwise leak into
    // later tests.
    void TearDown() override
    {
        unsetenv("LC_ALL");
        setenv("LANG", "C.UTF-8", 1);
    }
};

TEST_P(UserText, FollowsTheLocale)
{
    const LocaleCase& c = GetParam();
    // LC_MESSAGES ranks above LANG, so an inherited value could override the case's LANG.
    unsetenv("LC_MESSAGES");
    c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
    c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
    const GameText& text = TEXT_RESULT_NOT_KEPT;
    EXPECT_STREQ(userText(TEXT_PAUSED), c.english ? "Paused" : "暂停");
    EXPECT_EQ(userTextWith(text, "disk full"),
              c.english ? "this pass could not be recorded (disk full)" : "这次通关的成绩没能记下（disk full）");
}

// With neither variable set Chinese is expected; the last two rows make LC_ALL win over a
// conflicting LANG.
INSTANTIATE_TEST_SUITE_P(Locales, UserText,
                         ::testing::Values(LocaleCase{nullptr, "en_US.UTF-8", true},
                                           LocaleCase{nullptr, "zh_CN.UTF-8", false},
                                           LocaleCase{nullptr, nullptr, false},
                                           LocaleCase{"en_GB.UTF-8", "zh_CN.UTF-8", true},
                                           LocaleCase{"zh_CN.UTF-8", "en_US.UTF-8", false}));

} // namespace
