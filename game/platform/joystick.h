#pragma once
// The game controller: the first SDL joystick found at start-up, read once
// per frame.
#include <cstdint>

constexpr int JOYSTICK_BUTTONS = 10; // buttons 0 to 9 are read; later ones are ignored
constexpr int JOYSTICK_AXIS_RANGE = 1000; // axes are scaled to -1000 ... +1000

struct JoystickRead {
    int axisX; // -1000 (left) ... +1000 (right)
    int axisY; // -1000 (up) ... +1000 (down)
    uint8_t buttons[JOYSTICK_BUTTONS]; // 1 while the button is down
};

// Start-up: opens the first attached joystick. Returns 1 when one was
// opened, 0 when there is none (the game plays without a controller).
int openJoystick();

// Fills `read` from the opened joystick. Returns 0, or -1 when there is no
// joystick or it cannot be read now (detached); `read` is then all zero.
int readJoystickDevice(JoystickRead* read);

void closeJoystick();

// SDL's axis value (-32768 ... 32767) on the game's scale, -1000 ... +1000.
int scaleJoystickAxis(int sdlValue);
