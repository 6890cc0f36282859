#pragma once
// The game shell's one record: everything the shell keeps from start-up to
// shutdown. runGame makes it and hands it to the functions that use it;
// nothing else of the shell lives from frame to frame.
#include "gameState.h"
#include "ghost.h"
#include "input.h"
#include "launchOptions.h"
#include "levelResults.h"
#include "mainLoop.h"
#include "pause.h"
#include "screens.h"
#include "watch.h"
#include "windowSize.h"
#include "window.h"

struct DesktopMetrics {
    int width = 0;  // pixels
    int height = 0;
};

struct Shell {
    LaunchOptions options;  // the command line, read once at start-up
    DesktopMetrics desktop; // the desktop the window is centred on
    WindowSize windowSize = SMALLEST_WINDOW; // windowed: the client size the window opened at
    GameWindow window;      // the game's window: its keyboard is read, close requests hide it
    MainLoopState loop;     // frames run while active; frame tick and count
    Input input;            // controls, pointer and click, controller, key snapshot
    Screens screens;        // places of the screens and hot spots; the sliding screens' progress
    StateMachine machine;   // the current screen and the record of play
    ResultsWriter results;  // appends passed levels to the player's results file
    PauseState pause;       // play frozen by the player or by a lost focus
    WatchState watch;       // the run played instead of the player's controls (pebo --watch)
    PlayerSettings settings; // the player's settings file, read at start-up
    GhostState ghost;       // the best run raced beside the player, when the setting asks
};
