/*
 * Sorts the program's arguments into a kind of command and reads a launch line into LaunchOptions.
 * commandKind and parseLaunchOptions both split the line through launchFields and check the mode
 * with launchModeOf, so they agree on what a field is.
 */
#include "launchOptions.h"

int launchModeOf(const std::string& field)
{
    // The field has to be one character long; an empty field or a digit with anything after it
    // gives -1.
    for (int mode = 0; mode < LAUNCH_MODE_COUNT; ++mode)
        if (field.size() == 1 && field[0] == LAUNCH_MODE_DIGITS[mode])
            return mode;
    return -1;
}

std::string joinArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    // A path with spaces that arrived as several arguments is put together again: "a" and "b*"
    // give "a b*".
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

static std::vector<std::string> launchFields(const std::string& commandLine)
{
    return splitFields(commandLine, "*", 5);
}

LaunchOptions parseLaunchOptions(const std::string& commandLine)
{
    std::vector<std::string> fields = launchFields(commandLine);
    LaunchOptions options;
    options.levelPath = fields[1];
    options.windowClassName = fields[2];
    options.levelsBeforeFullReset = readDecimal(fields[4]);
    int mode = launchModeOf(fields[3]);
    // mode is a place in the table, not the digit or the DisplayMode value: place 2 gives
    // MODE_WINDOWED, which is 3.
    options.displayMode = mode < 0 ? MODE_FULL32 : DISPLAY_MODE_OF[mode];
    return options;
}

CommandKind commandKind(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 1 && arguments[0] == "--help")
        return COMMAND_HELP;
    if (arguments.size() == 1 && arguments[0] == "--version")
        return COMMAND_VERSION;
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "--watch")
        return COMMAND_WATCH;
    int stars = 0;
    for (const std::string& argument : arguments) {
        // Applies to every argument, not just the first.
        if (!argument.empty() && argument[0] == '-')
            return COMMAND_UNKNOWN;
        for (char c : argument)
            stars += c == '*';
    }
    // Launcher directory, level, class name and mode, each ended by "*".
    if (stars < 4 || launchModeOf(launchFields(joinArguments(arguments))[3]) < 0)
        return COMMAND_UNKNOWN;
    return COMMAND_LAUNCH;
}

void makeLevelPathAbsolute(LaunchOptions* options, const std::string& folder)
{
    if (options->levelPath.empty() || options->levelPath[0] == '/')
        return;
    options->levelPath = folder + "/" + options->levelPath;
}
