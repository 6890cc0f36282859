// The player's settings file: what it changes, its round trip, and files
// that are damaged or hostile (garbage, huge, a FIFO, a directory, conflicts)
// giving the defaults at once with a reason.
#include "keyCodes.h"
#include "playerSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Equality here means equal text from formatSettings, so a difference that the text does not show
// goes unnoticed. The round trip, the refused texts and the refused files are all judged by it.
bool sameSettings(const PlayerSettings& a, const PlayerSettings& b)
{
    return formatSettings(a) == formatSettings(b);
}

TEST(PlayerSettings, DefaultsAreTodaysKeysAndTheFileRoundTrips)
{
    const PlayerSettings defaults = defaultSettings();
    EXPECT_EQ(defaults.keys[PLAYER_JUMP][0], KEY_UP);
    EXPECT_EQ(defaults.keys[PLAYER_JUMP][1], KEY_F);
    EXPECT_EQ(defaults.button[PLAYER_FIRE], DEFAULT_BUTTONS);
    EXPECT_FALSE(assisted(defaults));
    EXPECT_EQ(frameMilliseconds(defaults), 30);
    // With no two actions sharing a key or button the answer is -1, as the return value is
    // otherwise an action.
    EXPECT_EQ(conflictingAction(defaults), -1);

    PlayerSettings settings;
    std::string error;
    // Jump is given one key where the defaults have two, so its second slot must end up empty
    // rather than keep F. A dash takes the button away from fire.
    const std::string text = "BrinkoSettings 1\nkeys jump W\nbutton jump 3\nbutton fire -\n"
                             "pauseOnFocusLoss 1\nassistSpeed 50\nassistNoHarm 1\nghost 1\nwindowSize 1280 960\n";
    ASSERT_EQ(parseSettings(text, &settings, &error), 0) << error;
    EXPECT_EQ(settings.keys[PLAYER_JUMP][0], KEY_W);
    EXPECT_EQ(settings.keys[PLAYER_JUMP][1], NO_KEY);
    EXPECT_EQ(settings.keys[PLAYER_LEFT][0], KEY_LEFT); // lines not given keep their defaults
    EXPECT_EQ(settings.button[PLAYER_JUMP], 3);
    EXPECT_EQ(settings.button[PLAYER_FIRE], NO_BUTTON);
    EXPECT_EQ(settings.button[PLAYER_LEFT], NO_BUTTON); // given buttons replace the old set
    EXPECT_TRUE(settings.pauseOnFocusLoss);
    EXPECT_TRUE(assisted(settings));
    EXPECT_EQ(frameMilliseconds(settings), 60);
    EXPECT_TRUE(settings.ghost);
    EXPECT_FALSE(defaults.ghost);
    EXPECT_EQ(settings.windowWidth, 1280);
    EXPECT_EQ(settings.windowHeight, 960);

    PlayerSettings back;
    ASSERT_EQ(parseSettings(formatSettings(settings), &back, &error), 0) << error;
    EXPECT_TRUE(sameSettings(back, settings));

    // A frame lasts 30 ms at full speed and 30 * 100 / percent when slowed, to the nearest
    // millisecond: 80 percent gives 37.5, which becomes 38, and 60 percent gives exactly 50.
    struct Speed {
        const char* percent;
        int milliseconds;
    } const speeds[] = {{"100", 30}, {"80", 38}, {"60", 50}, {"50", 60}};
    for (const Speed& s : speeds) {
        ASSERT_EQ(parseSettings(std::string("BrinkoSettings 1\nassistSpeed ") + s.percent + "\n", &settings, &error), 0);
        EXPECT_EQ(frameMilliseconds(settings), s.milliseconds);
    }
}

