#pragma once
// What a hot spot or a state step asks the frame to do. They only say it;
// the frame carries it out at one point (carryOutAction in mainLoop.cpp),
// so no handler reads files, starts processes or ends the game itself.

enum ShellActionKind {
    ACTION_NONE,        // the frame goes on
    ACTION_NEW_GAME,    // the start button: play begins, its level loads in this frame's state step
    ACTION_RESTART,     // a new game's player, then the begin screen
    ACTION_RECORD_PASS, // the level was passed: its record goes to the results file
    ACTION_QUIT,        // the game ends
};

struct ShellAction {
    ShellActionKind kind = ACTION_NONE;
    const char* page = nullptr; // a page of the publisher's site opened first, or none
};
