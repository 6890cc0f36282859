#pragma once
// The game controller, through SDL's game controller API: SDL's mapping
// database (and SDL_GAMECONTROLLERCONFIG) gives every known pad the same
// layout. Controllers may come and go while the game runs: the first one
// attached is read, and when it goes the next one found takes its place.
#include <cstdint>

struct _SDL_GameController; // SDL's SDL_GameController

constexpr int JOYSTICK_BUTTONS = 10; // buttons 0 to 9 are read; later ones are ignored
constexpr int JOYSTICK_START = 7;    // the Start button: pauses and resumes play
constexpr int JOYSTICK_AXIS_RANGE = 1000; // axes are scaled to -1000 ... +1000

struct JoystickRead {
    int axisX; // left stick: -1000 (left) ... +1000 (right)
    int axisY; // left stick: -1000 (up) ... +1000 (down)
    uint8_t buttons[JOYSTICK_BUTTONS]; // 1 while the button is down
};

// The controller in use and SDL's controller support, from openJoysticks to
// closeJoysticks.
struct JoystickDevice {
    _SDL_GameController* controller = nullptr; // the controller in use, or none
    bool up = false;                           // SDL's controller support is running
};

// Start-up: brings up SDL's controller support. Returns 0, or -1 when it is
// not available (the game plays without a controller). A mapping file
// (SDL_GAMECONTROLLERCONFIG_FILE) that is not a regular file and joystick
// paths (SDL_JOYSTICK_DEVICE) that are not devices are dropped from the
// environment first, so that SDL never blocks opening them.
int openJoysticks(JoystickDevice* joysticks);

// Fills `read` from the controller in use, first opening one when none is
// (one plugged in since the last read counts at once) and letting go of one
// that was pulled out. Returns 0, or -1 when no controller is attached;
// `read` is then all zero.
int readJoystickDevice(JoystickDevice* joysticks, JoystickRead* read);

// Lets go of the controller and SDL's controller support; the record is
// then as new.
void closeJoysticks(JoystickDevice* joysticks);

// SDL's axis value (-32768 ... 32767) on the game's scale, -1000 ... +1000.
int scaleJoystickAxis(int sdlValue);
