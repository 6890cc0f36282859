#include "launchOptions.h"

#include <gtest/gtest.h>

TEST(SplitFields, LauncherLineGivesTheModeDigitTwice)
{
    auto fields = splitFields("/opt/brinko/*/opt/brinko/maps/a.peboMap*ZANTORPEBOWINCLASS3*2*", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>{"/opt/brinko/", "/opt/brinko/maps/a.peboMap",
                                                "ZANTORPEBOWINCLASS3", "2", "2"}));
}

TEST(SplitFields, LineWithoutDelimiterLosesItsLastCharacterAfterFieldZero)
{
    auto fields = splitFields("abc", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>{"abc", "ab", "ab", "ab", "ab"}));
}

TEST(SplitFields, EmptyLineGivesEmptyFields)
{
    auto fields = splitFields("", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>(5, "")));
}

struct LaunchCase {
    const char* line;
    int displayMode;
    int levelsBeforeFullReset;
    const char* levelPath;
    const char* className;
};

class LaunchOptionsCases : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchOptionsCases, ReadsModeAndResetCount)
{
    const LaunchCase& c = GetParam();
    LaunchOptions options = parseLaunchOptions(c.line);
    EXPECT_EQ(options.displayMode, c.displayMode) << c.line;
    EXPECT_EQ(options.levelsBeforeFullReset, c.levelsBeforeFullReset) << c.line;
    EXPECT_EQ(options.levelPath, c.levelPath) << c.line;
    EXPECT_EQ(options.windowClassName, c.className) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LaunchOptionsCases,
    testing::Values(
        LaunchCase{"d/*m.peboMap*C0*0*", MODE_FULL32, 0, "m.peboMap", "C0"},
        LaunchCase{"d/*m.peboMap*C1*1*", MODE_FULL16, 1, "m.peboMap", "C1"},
        LaunchCase{"d/*m.peboMap*C2*2*", MODE_WINDOWED, 2, "m.peboMap", "C2"},
        // Texts other than exactly "0", "1" or "2" leave full screen at 32 bits.
        LaunchCase{"d/*m.peboMap*C3*3*", MODE_FULL32, 3, "m.peboMap", "C3"},
        LaunchCase{"d/*m.peboMap*C4* 0*", MODE_FULL32, 0, "m.peboMap", "C4"},
        LaunchCase{"d/*m.peboMap*C5*01*", MODE_FULL32, 1, "m.peboMap", "C5"},
        LaunchCase{"d/*m.peboMap*C6*2 *", MODE_FULL32, 2, "m.peboMap", "C6"},
        // A fifth field of its own sets the reset count.
        LaunchCase{"d/*m.peboMap*C7*1*4*", MODE_FULL16, 4, "m.peboMap", "C7"},
        LaunchCase{"d/*m.peboMap*C8*2*-7*", MODE_WINDOWED, -7, "m.peboMap", "C8"},
        LaunchCase{"", MODE_FULL32, 0, "", ""},
        // No "*" at all: the line minus its last character fills fields 1 to 4.
        LaunchCase{"level12", MODE_FULL32, 0, "level1", "level1"}));

TEST(ReadDecimal, SkipsBlanksTakesSignAndStopsAtFirstNonDigit)
{
    EXPECT_EQ(readDecimal("  42abc"), 42);
    EXPECT_EQ(readDecimal("-3"), -3);
    EXPECT_EQ(readDecimal("+8"), 8);
    EXPECT_EQ(readDecimal("x1"), 0);
    EXPECT_EQ(readDecimal(""), 0);
    EXPECT_EQ(readDecimal("99999999999"), 2147483647);
    EXPECT_EQ(readDecimal("-99999999999"), -2147483647 - 1);
}
