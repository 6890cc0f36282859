#include "mainLoop.h"

#include "catalogue.h"
#include "clock.h"
#include "display.h"
#include "draw.h"
#include "gameWindow.h"
#include "gameState.h"
#include "hud.h"
#include "input.h"
#include "keyboard.h"
#include "messages.h"
#include "screens.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

MainLoopState mainLoop;

static int frameCounterFile = -1;

void openFrameCounter()
{
    const char* path = std::getenv("BRINKO_FRAME_COUNTER");
    if (!path || !*path)
        return;
    frameCounterFile = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (frameCounterFile < 0)
        std::fprintf(stderr, "pebo: frames are not counted: cannot create %s\n", path);
}

static void reportFrameCount()
{
    if (frameCounterFile < 0)
        return;
    char text[32];
    int length = std::snprintf(text, sizeof text, "%llu\n", static_cast<unsigned long long>(mainLoop.framesRun));
    if (pwrite(frameCounterFile, text, length, 0) == length)
        ftruncate(frameCounterFile, length);
}

int gameFrame()
{
    mainLoop.frameStartTick = tickCount();
    // The background covers the whole picture left by the previous frame.
    DrawSlot(0, 0, nullptr, SLOT_BACKGROUND, false);

    // -1: the keyboard is gone, or a button ended the game; nothing more is drawn.
    if (readInput() != 0)
        return -1;
    if (runHotSpots() != 0)
        return -1;
    // A level file that cannot be used ends the frame here, unpresented.
    if (stateStep() == STEP_END_FRAME)
        return 0;

    if (DisplayIsFullScreen())
        DrawPointer(mouseState.x, mouseState.y);
    // -1: the full-screen display lost its surfaces; every slot is loaded again.
    if (PresentFrame() == -1)
        ReloadAllSlots();

    ++mainLoop.framesRun;
    reportFrameCount();
    waitSinceTick(mainLoop.frameStartTick, FRAME_MILLISECONDS);
    return 0;
}

void gameWindowProcedure(const WindowMessage& message)
{
    switch (message.kind) {
    case MESSAGE_CLOSE:
        // Closing destroys the window and posts the quit message; the window
        // is only hidden here because the display still renders into it
        // until shutdown.
        hideWindow(&gameWindow);
        postQuitMessage();
        break;
    case MESSAGE_SIZE:
        mainLoop.appActive = message.sizeType != SIZE_MINIMIZED && message.sizeType != SIZE_MAXHIDE;
        break;
    case MESSAGE_MOUSE_MOVE:
        mouseState.x = message.x & 0xFFFF;
        mouseState.y = message.y & 0xFFFF;
        break;
    default:
        break;
    }
}

int runMainLoop()
{
    for (;;) {
        // Escape ends the game whichever window has the keyboard focus.
        if (escapeKeyDown(&gameWindow)) {
            WindowMessage close;
            close.kind = MESSAGE_CLOSE;
            gameWindowProcedure(close);
        }

        // Everything waiting is handled now: pointer moves merge into the
        // latest position, and a close posts the quit that ends the loop here.
        pumpMessages();
        WindowMessage message;
        while (takeMessage(&message)) {
            if (message.kind == MESSAGE_QUIT)
                return 0;
            gameWindowProcedure(message);
        }

        if (mainLoop.appActive) {
            if (gameFrame() != 0)
                return 0;
        } else {
            waitMessage();
        }
    }
}
