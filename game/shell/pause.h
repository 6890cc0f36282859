#pragma once
// Pausing play: P, the Pause key or the controller's Start button freezes
// the level in play (no play frame runs, the music pauses, "暂停" shows over
// the field) and the same keys go on. A full-screen game pauses itself when
// it loses the keyboard focus; a windowed one does so only when asked
// (pauseOnFocusLoss), and then also ignores every key until it has the
// focus again, since the keyboard is otherwise read whichever window has it.
struct Input;

struct PauseState {
    bool paused = false;           // no play frame runs
    bool keyWasDown = false;       // a pause key or Start at the last frame: one press, one change
    bool pauseOnFocusLoss = false; // set by start-up: full screen, the player's setting or test play
    bool focused = true;           // the window has the keyboard focus
    bool musicHeld = false;        // the music was paused with play
};

// The keyboard and controller count only while this holds: always, unless
// the game pauses on focus loss and has lost the focus.
bool keysAllowed(const PauseState* pause);

// `input` with every key let go: the controls are the controller's alone.
Input ignoredKeys(const Input& input);

// Pauses the music when play was paused and lets it go on when play goes on.
void holdMusicWhilePaused(PauseState* pause);

// A press of a pause key in `input` (its first frame down) changes the
// pause while `inPlay`; outside play the keys do nothing. Returns true when
// the pause changed.
bool stepPause(PauseState* pause, const Input* input, bool inPlay);

// The focus changed: losing it pauses play (when the game pauses on focus
// loss); gaining it leaves the pause for the player to end.
void noteFocus(PauseState* pause, bool focused, bool inPlay);
