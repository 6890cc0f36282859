#include "startup.h"

#include "bitmap.h"
#include "catalogue.h"
#include "display.h"
#include "hud.h"
#include "shell.h"
#include "soundBank.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int reportStartupFailure(const std::string& what)
{
    std::fprintf(stderr, "pebo: %s\n", what.c_str());
    return -1;
}

// The window icon goes through the game's own bitmap reader and its checks;
// an icon that cannot be used leaves the system's default.
static void setGameIcon(GameWindow* window)
{
    BitmapFile icon;
    if (ReadBitmapFile(&icon, "bmps/brinkoIcon.bmp") == 0 && icon.bitCount == 24)
        setWindowIcon(window, icon.pixels.get(), icon.width, icon.height, icon.rowLength);
}

WindowRequest gameWindowRequest(const LaunchOptions& options, const DesktopMetrics& desktop, WindowSize size)
{
    WindowRequest request{};
    request.className = options.windowClassName.c_str();
    request.title = "Brinko";
    request.fullScreen = isFullScreen(options.displayMode);
    request.width = request.fullScreen ? SCREEN_WIDTH : size.width;
    request.height = request.fullScreen ? SCREEN_HEIGHT : size.height;
    // Windowed: the client area centred on the desktop, never smaller than the picture.
    request.x = desktop.width / 2 - request.width / 2;
    request.y = desktop.height / 2 - request.height / 2;
    request.minWidth = SCREEN_WIDTH;
    request.minHeight = SCREEN_HEIGHT;
    return request;
}

// Windowed: the size the player left the window at is kept for the next game.
static void keepLastWindowSize(Shell* shell)
{
    WindowSize last{};
    if (isFullScreen(shell->options.displayMode) ||
        windowClientSize(&shell->window, &last.width, &last.height) != 0 ||
        (last.width == shell->windowSize.width && last.height == shell->windowSize.height))
        return;
    std::string error;
    if (keepWindowSize(settingsPath(), last, &error) != 0)
        std::fprintf(stderr, "pebo: the window size is not kept: %s\n", error.c_str());
}

int createGameWindow(Shell* shell, int* clientOffsetX, int* clientOffsetY)
{
    *clientOffsetX = 0;
    *clientOffsetY = 0;
    const WindowRequest request = gameWindowRequest(shell->options, shell->desktop, shell->windowSize);
    int borderLeft = 0;
    int borderTop = 0;
    if (openWindow(&shell->window, request, &borderLeft, &borderTop) != 0)
        return -1;
    if (!request.fullScreen) {
        *clientOffsetX = borderLeft;
        *clientOffsetY = borderTop;
    }
    setGameIcon(&shell->window);
    return 0;
}

DisplaySetup displaySetupFor(int displayMode, int clientOffsetX, int clientOffsetY)
{
    DisplaySetup setup{};
    setup.fullScreen = isFullScreen(displayMode);
    setup.width = SCREEN_WIDTH;
    setup.height = SCREEN_HEIGHT;
    setup.bitsPerPixel = displayMode == MODE_FULL16 ? 16 : 32; // windowed: the desktop's depth
    setup.clientOffsetX = clientOffsetX;
    setup.clientOffsetY = clientOffsetY;
    return setup;
}

int initGame(Shell* shell, int clientOffsetX, int clientOffsetY)
{
    GameWindow* window = &shell->window;
    // Sound comes first; when it fails the game runs silent.
    OpenSoundBank(window, SOUND_TABLE, SOUND_COUNT);

    if (OpenDisplay(window, displaySetupFor(shell->options.displayMode, clientOffsetX, clientOffsetY), SLOT_COUNT) != 0)
        return reportStartupFailure("cannot open the display");
    if (initInput(&shell->input, SCREEN_WIDTH, SCREEN_HEIGHT) != 0)
        return reportStartupFailure("cannot open the mouse");
    shell->input.bindings = shell->settings;

    // The wait picture first, so it stays on screen while the rest loads.
    if (ShowWaitingPicture() != 0 || InitPointer() != 0 || LoadPictureGroups(GROUP_BEGIN_SCREEN, GROUP_LAST) != 0)
        return reportStartupFailure("cannot load " + CatalogueFailedPath());
    initGameRecords(shell);
    openFrameCounter(&shell->loop);
    return 0;
}

