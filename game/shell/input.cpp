#include "input.h"

#include "keyboard.h"
#include "mouse.h"

#include <cstring>

InputState inputState;
MouseState mouseState;
JoystickState joystickState;

// What the input step keeps between frames besides the three records.
struct InputDevices {
    GameWindow* window = nullptr;      // whose key state is read
    uint8_t keys[GAME_KEY_COUNT] = {}; // the last keyboard snapshot, 1 = down
};

static InputDevices devices;

int keyDown(const uint8_t* snapshot, int index)
{
    if (index < 0 || index >= KEY_TABLE_SIZE)
        return 0;
    return snapshot[index] ? 1 : 0;
}

void applyMouseRead(MouseState* mouse, int dx, int dy, int dz, int leftDown)
{
    mouse->dx = dx;
    mouse->dy = dy;
    mouse->dz = dz;
    mouse->leftDown = leftDown;
    if (leftDown) {
        if (!mouse->wasDown) {
            mouse->pressX = mouse->x;
            mouse->pressY = mouse->y;
        }
        mouse->clicked = 0;
        mouse->wasDown = 1;
    } else {
        mouse->clicked = mouse->wasDown ? 1 : 0;
        mouse->wasDown = 0;
    }
}

static int direction(int axis)
{
    return axis < -JOYSTICK_DEAD_BAND ? -1 : axis > JOYSTICK_DEAD_BAND ? 1 : 0;
}

void applyJoystickRead(JoystickState* joystick, const JoystickRead* read)
{
    joystick->x = direction(read->axisX);
    joystick->y = direction(read->axisY);
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i)
        joystick->buttons[i] = read->buttons[i] ? 1 : 0;
}

void mapControls(InputState* controls, const uint8_t* snapshot, const JoystickState* joystick)
{
    if (keyDown(snapshot, KEY_LEFT) || keyDown(snapshot, KEY_J) || joystick->x == -1)
        controls->left = 1;
    if (keyDown(snapshot, KEY_RIGHT) || keyDown(snapshot, KEY_K) || joystick->x == 1)
        controls->right = 1;
    if (keyDown(snapshot, KEY_UP) || keyDown(snapshot, KEY_F) || joystick->y == -1)
        controls->jump = 1;
    if (keyDown(snapshot, KEY_SPACE) || keyDown(snapshot, KEY_D))
        controls->fire = 1;
    // Even buttons jump, odd buttons fire.
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i) {
        if (!joystick->buttons[i])
            continue;
        if (i % 2 == 0)
            controls->jump = 1;
        else
            controls->fire = 1;
    }
}

bool clickedInside(int left, int top, int right, int bottom)
{
    const MouseState* mouse = &mouseState;
    return left < mouse->x && mouse->x < right && top < mouse->y && mouse->y < bottom &&
           left < mouse->pressX && mouse->pressX < right && top < mouse->pressY && mouse->pressY < bottom;
}

int initInput(GameWindow* window, int width, int height)
{
    if (openMouse() != 0)
        return -1;
    devices.window = window;
    mouseState = MouseState{};
    mouseState.x = width / 2;
    mouseState.y = height / 2;
    std::memset(devices.keys, 0, sizeof devices.keys);
    openJoysticks();
    return 0;
}

int readKeyboard()
{
    return readGameKeys(devices.window, devices.keys);
}

int readMouse(MouseState* mouse)
{
    MouseRead read{};
    if (readMouseDevice(&read) != 0)
        return -1;
    applyMouseRead(mouse, read.dx, read.dy, read.dz, read.leftDown);
    return 0;
}

int readJoystick(JoystickState* joystick)
{
    *joystick = JoystickState{};
    JoystickRead read{};
    // A controller can be plugged in or pulled out at any time; the frames
    // without one give no controller input.
    if (readJoystickDevice(&read) != 0)
        return -1;
    joystick->present = 1;
    applyJoystickRead(joystick, &read);
    return 0;
}

int readInput()
{
    inputState = InputState{};
    if (readKeyboard() != 0)
        return -1;
    if (readMouse(&mouseState) != 0)
        return -1;
    readJoystick(&joystickState);
    mapControls(&inputState, devices.keys, &joystickState);
    return 0;
}

void shutdownInput()
{
    closeJoysticks();
    closeMouse();
}
