#include "input.h"

#include "hud.h"
#include "keyboard.h"
#include "mainLoop.h"
#include "mouse.h"
#include "screens.h"

#include <cstring>

InputState inputState;
MouseState mouseState;
JoystickState joystickState;

// What the input step keeps between frames besides the three records.
struct InputDevices {
    GameWindow* window = nullptr;   // whose key state is read
    int width = 0, height = 0;      // the display, for the pointer's clamping
    uint8_t keys[KEY_SNAPSHOT_SIZE] = {}; // the last keyboard snapshot, 1 = down
    bool controllerFound = false;   // a controller was opened at start-up
};

static InputDevices devices;

// The key table: index -> key code of the snapshot.
static const int keyTable[KEY_TABLE_SIZE] = {
    KEY_UP,       // 0
    KEY_DOWN,     // 1
    KEY_LEFT,     // 2
    KEY_RIGHT,    // 3
    KEY_A,        // 4
    KEY_D,        // 5
    KEY_W,        // 6
    KEY_S,        // 7
    KEY_SPACE,    // 8
    KEY_LCONTROL, // 9
    KEY_LSHIFT,   // 10
    KEY_TAB,      // 11
    KEY_Z,        // 12
    KEY_X,        // 13
    KEY_C,        // 14
    KEY_V,        // 15
    KEY_F,        // 16
    KEY_G,        // 17
    KEY_H,        // 18
    KEY_J,        // 19
    KEY_K,        // 20
    KEY_L,        // 21
};

int keyDown(const uint8_t* snapshot, int index)
{
    if (index < 0 || index >= KEY_TABLE_SIZE)
        return 0;
    return snapshot[keyTable[index]] ? 1 : 0;
}

static int clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

void applyMouseRead(MouseState* mouse, int dx, int dy, int dz, int leftDown, int width, int height)
{
    mouse->dx = dx;
    mouse->dy = dy;
    mouse->dz = dz;
    mouse->leftDown = leftDown;
    mouse->x = clamp(mouse->x + dx, 0, width - 1);
    mouse->y = clamp(mouse->y + dy, 0, height - 1);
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
    // Key table indexes: 0 Up, 2 Left, 3 Right, 5 D, 8 Space, 16 F, 19 J, 20 K.
    if (keyDown(snapshot, 2) || keyDown(snapshot, 19) || joystick->x == -1)
        controls->left = 1;
    if (keyDown(snapshot, 3) || keyDown(snapshot, 20) || joystick->x == 1)
        controls->right = 1;
    if (keyDown(snapshot, 0) || keyDown(snapshot, 16) || joystick->y == -1)
        controls->jump = 1;
    if (keyDown(snapshot, 8) || keyDown(snapshot, 5))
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
    devices.width = width;
    devices.height = height;
    mouseState = MouseState{};
    std::memset(devices.keys, 0, sizeof devices.keys);
    devices.controllerFound = openJoystick() == 1;
    return 0;
}

int readKeyboard()
{
    return readGlobalKeys(devices.window, devices.keys, KEY_SNAPSHOT_SIZE);
}

int readMouse(MouseState* mouse)
{
    MouseRead read{};
    if (readMouseDevice(&read) != 0)
        return -1;
    applyMouseRead(mouse, read.dx, read.dy, read.dz, read.leftDown, devices.width, devices.height);
    return 0;
}

int readJoystick(JoystickState* joystick)
{
    *joystick = JoystickState{};
    if (!devices.controllerFound)
        return -1;
    joystick->present = 1;
    JoystickRead read{};
    // A controller that cannot be read now gives no input this frame.
    if (readJoystickDevice(&read) == 0)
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

    // The pointer follows the window's last mouse-move message.
    mouseState.x = mainLoop.windowPointerX;
    mouseState.y = mainLoop.windowPointerY;
    SetPointerPosition(mouseState.x, mouseState.y);

    int hotSpots = runHotSpotSections();
    if (hotSpots == HOT_SPOTS_END_GAME)
        return -1;
    if (hotSpots == HOT_SPOTS_END_STEP)
        return 0;

    mapControls(&inputState, devices.keys, &joystickState);
    return 0;
}

void shutdownInput()
{
    closeJoystick();
    closeMouse();
    devices.controllerFound = false;
}
