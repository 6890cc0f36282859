#pragma once
// The game's command line: "launcherDir*levelPath*windowClassName*modeDigit*"
// as the launcher builds it, read into LaunchOptions once at start-up.
#include <cstdint>
#include <string>
#include <vector>

enum DisplayMode {
    MODE_FULL32 = 0,   // full screen, 32 bits per pixel
    MODE_FULL16 = 1,   // full screen, 16 bits per pixel
    MODE_WINDOWED = 3, // a window on the desktop
};

struct LaunchOptions {
    std::string launcherDir;           // field 0: kept, nothing uses it
    std::string levelPath;             // field 1: loaded at every start of play
    std::string windowClassName;       // field 2: the window's X11 class name
    int displayMode = MODE_FULL32;     // field 3: "0", "1" or "2"; anything else is MODE_FULL32
    int32_t levelsBeforeFullReset = 0; // field 4: read by the state machine after a passed level
};

// Cuts `text` into exactly `count` fields at `delimiter`. A step that finds
// no delimiter takes the whole rest as its field and keeps it as the rest;
// the rest after the first field loses its last character.
std::vector<std::string> splitFields(const std::string& text, const std::string& delimiter, int count);

// Reads a command-line text (the program's arguments joined by single spaces).
LaunchOptions parseLaunchOptions(const std::string& commandLine);

// Leading blanks, an optional sign, then digits up to the first other
// character; 0 when there are none. Values beyond 32 bits saturate.
int32_t readDecimal(const std::string& text);
