#pragma once
// Start-up and shutdown of the game program.
#include <string>
#include <vector>

#include "play.h"

#include "display.h"
#include "launchOptions.h"
#include "shell.h" // DesktopMetrics
#include "window.h"

// The program's entry: given the launch options (read once from the command
// line), opens the window, brings up every subsystem, runs the main loop and
// shuts down. Returns the exit
// status: 0 after a normal end, 1 when start-up failed (one line on stderr
// names what failed).
// With `watched`, the game plays that run instead of the player's controls.
int runGame(const LaunchOptions& options, const std::vector<PlayControls>* watched = nullptr);

// The game window the launch options ask for: their class name, full
// screen or a client area of `size` (at least 640 x 480) centred on the
// desktop, which the player may resize and maximise.
WindowRequest gameWindowRequest(const LaunchOptions& options, const DesktopMetrics& desktop,
                                WindowSize size = SMALLEST_WINDOW);

// Creates the game window for the launch options' display mode, centred on
// the desktop. Returns 0, or -1. The client offsets are the window frame's
// left and top thickness (0 in full screen).
int createGameWindow(Shell* shell, int* clientOffsetX, int* clientOffsetY);

// The display a launch mode asks for: full screen at 32 or 16 bits per
// pixel, or a window with the given frame thickness.
DisplaySetup displaySetupFor(int displayMode, int clientOffsetX, int clientOffsetY);

// Brings up sound, display, input and every bitmap, and puts the state
// machine into its first state. Returns 0, or -1 after reporting the
// failed step on stderr.
int initGame(Shell* shell, int clientOffsetX, int clientOffsetY);

// Places the screens and puts the state machine into its first state
// (playing, level pending). Start-up runs it once the bitmaps are loaded.
void initGameRecords(Shell* shell);

// Releases the display, then the shell's input devices, then the sound bank.
void shutdownGame(Shell* shell);

// Prints "pebo: <what>" on stderr and returns -1.
int reportStartupFailure(const std::string& what);
