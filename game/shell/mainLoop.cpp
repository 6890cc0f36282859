#include "mainLoop.h"

#include "catalogue.h"
#include "clock.h"
#include "display.h"
#include "draw.h"
#include "hud.h"
#include "keptRuns.h"
#include "keyboard.h"
#include "levelLoader.h"
#include "messages.h"
#include "openAddress.h"
#include "shell.h"
#include "webSite.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

void openFrameCounter(MainLoopState* loop)
{
    const char* path = std::getenv("BRINKO_FRAME_COUNTER");
    if (!path || !*path)
        return;
    loop->frameCounterFile = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (loop->frameCounterFile < 0)
        std::fprintf(stderr, "pebo: frames are not counted: cannot create %s\n", path);
}

static void reportFrameCount(const MainLoopState* loop)
{
    if (loop->frameCounterFile < 0)
        return;
    char text[32];
    int length = std::snprintf(text, sizeof text, "%llu\n", static_cast<unsigned long long>(loop->framesRun));
    if (pwrite(loop->frameCounterFile, text, length, 0) == length)
        ftruncate(loop->frameCounterFile, length);
}

// With the ghost asked for, the player's best run of the level races
// beside it; a watched run races no one.
static void raceBestRun(Shell* shell, const std::string& levelText)
{
    shell->ghost.racing = false;
    shell->ghost.leadShown = false;
    const std::string dataFolder = brinkoDataFolder();
    if (!shell->settings.ghost || shell->watch.watching || dataFolder.empty())
        return;
    std::string notice;
    startGhost(&shell->ghost, runsFolder(dataFolder), levelText, shell->machine.levelRun.levelHash, &notice);
    if (!notice.empty())
        std::fprintf(stderr, "pebo: %s\n", notice.c_str());
}

int carryOutAction(Shell* shell, const ShellAction& action)
{
    if (action.page) {
        // The result is ignored; the pointer goes to the corner until the mouse moves.
        std::string address = std::string(webSiteBase("pebo")) + action.page;
        openAddress(address.c_str());
        resetPointer(&shell->input.mouse);
    }
    StateMachine* machine = &shell->machine;
    switch (action.kind) {
    case ACTION_NONE:
        return FRAME_GO_ON;
    case ACTION_NEW_GAME:
        machine->gameState = STATE_PLAYING;
        machine->levelPhase = LEVEL_PENDING;
        return FRAME_GO_ON;
    case ACTION_RESTART:
        machine->gameState = STATE_RESTART;
        return FRAME_GO_ON;
    case ACTION_RECORD_PASS: {
        // A watched run is not the player's play.
        if (shell->watch.watching)
            return FRAME_GO_ON;
        PassedLevel pass = passedLevel(&machine->levelRun, &machine->play.player);
        pass.record.levelPath = shell->options.levelPath;
        // A pass made with assist is recorded as such and gives no best run.
        pass.record.assisted = assisted(shell->settings);
        shell->results.post(std::move(pass));
        return FRAME_GO_ON;
    }
    case ACTION_QUIT:
        return FRAME_QUIT;
    }
    return FRAME_GO_ON;
}

int startPendingLevel(Shell* shell)
{
    if (!levelIsPending(&shell->machine))
        return 0;
    std::string levelText;
    int readResult = readLevelFile(shell->options.levelPath, &levelText);
    if (startLevel(&shell->machine, readResult, levelText) != 0)
        return -1;
    raceBestRun(shell, levelText);
    return 0;
}

int runStateStep(Shell* shell)
{
    // The level file is read anew at every start of play, before the step,
    // so play starts in the same frame.
    if (startPendingLevel(shell) != 0)
        return FRAME_END;
    return carryOutAction(shell, stateStep(shell));
}

