#pragma once
// The game's command line: "launcherDir*levelPath*windowClassName*modeDigit*"
// as the launcher builds it, read into LaunchOptions once at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "screenLayout.h" // the launch modes' digits
#include "textFields.h"   // splitFields and readDecimal, shared with the level object list

enum DisplayMode {
    MODE_FULL32 = 0,   // full screen, 32 bits per pixel
    MODE_FULL16 = 1,   // full screen, 16 bits per pixel
    MODE_WINDOWED = 3, // a window on the desktop
};

struct LaunchOptions {
    // field 0, the launcher's folder, is not read: nothing needs it
    std::string levelPath;             // field 1: loaded at every start of play; absolute once started
    std::string windowClassName;       // field 2: the window's X11 class name
    int displayMode = MODE_FULL32;     // field 3: the digit of a launch mode; commandKind refuses any other
    int32_t levelsBeforeFullReset = 0; // field 4: read by the state machine after a passed level
};

// The display mode of each launch mode.
constexpr DisplayMode DISPLAY_MODE_OF[LAUNCH_MODE_COUNT] = {MODE_FULL32, MODE_FULL16, MODE_WINDOWED};

constexpr bool isFullScreen(int displayMode)
{
    return displayMode == MODE_FULL32 || displayMode == MODE_FULL16;
}

// The launch mode whose digit is exactly `field`, or -1.
int launchModeOf(const std::string& field);

// The command-line text: the program's arguments joined by single spaces.
std::string joinArguments(const std::vector<std::string>& arguments);

// Reads a command-line text. A mode field that names no launch mode gives MODE_FULL32.
LaunchOptions parseLaunchOptions(const std::string& commandLine);

// What the program's arguments ask for.
enum CommandKind {
    COMMAND_LAUNCH,  // a launch line: play
    COMMAND_HELP,    // exactly "--help"
    COMMAND_VERSION, // exactly "--version"
    COMMAND_WATCH,   // "--watch RUN LEVEL [WINDOW_CLASS]": a kept run played in a window
    COMMAND_UNKNOWN, // an argument that begins with "-", a line with fewer than
                     //   four "*"-ended fields, or a mode field that is not
                     //   the digit of a launch mode: the usage, status 2
};

CommandKind commandKind(const std::vector<std::string>& arguments);

// The level path made absolute against `folder` (the working directory the
// game was started in), so that it names the same file after the game moves
// to its data folder and in the results file. An empty or absolute path stays.
void makeLevelPathAbsolute(LaunchOptions* options, const std::string& folder);
