#include "startup.h"

#include "catalogue.h"
#include "display.h"
#include "gameState.h"
#include "gameWindow.h"
#include "hud.h"
#include "input.h"
#include "mainLoop.h"
#include "screens.h"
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
    WindowRequest request{};
    request.className = launchOptions.windowClassName.c_str();
    request.title = "Brinko";
    request.width = PICTURE_WIDTH;
    request.height = PICTURE_HEIGHT;
    request.iconPath = "bmps/brinkoIcon.bmp";
    request.fullScreen = displayMode == MODE_FULL32 || displayMode == MODE_FULL16;
    // Windowed: the 640 x 480 client area centred on the desktop.
    request.x = desktop.width / 2 - PICTURE_WIDTH / 2;
    request.y = desktop.height / 2 - PICTURE_HEIGHT / 2;

    int borderLeft = 0;
    int borderTop = 0;
    if (openWindow(&gameWindow, request, &borderLeft, &borderTop) != 0)
        return -1;
    if (!request.fullScreen) {
        *clientOffsetX = borderLeft;
        *clientOffsetY = borderTop;
    }
    return 0;
}

int initGame(GameWindow* window, int displayMode, int clientOffsetX, int clientOffsetY)
{
    // Sound comes first; when it fails the game runs silent.
    OpenSoundBank(window, SOUND_TABLE, SOUND_COUNT);

    DisplaySetup setup{};
    setup.fullScreen = displayMode == MODE_FULL32 || displayMode == MODE_FULL16;
    setup.width = PICTURE_WIDTH;
    setup.height = PICTURE_HEIGHT;
    setup.bitsPerPixel = displayMode == MODE_FULL16 ? 16 : 32; // windowed: the desktop's depth
    setup.clientOffsetX = clientOffsetX;
    setup.clientOffsetY = clientOffsetY;
    if (OpenDisplay(window, setup, SLOT_COUNT) != 0)
        return reportStartupFailure("cannot open the display");
    if (initInput(window, PICTURE_WIDTH, PICTURE_HEIGHT) != 0)
        return reportStartupFailure("cannot open the mouse");

    // The wait picture first, so it stays on screen while the rest loads.
    int (*const bitmapSteps[])() = {
        ShowWaitingPicture, InitPointer,         LoadBeginScreen,   LoadBackground,
        LoadPanel,          LoadTileBitmaps,     LoadDecorationBitmaps,
        LoadEndScreen,      LoadPassScreen,      LoadGetMapPanel,   LoadPlayerBitmaps,
        LoadEnemyBitmaps,   LoadItemBitmaps,     LoadShotBitmap,    LoadEffectBitmaps,
        LoadNewVersionPanel, LoadGoalBitmap,
    };
    for (auto step : bitmapSteps)
        if (step() != 0)
            return reportStartupFailure("cannot load " + CatalogueFailedPath());
    initGameRecords();
    openFrameCounter();
    return 0;
}

void initGameRecords()
{
    placeScreens(&screens, PICTURE_WIDTH, PICTURE_HEIGHT);
    // The first frame loads the level: play starts without the begin screen.
    initStateMachine(&stateMachine);
}

void shutdownGame()
{
    CloseDisplay();
    shutdownInput();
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