int gameFrame(Shell* shell)
{
    MainLoopState* loop = &shell->loop;
    loop->frameStartTick = tickCount();
    // The background covers the whole picture left by the previous frame.
    DrawSlot(0, 0, nullptr, SLOT_BACKGROUND, false);

    // The keyboard is gone, or a button ended the game: nothing more is drawn.
    if (readInput(&shell->input, &shell->window) != 0)
        return FRAME_QUIT;
    if (!keysAllowed(&shell->pause))
        shell->input = ignoredKeys(shell->input);
    stepPause(&shell->pause, &shell->input, levelInPlay(&shell->machine));
    holdMusicWhilePaused(&shell->pause);
    int result = carryOutAction(shell, runHotSpots(&shell->screens, shell->machine.gameState, &shell->input.mouse));
    // Fast-forward runs more play frames, each drawn over a fresh background.
    const int steps = shell->watch.watching && shell->input.keys[KEY_F] ? WATCH_FAST_STEPS : 1;
    for (int step = 0; step < steps && result == FRAME_GO_ON; ++step) {
        if (step > 0)
            DrawSlot(0, 0, nullptr, SLOT_BACKGROUND, false);
        result = runStateStep(shell);
    }
    if (result == FRAME_QUIT || watchIsOver(&shell->watch, shell->machine.gameState == STATE_BEGIN))
        return FRAME_QUIT;
    // A level file that cannot be used ends the frame here, unpresented.
    if (result == FRAME_END)
        return FRAME_GO_ON;

    if (DisplayIsFullScreen())
        DrawPointer(shell->input.mouse.x, shell->input.mouse.y);
    // -1: the full-screen display lost its surfaces; every slot is loaded again.
    if (PresentFrame() == -1)
        ReloadAllSlots();

    ++loop->framesRun;
    reportFrameCount(loop);
    waitSinceTick(loop->frameStartTick, static_cast<uint32_t>(loop->frameMilliseconds));
    return FRAME_GO_ON;
}

void gameWindowProcedure(Shell* shell, const WindowMessage& message)
{
    switch (message.kind) {
    case MESSAGE_CLOSE:
        // Closing destroys the window and posts the quit message; the window
        // is only hidden here because the display still renders into it
        // until shutdown.
        hideWindow(&shell->window);
        postQuitMessage();
        break;
    case MESSAGE_SIZE:
        shell->loop.appActive = message.sizeType != SIZE_MINIMIZED && message.sizeType != SIZE_MAXHIDE;
        break;
    case MESSAGE_FOCUS:
        noteFocus(&shell->pause, message.focused, levelInPlay(&shell->machine));
        break;
    case MESSAGE_MOUSE_MOVE:
        shell->input.mouse.x = message.x & 0xFFFF;
        shell->input.mouse.y = message.y & 0xFFFF;
        break;
    case MESSAGE_DESTROYED:
        // Destroyed from outside: the game ends as after a close, without
        // touching the window again.
        if (message.x11Window != 0 && message.x11Window == shell->window.x11Window) {
            shell->window.gone = true;
            postQuitMessage();
        }
        break;
    default:
        break;
    }
}

int runMainLoop(Shell* shell)
{
    for (;;) {
        // Escape ends the game whichever window has the keyboard focus,
        // unless the game ignores keys while another window has it.
        if (keysAllowed(&shell->pause) && escapeKeyDown(&shell->input.devices.keyboard, &shell->window)) {
            WindowMessage close;
            close.kind = MESSAGE_CLOSE;
            gameWindowProcedure(shell, close);
        }

        // Everything waiting is handled now: pointer moves merge into the
        // latest position, and a close posts the quit that ends the loop here.
        pumpMessages();
        WindowMessage message;
        while (takeMessage(&message)) {
            if (message.kind == MESSAGE_QUIT)
                return 0;
            gameWindowProcedure(shell, message);
        }

        if (shell->loop.appActive) {
            if (gameFrame(shell) == FRAME_QUIT)
                return 0;
        } else {
            waitMessage();
        }
    }
}
