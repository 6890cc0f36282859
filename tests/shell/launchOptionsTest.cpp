/*
 * Checks how a launch line, fields ended by "*", becomes the settings the game starts with. The
 * first tests pin the field splitter and the decimal reader on their own, then the options built
 * from whole lines. Others decide which command the program's arguments ask for, and follow parsed
 * options on to an absolute level path and a window request. The display setup is checked from a
 * mode and two offsets given directly. Most tests walk a table of cases and print the input with a
 * failure, so a broken row can be found. No state is shared between tests.
 */
#include "launchOptions.h"
#include "startup.h"

#include <gtest/gtest.h>

TEST(SplitFields, LauncherLineGivesTheModeDigitTwice)
{
    // Four "*" end four fields, so nothing is left for the fifth. It is expected to repeat the "2"
    // of field 3 rather than come out empty, and the reset count of a four-field line rests on
    // this.
    auto fields = splitFields("/opt/brinko/*/opt/brinko/maps/a.peboMap*ZANTORPEBOWINCLASS3*2*", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>{"/opt/brinko/", "/opt/brinko/maps/a.peboMap",
                                                "ZANTORPEBOWINCLASS3", "2", "2"}));
}

// Field 0 is the whole line, while each later field is the line less its last character: "abc"
// gives "ab" four times.
TEST(SplitFields, LineWithoutDelimiterLosesItsLastCharacterAfterFieldZero)
{
    auto fields = splitFields("abc", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>{"abc", "ab", "ab", "ab", "ab"}));
}

// With no last character to cut off, all five fields must still be there, each empty.
TEST(SplitFields, EmptyLineGivesEmptyFields)
{
    auto fields = splitFields("", "*", 5);
    EXPECT_EQ(fields, (std::vector<std::string>(5, "")));
}

// One launch line and the four options expected from it.
struct LaunchCase {
    const char* line;
    int displayMode;
    int levelsBeforeFullReset;
    const char* levelPath;
    const char* className;
};

class LaunchOptionsCases : public testing::TestWithParam<LaunchCase> {};

// The line is printed with each failed check, because the rows have no names of their own.
TEST_P(LaunchOptionsCases, ReadsModeAndResetCount)
{
    const LaunchCase& c = GetParam();
    LaunchOptions options = parseLaunchOptions(c.line);
    EXPECT_EQ(options.displayMode, c.displayMode) << c.line;
    EXPECT_EQ(options.levelsBeforeFullReset, c.levelsBeforeFullReset) << c.line;
    EXPECT_EQ(options.levelPath, c.levelPath) << c.line;
    EXPECT_EQ(options.windowClassName, c.className) << c.line;
}

// In the four-field rows the reset count equals the mode digit, since field 4 repeats field 3:
// "C2*2*" gives windowed mode and count 2. In the C7 row the mode stays 1 while the count is 4,
// and the C8 row shows that a negative count is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LaunchOptionsCases,
    testing::Values(
        LaunchCase{"d/*m.peboMap*C0*0*", MODE_FULL32, 0, "m.peboMap", "C0"},
        LaunchCase{"d/*m.peboMap*C1*1*", MODE_FULL16, 1, "m.peboMap", "C1"},
        LaunchCase{"d/*m.peboMap*C2*2*", MODE_WINDOWED, 2, "m.peboMap", "C2"},
        // A fifth field of its own sets the reset count.
        LaunchCase{"d/*m.peboMap*C7*1*4*", MODE_FULL16, 4, "m.peboMap", "C7"},
        LaunchCase{"d/*m.peboMap*C8*2*-7*", MODE_WINDOWED, -7, "m.peboMap", "C8"},
        LaunchCase{"", MODE_FULL32, 0, "", ""},
        // No "*" at all: the line minus its last character fills fields 1 to 4.
        LaunchCase{"level12", MODE_FULL32, 0, "level1", "level1"}));

