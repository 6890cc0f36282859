#pragma once
// The main loop, the game frame and the game window procedure.
#include <cstdint>

struct WindowMessage;

constexpr uint32_t FRAME_MILLISECONDS = 30; // a frame lasts at least this long

// The pointer position is not kept here: mouse-move messages write it into
// the mouse record (input.h), the one place everything reads it from.
struct MainLoopState {
    bool appActive = false;      // frames run only while set; cleared while minimised or hidden
    uint32_t frameStartTick = 0; // tick count at the start of the current frame
    uint64_t framesRun = 0;      // frames run since start-up
};

extern MainLoopState mainLoop;

// Runs turns until the quit message arrives or a frame ends the game. Each
// turn handles every waiting message before its frame, so a frame always sees
// the latest pointer position and a close request is answered at once.
// Returns 0.
int runMainLoop();

// One frame. Returns 0 to go on, -1 to end the game.
int gameFrame();

// Handles one message of the game window.
void gameWindowProcedure(const WindowMessage& message);

// When the environment names a file in BRINKO_FRAME_COUNTER, the count of
// frames run is written into it after every frame, so that tests can watch
// frames run and stop without timing them. Only a file the game creates
// itself is written: an existing file (or link) is left alone, with a word on
// stderr.
void openFrameCounter();
