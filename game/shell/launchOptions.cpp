#include "launchOptions.h"

LaunchOptions parseLaunchOptions(const std::string& commandLine)
{
    std::vector<std::string> fields = splitFields(commandLine, "*", 5);
    LaunchOptions options;
    options.launcherDir = fields[0];
    options.levelPath = fields[1];
    options.windowClassName = fields[2];
    options.levelsBeforeFullReset = readDecimal(fields[4]);
    if (fields[3] == "0")
        options.displayMode = MODE_FULL32;
    else if (fields[3] == "1")
        options.displayMode = MODE_FULL16;
    else if (fields[3] == "2")
        options.displayMode = MODE_WINDOWED;
    return options;
}
