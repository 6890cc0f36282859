/*
 * Turns key presses and focus changes into one paused flag, which the music then follows.
 * stepPause and noteFocus set the flag; holdMusicWhilePaused compares it with musicHeld and acts
 * only on a difference, so calling it every frame does not start the music over.
 */
#include "pause.h"

#include "input.h"
#include "soundBank.h"

#include <cstring>

Input ignoredKeys(const Input& input)
{
    Input ignored = input;
    std::memset(ignored.keys, 0, sizeof ignored.keys);
    ignored.controls = InputState{};
    // The controls are cleared, then mapped again from the zeroed keys, so the joystick still
    // counts.
    mapControls(&ignored.controls, ignored.keys, &ignored.joystick, ignored.bindings);
    return ignored;
}

void holdMusicWhilePaused(PauseState* pause)
{
    if (pause->paused == pause->musicHeld)
        return;
    // Stopping keeps the music's place; playing it again goes on from there.
    if (pause->paused)
        StopSoundById(SOUND_MUSIC);
    else
        PlaySoundById(SOUND_MUSIC, 0);
    pause->musicHeld = pause->paused;
}

bool keysAllowed(const PauseState* pause)
{
    return pause->focused || !pause->pauseOnFocusLoss;
}

bool stepPause(PauseState* pause, const Input* input, bool inPlay)
{
    const bool down = actionDown(input, PLAYER_PAUSE);
    const bool pressed = down && !pause->keyWasDown;
    // Noted before the inPlay check, so a key already held when play begins is no new press.
    pause->keyWasDown = down;
    if (!inPlay) {
        pause->paused = false;
        return false;
    }
    if (pressed)
        pause->paused = !pause->paused;
    return pressed;
}

void noteFocus(PauseState* pause, bool focused, bool inPlay)
{
    pause->focused = focused;
    if (!focused && inPlay && pause->pauseOnFocusLoss)
        pause->paused = true;
}