// Text without a leading number reads as 0, the same as a real zero, so a caller can't tell the
// two apart from the result.
TEST(ReadDecimal, SkipsBlanksTakesSignAndStopsAtFirstNonDigit)
{
    EXPECT_EQ(readDecimal("  42abc"), 42);
    // Every blank of the C locale is skipped, each one alone.
    for (const char* blank : {" ", "\t", "\n", "\r", "\v", "\f"})
        EXPECT_EQ(readDecimal(std::string(blank) + "7"), 7) << static_cast<int>(blank[0]);
    // The bell character is not a blank, so reading stops there, before the 7.
    EXPECT_EQ(readDecimal("\a7"), 0); // and nothing else
    EXPECT_EQ(readDecimal("-3"), -3);
    EXPECT_EQ(readDecimal("+8"), 8);
    EXPECT_EQ(readDecimal("x1"), 0);
    EXPECT_EQ(readDecimal(""), 0);
    EXPECT_EQ(readDecimal("99999999999"), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 itself doesn't fit in an int.
    EXPECT_EQ(readDecimal("-99999999999"), -2147483647 - 1);
    // At the edges of the 32-bit range, each number is itself or the nearest limit.
    const std::pair<const char*, int32_t> edges[] = {{"2147483647", INT32_MAX}, {"2147483648", INT32_MAX},
                                                     {"-2147483647", -INT32_MAX}, {"-2147483648", INT32_MIN},
                                                     {"-2147483649", INT32_MIN}};
    // One step past either end is clamped, not wrapped: 2147483648 gives 2147483647, and
    // -2147483649 gives -2147483648.
    for (const auto& [text, value] : edges)
        EXPECT_EQ(readDecimal(text), value) << text;
}

// The arguments are kept apart, as the shell would pass them, because a path with a blank arrives
// in pieces.
struct CommandCase {
    std::vector<std::string> arguments;
    CommandKind kind;
};

// A launch line needs a mode field of exactly "0", "1" or "2", ended by its own "*". The option
// words count only with the right number of arguments: --watch takes two or three more, --help
// none.
TEST(CommandKind, OnlyLaunchLinesPlay)
{
    const CommandCase cases[] = {
        {{"/opt/brinko/*maps/a.peboMap*ZANTORPEBOWINCLASS0*2*"}, COMMAND_LAUNCH},
        {{"/my", "games/*maps/a b.peboMap*CLASS*2*"}, COMMAND_LAUNCH}, // a path with a blank, unquoted
        {{"/opt/brinko/*maps/a.peboMap**2*"}, COMMAND_LAUNCH},        // an empty class fails later, at start-up
        {{"--help"}, COMMAND_HELP},
        {{"--version"}, COMMAND_VERSION},
        {{"-h"}, COMMAND_UNKNOWN},
        {{"help"}, COMMAND_UNKNOWN},
        {{"--help", "extra"}, COMMAND_UNKNOWN},
        {{"--version", "--help"}, COMMAND_UNKNOWN},
        {{"--watch", "run.peboRun", "level.peboMap"}, COMMAND_WATCH},
        {{"--watch", "run.peboRun", "level.peboMap", "CLASS"}, COMMAND_WATCH},
        {{"--watch", "run.peboRun"}, COMMAND_UNKNOWN},
        {{"--watch", "a", "b", "c", "d"}, COMMAND_UNKNOWN},
        {{"--watchit", "a", "b"}, COMMAND_UNKNOWN},
        {{"-x*maps/a.peboMap*CLASS*2*"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS*2*", "--fullscreen"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS*2"}, COMMAND_UNKNOWN}, // the mode not ended by "*"
        {{"/opt/*maps/a.peboMap*CLASS*2x"}, COMMAND_UNKNOWN}, // three "*": the cut-off last character is no end
        {{"/opt/*maps/a.peboMap*CLASS*1*3*"}, COMMAND_LAUNCH},  // a fifth field: the reset count
        {{"/opt/*maps/a.peboMap*CLASS*0*"}, COMMAND_LAUNCH},    // full screen, the lowest mode
        // Mode fields other than exactly "0", "1" or "2".
        {{"/opt/*maps/a.peboMap*CLASS*3*"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS* 0*"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS*01*"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS*2 *"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS**"}, COMMAND_UNKNOWN},
        {{"/opt/*maps/a.peboMap*CLASS*2", "*"}, COMMAND_UNKNOWN}, // joined: "2 *"
        {{}, COMMAND_UNKNOWN},
        {{""}, COMMAND_UNKNOWN},
    };
    for (const CommandCase& c : cases) {
        // Brackets round each argument keep an empty one, or a blank inside one, visible in the
        // failure message.
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        EXPECT_EQ(commandKind(c.arguments), c.kind) << shown;
    }
}

// Only a relative path changes: "maps/m.peboMap" started in "/home/u" becomes
// "/home/u/maps/m.peboMap". An absolute path and an empty one stay as they are.
TEST(MakeLevelPathAbsolute, ARelativePathIsJoinedToTheStartingFolder)
{
    struct Case {
        const char* line;
        const char* expected; // started in "/home/u"
    };
    const Case cases[] = {
        {"/opt/brinko/*maps/m.peboMap*CLASS1*2*", "/home/u/maps/m.peboMap"},
        {"/opt/brinko/*/srv/m.peboMap*CLASS1*2*", "/srv/m.peboMap"},
        {"/opt/brinko/**CLASS1*2*", ""}, // no level: the get-levels panel, not "/home/u/"
    };
    for (const Case& c : cases) {
        LaunchOptions options = parseLaunchOptions(c.line);
        makeLevelPathAbsolute(&options, "/home/u");
        EXPECT_EQ(options.levelPath, c.expected) << c.line;
        // Making the path absolute must leave the other options alone; the class name stands for
        // them here.
        EXPECT_EQ(options.windowClassName, "CLASS1") << c.line;
    }
}

// The two full-screen modes differ only in colour depth, and the window uses 32 bits like the
// first of them. Size and client offsets are the same for all three.
TEST(DisplaySetupFor, EachDisplayModeOpensItsOwnDisplay)
{
    struct Case {
        DisplayMode mode;
        bool fullScreen;
        int bitsPerPixel;
    };
    const Case cases[] = {{MODE_FULL32, true, 32}, {MODE_FULL16, true, 16}, {MODE_WINDOWED, false, 32}};
    for (const Case& c : cases) {
        const DisplaySetup setup = displaySetupFor(c.mode, 3, 22);
        EXPECT_EQ(setup.fullScreen != 0, c.fullScreen) << c.mode;
        EXPECT_EQ(setup.bitsPerPixel, c.bitsPerPixel) << c.mode;
        EXPECT_EQ(setup.width, 640);
        EXPECT_EQ(setup.height, 480);
        EXPECT_EQ(setup.clientOffsetX, 3);
        EXPECT_EQ(setup.clientOffsetY, 22);
    }
}

TEST(GameWindowRequest, CentresTheWindowOnTheDesktopUnlessFullScreen)
{
    struct Case {
        const char* line;
        bool fullScreen;
    };
    const Case cases[] = {{"d/*m.peboMap*C1*0*", true}, {"d/*m.peboMap*C1*1*", true}, {"d/*m.peboMap*C1*2*", false}};
    for (const Case& c : cases) {
        const LaunchOptions options = parseLaunchOptions(c.line);
        const WindowRequest request = gameWindowRequest(options, DesktopMetrics{1280, 1024});
        EXPECT_EQ(request.fullScreen, c.fullScreen) << c.line;
        // The class name is compared as text, not by pointer.
        EXPECT_STREQ(request.className, "C1");
        EXPECT_EQ(request.width, 640);
        EXPECT_EQ(request.height, 480);
        // On a 1280 by 1024 desktop this is 320, 272, and it is expected in all three modes, full
        // screen included.
        EXPECT_EQ(request.x, (1280 - 640) / 2);
        EXPECT_EQ(request.y, (1024 - 480) / 2);
    }
}
