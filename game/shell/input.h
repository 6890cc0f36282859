#pragma once
// The per-frame input step: keyboard, mouse and game controller turned into
// the four controls, the pointer and its clicks. Start-up brings the devices
// up (initInput), gameFrame runs readInput before the hot spots, shutdown
// releases them.
#include <cstdint>

#include "joystick.h"
#include "keyCodes.h"
#include "keyboard.h"
#include "mouse.h"
#include "playerSettings.h"

struct GameWindow;

// The controls, cleared and rebuilt by every readInput. Read by the playing
// state only.
// What sets each is the binding table of input.cpp.
struct InputState {
    int jump;  // 1 when asked for in this frame, else 0
    int left;
    int right;
    int fire;
};

// The mouse and the pointer. Set up by initInput.
struct MouseState {
    int x, y;           // the pointer in the picture: the one place it is kept; mouse-move
                        //   messages set it, the hot spots and the drawn pointer read it
    int pressX, pressY; // x and y at the read in which the left button went down
    int wasDown;        // the left button was down at the last read
    int clicked;        // set for the one read in which the button is found up after being down
};

// The game controller, cleared at every read.
struct JoystickState {
    uint8_t present;                  // a controller is attached in this frame
    int x;                            // -1 pushed left (axis below -100), +1 right (above +100), else 0
    int y;                            // -1 pushed up, +1 down, else 0
    int buttons[JOYSTICK_BUTTONS];    // 1 for each of buttons 0 to 9 that is down
};

constexpr int JOYSTICK_DEAD_BAND = 100; // axis values from -100 to +100 count as centred

// The devices the input step reads, open from initInput to shutdownInput.
struct InputDevices {
    KeyboardDevice keyboard;
    MouseDevice mouse;
    JoystickDevice joysticks;
};

// Everything the input step reads and keeps, part of the shell's record. It
// stays at one address while its devices are open (their event watches
// report to it).
struct Input {
    InputDevices devices;         // what the devices keep between reads
    InputState controls;          // the four controls of this frame
    MouseState mouse;             // the pointer and its click
    JoystickState joystick;       // the controller in this frame
    uint8_t keys[GAME_KEY_COUNT]; // the last keyboard snapshot, 1 = down
    PlayerSettings bindings = defaultSettings(); // which keys and buttons set which control
};

// Start-up: opens the mouse and the game controllers, clears `input` and
// puts the pointer in the middle of the width x height picture. Returns 0,
// or -1 when the mouse cannot be had; a missing controller is not a failure.
int initInput(Input* input, int width, int height);

// The input step of every frame: the keyboard of `window`, the mouse and the
// controller turned into the controls and the click. It changes nothing
// else: the hot spots are the frame's next step (runHotSpots). Returns 0, or
// -1 when the keyboard cannot be read (the game ends).
int readInput(Input* input, GameWindow* window);

// Shutdown: releases the keyboard's watches, the controllers and the mouse.
void shutdownInput(Input* input);

// Reads the mouse's movement and button into `mouse`. Returns 0, or -1.
int readMouse(MouseDevice* device, MouseState* mouse);

// Reads the controller into `joystick`. Returns -1 while none is attached, else 0.
int readJoystick(JoystickDevice* device, JoystickState* joystick);

// True when the pointer (x, y) and the press point both lie strictly inside
// the rectangle. Callers test `clicked` first.
bool clickedInside(const MouseState* mouse, int left, int top, int right, int bottom);

// The parts of the step that need no device, kept apart so that they can be
// driven directly:

// 1 when key `index` of the key table (0 to 21) is down in `snapshot`
// (GAME_KEY_COUNT bytes, as readGameKeys takes it), else 0; any other index
// gives 0.
int keyDown(const uint8_t* snapshot, int index);

// Applies one read of the mouse's left button: the press point (the pointer
// where the button went down) and the one-frame click. The pointer itself
// moves by the window's mouse-move messages.
void applyMouseRead(MouseState* mouse, int leftDown);

// A controller read on the game's axis scale turned into directions and buttons.
void applyJoystickRead(JoystickState* joystick, const JoystickRead* read);

// Sets the four controls from a key snapshot and the controller, by the
// player's bindings (today's keys unless given).
void mapControls(InputState* controls, const uint8_t* snapshot, const JoystickState* joystick,
                 const PlayerSettings& bindings = defaultSettings());

// True while a key or the button bound to `action` is down.
bool actionDown(const Input* input, PlayerAction action);
