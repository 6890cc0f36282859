#pragma once
// The main loop, the game frame and the game window procedure.
#include "frameTime.h"

#include <cstdint>

struct Shell;
struct ShellAction;
struct WindowMessage;

// The pointer position is not kept here: mouse-move messages write it into
// the mouse record (input.h), the one place everything reads it from.
struct MainLoopState {
    bool appActive = false;      // frames run only while set; cleared while minimised or hidden
    uint32_t frameStartTick = 0; // tick count at the start of the current frame
    uint64_t framesRun = 0;      // frames run since start-up
    int frameCounterFile = -1;   // BRINKO_FRAME_COUNTER's file, -1 when frames are not counted
    int frameMilliseconds = FRAME_MILLISECONDS; // longer at an assist's slower game speed
};

// Runs turns until the quit message arrives or a frame ends the game. Each
// turn handles every waiting message before its frame, so a frame always sees
// the latest pointer position and a close request is answered at once.
// Returns 0.
int runMainLoop(Shell* shell);

// Results of gameFrame and carryOutAction.
constexpr int FRAME_GO_ON = 0;    // the frame goes on: pointer, presentation, wait
constexpr int FRAME_END = 1;      // the level file could not be used: the frame ends unpresented
constexpr int FRAME_QUIT = -1;    // the game ends

// One frame: input, hot spots, state step, presentation, wait. Returns
// FRAME_GO_ON (also after a frame that ended early) or FRAME_QUIT.
int gameFrame(Shell* shell);

// Carries out what a hot spot or a state step asked for: opens its page,
// changes the state, records a pass, or ends the game.
// Returns FRAME_GO_ON or FRAME_QUIT.
int carryOutAction(Shell* shell, const ShellAction& action);

// Reads the level the state machine waits for (levelIsPending) from its
// file and starts it, with the ghost when one is asked for. Returns 0, also
// when no level is pending, or -1 when it cannot be started.
int startPendingLevel(Shell* shell);

// The frame's state step: a pending level is started first (FRAME_END when
// it cannot be), then the step runs and its action is carried out. Returns
// FRAME_GO_ON, FRAME_END or FRAME_QUIT.
int runStateStep(Shell* shell);

// Handles one message of the game window.
void gameWindowProcedure(Shell* shell, const WindowMessage& message);

// When the environment names a file in BRINKO_FRAME_COUNTER, the count of
// frames run is written into it after every frame, so that tests can watch
// frames run and stop without timing them. Only a file the game creates
// itself is written: an existing file (or link) is left alone, with a word on
// stderr.
void openFrameCounter(MainLoopState* loop);