void initGameRecords(Shell* shell)
{
    placeScreens(&shell->screens, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The first frame loads the level: play starts without the begin screen.
    initStateMachine(&shell->machine);
}

void shutdownGame(Shell* shell)
{
    CloseDisplay();
    shutdownInput(&shell->input);
    CloseSoundBank();
}

// Why video could not start. Without an explicit SDL_VIDEODRIVER the game
// wants its X display, and names the one it could not open.
static std::string videoFailure()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver)
        return std::string("cannot start the video driver \"") + driver + "\"";
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return "cannot open the X display: DISPLAY is not set";
    return std::string("cannot open the X display \"") + name + "\" (" + platformError() + ")";
}

int runGame(const LaunchOptions& launchOptions, const std::vector<PlayControls>* watched)
{
    // The record of play is large: the shell lives on the heap.
    auto shell = std::make_unique<Shell>();
    shell->options = launchOptions;
    if (watched) {
        shell->watch.watching = true;
        shell->watch.frames = *watched;
    }
    std::string settingsError;
    if (readSettings(settingsPath(), &shell->settings, &settingsError) != 0)
        std::fprintf(stderr, "pebo: the settings file %s is damaged (%s): the defaults are used\n",
                     settingsPath().c_str(), settingsError.c_str());
    // A watched run plays at the game's own speed, as it was played.
    if (!watched)
        shell->loop.frameMilliseconds = frameMilliseconds(shell->settings);
    // A full-screen game cannot be seen behind the window that took the
    // focus; the editor's test play asks for the pause too, since its
    // keys would otherwise act while the player works in the editor.
    const char* testPlay = std::getenv("BRINKO_PAUSE_ON_FOCUS_LOSS");
    shell->pause.pauseOnFocusLoss = isFullScreen(shell->options.displayMode) || shell->settings.pauseOnFocusLoss ||
                                    (testPlay && std::string(testPlay) == "1");
    const LaunchOptions& options = shell->options;
    if (initPlatform(options.windowClassName.c_str()) != 0) {
        reportStartupFailure(videoFailure());
        return 1;
    }
    if (desktopSize(&shell->desktop.width, &shell->desktop.height) != 0) {
        reportStartupFailure("cannot read the desktop size");
        return 1;
    }
    std::string sizeNotice;
    shell->windowSize = windowSizeToOpen(shell->settings, shell->desktop.width, shell->desktop.height, &sizeNotice);
    if (!sizeNotice.empty())
        std::fprintf(stderr, "pebo: %s\n", sizeNotice.c_str());
    int clientOffsetX = 0;
    int clientOffsetY = 0;
    if (createGameWindow(shell.get(), &clientOffsetX, &clientOffsetY) != 0) {
        reportStartupFailure(options.windowClassName.empty()
                                 ? "no window class name on the command line (see pebo --help)"
                                 : "cannot create the game window");
        return 1;
    }
    if (initGame(shell.get(), clientOffsetX, clientOffsetY) != 0) {
        // Whatever was brought up is released, the sound device above all.
        shutdownGame(shell.get());
        closeWindow(&shell->window);
        return 1;
    }

    shell->machine.noHarm = shell->settings.assistNoHarm && !shell->watch.watching;
    shell->loop.appActive = true;
    int exitCode = runMainLoop(shell.get());
    keepLastWindowSize(shell.get());
    shutdownGame(shell.get());
    closeWindow(&shell->window);
    // The window is gone; the results still waiting are written (each wait
    // for another game's lock is bounded) and a lost one changes the status.
    if (shell->results.finish() > 0 && exitCode == 0)
        exitCode = EXIT_RESULTS_UNWRITTEN;
    return exitCode;
}
