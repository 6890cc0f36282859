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

CommandKind commandKind(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 1 && arguments[0] == "--help")
        return COMMAND_HELP;
    if (arguments.size() == 1 && arguments[0] == "--version")
        return COMMAND_VERSION;
    int stars = 0;
    for (const std::string& argument : arguments) {
        if (!argument.empty() && argument[0] == '-')
            return COMMAND_UNKNOWN;
        for (char c : argument)
            stars += c == '*';
    }
    // Launcher directory, level, class name and mode, each ended by "*".
    return stars >= 4 ? COMMAND_LAUNCH : COMMAND_UNKNOWN;
}

std::string replaceLevelPath(const std::string& commandLine, const std::string& levelPath)
{
    // Field 1 starts after the first "*", or at the very start of a line
    // without one; its length is what splitFields cuts.
    std::string::size_type star = commandLine.find('*');
    std::string::size_type start = star == std::string::npos ? 0 : star + 1;
    std::string replaced = commandLine;
    replaced.replace(start, parseLaunchOptions(commandLine).levelPath.size(), levelPath);
    return replaced;
}