TEST(PlayerSettings, DamagedTextGivesTheDefaultsAndAReason)
{
    // Each text must be refused as a whole, even when its first line is good. LEFT for jump
    // conflicts although the text never mentions left, because left still holds its default key.
    // Speed 70 lies between accepted speeds, so being in range is not enough.
    const char* damaged[] = {
        "",
        "garbage\x01\x02",
        "BrinkoSettings 2\n",
        "BrinkoSettings 1\nkeys jump\x01\n",
        "BrinkoSettings 1\nkeys jump W S A\n",       // three keys
        "BrinkoSettings 1\nkeys jump ESCAPE\n",      // Escape ends the game
        "BrinkoSettings 1\nkeys fly W\n",
        "BrinkoSettings 1\nkeys jump LEFT\n",        // left's key too
        "BrinkoSettings 1\nbutton jump 1\nbutton fire 1\n",
        "BrinkoSettings 1\nbutton jump 10\n",
        "BrinkoSettings 1\nbutton jump :\n",        // the character after '9'
        "BrinkoSettings 1\nbutton jump /\n",        // and before '0'
        "BrinkoSettings 1\nassistSpeed 70\n",
        "BrinkoSettings 1\nassistNoHarm yes\n",
        "BrinkoSettings 1\nvolume 11\n",
        "BrinkoSettings 1\nghost 2\n",
    };
    for (const char* text : damaged) {
        PlayerSettings settings;
        // A value that is not the default: the comparison below then fails if a refused parse
        // leaves the caller's settings as they were.
        settings.assistSpeed = 50;
        std::string error;
        EXPECT_EQ(parseSettings(text, &settings, &error), -1) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(sameSettings(settings, defaultSettings())) << text;
    }
}

// The game writes the window's size itself: a damaged size line costs the
// size alone (it reads as -1 x -1), never the player's keys.
TEST(PlayerSettings, ADamagedWindowSizeCostsOnlyTheSize)
{
    // In turn: no numbers, one number, a word, six digits, a third number and a negative width.
    const char* sizes[] = {"windowSize", "windowSize 1280", "windowSize big 960", "windowSize 123456 960",
                           "windowSize 1280 960 7", "windowSize -1280 960"};
    for (const char* line : sizes) {
        PlayerSettings settings;
        std::string error;
        // The result is 0, unlike for other damaged lines, so the settings read before the size
        // line stay in force.
        ASSERT_EQ(parseSettings(std::string("BrinkoSettings 1\nkeys jump W\n") + line + "\n", &settings, &error), 0)
            << line << ": " << error;
        EXPECT_EQ(settings.keys[PLAYER_JUMP][0], KEY_W) << line;
        EXPECT_EQ(settings.windowWidth, -1) << line;
        EXPECT_EQ(settings.windowHeight, -1) << line;
        // Written back without the size.
        EXPECT_EQ(formatSettings(settings).find("windowSize"), std::string::npos) << line;
    }
}

TEST(PlayerSettings, HostileFilesAreRefusedAtOnce)
{
    // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/playerSettingsXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // The header line comes on top of SETTINGS_FILE_LIMIT newlines, so the file exceeds the limit
    // by 17 bytes.
    std::ofstream(folder + "/huge.txt") << "BrinkoSettings 1\n" << std::string(SETTINGS_FILE_LIMIT, '\n');
    // The literal is split because E is a hexadecimal digit and would otherwise be taken into the
    // \x7f escape.
    std::ofstream(folder + "/garbage.txt") << "\x7f" "ELF\x02\x01";
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo((folder + "/fifo.txt").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((folder + "/directory.txt").c_str(), 0755), 0);
    for (const char* name : {"huge.txt", "garbage.txt", "fifo.txt", "directory.txt"}) {
        PlayerSettings settings;
        std::string error;
        EXPECT_EQ(readSettings(folder + "/" + name, &settings, &error), -1) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_TRUE(sameSettings(settings, defaultSettings())) << name;
    }
    // No file: the defaults, and nothing to report.
    PlayerSettings settings;
    std::string error;
    // A missing file counts as success, which sets it apart from the unusable files above that
    // return -1.
    EXPECT_EQ(readSettings(folder + "/missing.txt", &settings, &error), 0);
    EXPECT_TRUE(sameSettings(settings, defaultSettings()));
}

} // namespace
