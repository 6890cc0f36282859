#pragma once
// The game state machine: which screen the game is on, and the step each
// state runs once per frame.
#include "levelResults.h"
#include "noHarm.h"
#include "play.h"
#include "shellAction.h"

#include <string>

enum GameStateCode {
    STATE_BEGIN = 400,        // the begin screen with its buttons
    STATE_PLAYING = 401,      // the level is loaded (LEVEL_PENDING) or played (LEVEL_RUNNING)
    STATE_RESTART = 403,      // one frame: a new game's player, back to the begin screen
    STATE_GAME_OVER = 602,    // the end screen slides in and is held
    STATE_LEVEL_PASSED = 603, // the pass screen slides in and is held
    STATE_NO_LEVEL = 604,     // the level file cannot be read: the get-levels panel
    STATE_NEW_VERSION = 606,  // the level file is in an unknown format: the get-new-version panel
};

enum LevelPhase {
    LEVEL_PENDING = 600, // the frame reads and starts the level before its next state step
    LEVEL_RUNNING = 601,
};

enum LevelResult {
    RESULT_PASSED = 700,
    RESULT_GAME_OVER = 701,
    RESULT_CONTINUE = 702,
};

// Written by the state steps and by the frame's actions (start button,
// get-levels panel's button). Read by the hot spots and by the heads-up
// display (levelCounter).
struct StateMachine {
    GameStateCode gameState;     // the current screen
    LevelPhase levelPhase;       // within STATE_PLAYING
    int levelCounter;            // levels passed since it was last cleared
    LevelResult lastLevelResult; // checkLevelResult of the last playing step; 0 before the first
    PlayEntry nextEntry;         // how the player enters the next level started
    Play play;                   // the level in play and its player, kept between levels
    LevelRun levelRun;           // frames, lives lost and coins of the level in play, for its result
    bool noHarm;                 // the assist: no life lost, the player put back on the ground
    SafeGround safeGround;       // where the player last stood, for noHarm
};

struct Shell;

// Start-up: STATE_PLAYING with LEVEL_PENDING, so the first frame loads the
// level and play starts at once; levelCounter 0, no last result, a fresh
// record of play.
void initStateMachine(StateMachine* machine);

// Runs the step of the current state, exactly one per frame even when it
// changes the state. Called by gameFrame after the hot spots, once a pending
// level was started (levelIsPending). Returns what the frame is to do.
ShellAction stateStep(Shell* shell);

// The first step of each start of play, handed the result of reading the
// level file (LEVEL_LOADED or an error of readLevelFile) and its text.
// Starts play and its music and returns 0; or shows the panel of the error
// (STATE_NO_LEVEL, or STATE_NEW_VERSION for an unknown format) and returns -1.
int startLevel(StateMachine* machine, int readResult, const std::string& levelText);

// True while a level is played (or paused): the playing state with the level started.
bool levelInPlay(const StateMachine* machine);

// True when play was asked for and its level is not yet read and started.
bool levelIsPending(const StateMachine* machine);

// 701 when the player has no lives left, else 700 when the goal was reached,
// else 702.
LevelResult checkLevelResult(const Player* player, const Goal* goal);

struct InputState;

// The frame's input as the controls of play.
PlayControls playControls(const InputState* input);
