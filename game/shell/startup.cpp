#include "startup.h"

#include "gameWindow.h"
#include "mainLoop.h"
#include "soundBank.h"

#include <cstdio>

LaunchOptions launchOptions;
GameWindow gameWindow;
DesktopMetrics desktop;

constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 480;

int reportStartupFailure(const std::string& what)
{
    std::fprintf(stderr, "pebo: %s\n", what.c_str());
    return -1;
}

int createGameWindow(int displayMode, int* clientOffsetX, int* clientOffsetY)
{
    *clientOffsetX = 0;
    *clientOffsetY = 0;
    WindowSpec spec{};
    spec.className = launchOptions.windowClassName.c_str();
    spec.title = "Brinko";
    spec.width = PICTURE_WIDTH;
    spec.height = PICTURE_HEIGHT;
    spec.iconPath = "bmps/brinkoIcon.bmp";
    spec.fullScreen = displayMode == MODE_FULL32 || displayMode == MODE_FULL16;
    // Windowed: the 640 x 480 client area centred on the desktop.
    spec.x = desktop.width / 2 - PICTURE_WIDTH / 2;
    spec.y = desktop.height / 2 - PICTURE_HEIGHT / 2;

    int borderLeft = 0;
    int borderTop = 0;
    if (openWindow(&gameWindow, spec, &borderLeft, &borderTop) != 0)
        return -1;
    if (!spec.fullScreen) {
        *clientOffsetX = borderLeft;
        *clientOffsetY = borderTop;
    }
    return 0;
}

int initGame(GameWindow* window, int displayMode, int clientOffsetX, int clientOffsetY)
{
    // Sound comes first; when it fails the game runs silent.
    OpenSoundBank(window, SOUND_TABLE, SOUND_COUNT);
    (void)displayMode;
    (void)clientOffsetX;
    (void)clientOffsetY;
    openFrameCounter();
    return 0;
}

void shutdownGame()
{
    CloseSoundBank();
}

int runGame(const std::string& commandLine)
{
    launchOptions = parseLaunchOptions(commandLine);
    if (initPlatform(launchOptions.windowClassName.c_str()) != 0) {
        reportStartupFailure("cannot open the display (SDL video)");
        return 1;
    }
    if (desktopSize(&desktop.width, &desktop.height) != 0) {
        reportStartupFailure("cannot read the desktop size");
        return 1;
    }
    int clientOffsetX = 0;
    int clientOffsetY = 0;
    if (createGameWindow(launchOptions.displayMode, &clientOffsetX, &clientOffsetY) != 0) {
        reportStartupFailure(launchOptions.windowClassName.empty()
                                 ? "no window class name on the command line (see pebo --help)"
                                 : "cannot create the game window");
        return 1;
    }
    if (initGame(&gameWindow, launchOptions.displayMode, clientOffsetX, clientOffsetY) != 0)
        return 1;

    mainLoop.appActive = true;
    int exitCode = runMainLoop();
    shutdownGame();
    closeWindow(&gameWindow);
    return exitCode;
}
