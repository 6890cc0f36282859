// pebo: the Brinko game program.
#include "runFile.h"
#include "startup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

#ifndef BRINKO_VERSION
#define BRINKO_VERSION "0"
#endif

static const char USAGE[] =
    "Usage: pebo 'LAUNCHER_DIR*LEVEL_PATH*WINDOW_CLASS*MODE*[LEVELS*]'\n"
    "       pebo --watch RUN LEVEL [WINDOW_CLASS]\n"
    "       pebo --help | --version\n"
    "\n"
    "Plays one Brinko level. The fields are separated by '*':\n"
    "  LAUNCHER_DIR  the folder of the program that starts the game (unused)\n"
    "  LEVEL_PATH    the .peboMap level file\n"
    "  WINDOW_CLASS  the X11 class name of the game window\n"
    "  MODE          0 full screen 32-bit, 1 full screen 16-bit, 2 window\n"
    "  LEVELS        optional: passed levels after which the player starts anew\n"
    "\n"
    "Example:\n"
    "  pebo \"$PWD/*maps/peboMap1.peboMap*ZANTORPEBOWINCLASS0*2*\"\n"
    "\n"
    "Keys: arrows or F/J/K to move and jump, Space or D to fire, P to pause,\n"
    "Escape to quit.\n"
    "  --watch RUN LEVEL [WINDOW_CLASS]  play the run file RUN (the game keeps the player's runs in\n"
    "             ~/.local/share/Brinko/runs/) on LEVEL in a window, as it was played;\n"
    "             F held runs four times as fast, P pauses, Escape ends it\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// Bitmaps, sounds and levels are looked up in the working directory. When
// it has no bmps/ folder but the program's own folder has one, the game
// runs from there; the level path, absolute since start-up, still names the
// same file.
static void findDataFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory("bmps", error))
        return;
    fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error || !fs::is_directory(programDir / "bmps", error))
        return;
    if (chdir(programDir.c_str()) != 0)
        std::perror("pebo: cannot enter the program folder");
}

// The launch options with the level path made absolute against the folder
// the game was started in, then the data folder found.
static int startGame(LaunchOptions options, const std::vector<PlayControls>* watched = nullptr)
{
    char folder[4096];
    if (getcwd(folder, sizeof folder))
        makeLevelPathAbsolute(&options, folder);
    findDataFolder();
    return runGame(options, watched);
}

// The watch is a launch line of its own, in a window of the class given
// (the launcher names it as it names its games, so that closing the
// launcher closes it too) or "BrinkoWatch".
static int watchRun(const std::string& runPath, const std::string& levelPath, const std::string& windowClass)
{
    RunFile run;
    std::string error;
    if (readRunFile(runPath, &run, &error) != 0) {
        std::fprintf(stderr, "pebo: cannot watch %s: %s\n", runPath.c_str(), error.c_str());
        return 2;
    }
    if (levelPath.find('*') != std::string::npos || windowClass.find('*') != std::string::npos) {
        std::fprintf(stderr, "pebo: cannot watch a level whose path holds '*'\n");
        return 2;
    }
    LaunchOptions options;
    options.levelPath = levelPath;
    options.windowClassName = windowClass;
    options.displayMode = DISPLAY_MODE_OF[LAUNCH_WINDOW];
    return startGame(options, &run.frames);
}

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    switch (commandKind(arguments)) {
    case COMMAND_HELP:
        std::fputs(USAGE, stdout);
        return 0;
    case COMMAND_VERSION:
        std::printf("pebo %s\n", BRINKO_VERSION);
        return 0;
    case COMMAND_UNKNOWN:
        std::fputs(USAGE, stderr);
        return 2;
    case COMMAND_WATCH:
        return watchRun(arguments[1], arguments[2], arguments.size() > 3 ? arguments[3] : "BrinkoWatch");
    case COMMAND_LAUNCH:
        break;
    }
    return startGame(parseLaunchOptions(joinArguments(arguments)));
}
