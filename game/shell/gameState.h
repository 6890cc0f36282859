#pragma once
// The game state machine: which screen the game is on, and the step each
// state runs once per frame.
#include "play.h"

enum GameStateCode {
    STATE_BEGIN = 400,        // the begin screen with its buttons
    STATE_PLAYING = 401,      // the level is loaded (LEVEL_PENDING) or played (LEVEL_RUNNING)
    STATE_RESTART = 403,      // one frame: reset the player, back to the begin screen
    STATE_GAME_OVER = 602,    // the end screen slides in and is held
    STATE_LEVEL_PASSED = 603, // the pass screen slides in and is held
    STATE_NO_LEVEL = 604,     // the level file cannot be read: the get-levels panel
    STATE_NEW_VERSION = 606,  // the level file is in an unknown format: the get-new-version panel
};

enum LevelPhase {
    LEVEL_PENDING = 600, // the next playing step loads the level file
    LEVEL_RUNNING = 601,
};

enum LevelResult {
    RESULT_PASSED = 700,
    RESULT_GAME_OVER = 701,
    RESULT_CONTINUE = 702,
};

// Written by the state steps and by the hot spots of the input step (begin
// screen's start button, get-levels panel's button). Read by the hot spots
// and by the heads-up display (levelCounter).
struct StateMachine {
    GameStateCode gameState;
    LevelPhase levelPhase;       // within STATE_PLAYING
    int levelCounter;            // levels passed since it was last cleared
    LevelResult lastLevelResult; // checkLevelResult of the last playing step; 0 before the first
    Play play;           // the level in play and its player, kept between levels
};

extern StateMachine stateMachine;

struct InputState;

// Start-up: STATE_PLAYING with LEVEL_PENDING, so the first frame loads the
// level and play starts at once; levelCounter 0, no last result, a fresh
// record of play.
void initStateMachine(StateMachine* machine);

// Results of stateStep.
constexpr int STEP_GO_ON = 0;     // the frame goes on: pointer, presentation, wait
constexpr int STEP_END_FRAME = 1; // the level file could not be used: the frame ends here

// Runs the step of the current state, exactly one per frame even when it
// changes the state. Called by gameFrame after readInput.
int stateStep();

// 701 when the player has no lives left, else 700 when the goal was reached
// (which clears `reached`), else 702.
LevelResult checkLevelResult(const Player* player, Goal* goal);

// The frame's input as the controls of play.
PlayControls playControls(const InputState* input);
