// The window's kept size: which size a windowed game opens at, and keeping
// the last size in the settings file without losing what the launcher saved
// there, nor touching a damaged file.
#include "keyCodes.h"
#include "windowSize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowSize, OpensAtTheKeptSizeWhenItFitsTheDesktop)
{
    struct Case {
        int width, height;     // kept
        int openWidth, openHeight;
        bool told;             // a line for standard error
    };
    const Case cases[] = {
        {0, 0, 640, 480, false},       // none kept
        {1280, 960, 1280, 960, false},
        {640, 480, 640, 480, false},
        {1920, 1080, 1920, 1080, false}, // the whole desktop
        {639, 480, 640, 480, true},    // smaller than the picture
        {1280, 200, 640, 480, true},
        {1921, 1080, 640, 480, true},  // larger than the desktop
        {99999, 99999, 640, 480, true},
        {-1, -1, 640, 480, true},      // a damaged line
        {0, 480, 640, 480, true},      // half a size
        {640, 0, 640, 480, true},
    };
    for (const Case& c : cases) {
        PlayerSettings settings = defaultSettings();
        settings.windowWidth = c.width;
        settings.windowHeight = c.height;
        std::string notice;
        const WindowSize size = windowSizeToOpen(settings, 1920, 1080, &notice);
        EXPECT_EQ(size.width, c.openWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.openHeight) << c.width << "x" << c.height;
        EXPECT_EQ(!notice.empty(), c.told) << c.width << "x" << c.height << ": " << notice;
    }
}

TEST(WindowSize, KeepingTheSizeKeepsTheRestOfTheFileAndLeavesADamagedOneAlone)
{
    char pattern[] = "/tmp/brinkoWindowSizeXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/Brinko/settings.txt";
    std::string error;

    // No file and no folder yet: both are made.
    ASSERT_EQ(keepWindowSize(path, WindowSize{1280, 960}, &error), 0) << error;
    PlayerSettings settings;
    ASSERT_EQ(readSettings(path, &settings, &error), 0) << error;
    EXPECT_EQ(settings.windowWidth, 1280);

    // The launcher's settings stay.
    std::ofstream(path) << "BrinkoSettings 1\nkeys jump W\nassistSpeed 60\n";
    ASSERT_EQ(keepWindowSize(path, WindowSize{1920, 1080}, &error), 0) << error;
    ASSERT_EQ(readSettings(path, &settings, &error), 0) << error;
    EXPECT_EQ(settings.keys[PLAYER_JUMP][0], KEY_W);
    EXPECT_EQ(settings.assistSpeed, 60);
    EXPECT_EQ(settings.windowWidth, 1920);
    EXPECT_EQ(settings.windowHeight, 1080);

    // A damaged file is the player's: not rewritten.
    const std::string damaged = "BrinkoSettings 1\nkeys jump W\nkeys fire W\n";
    std::ofstream(path) << damaged;
    EXPECT_EQ(keepWindowSize(path, WindowSize{1280, 960}, &error), -1);
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(readText(path), damaged);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

} // namespace
