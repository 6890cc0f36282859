/*
 * Turns device reads into the four controls and a one-frame click. readInput clears the controls,
 * reads keyboard, mouse and controller, then lets mapControls combine keys, stick and buttons by
 * the player's bindings. actionDown asks about a single action from the same snapshots, and is the
 * way pause is seen, since pause has no control. The mouse state lasts between reads, because a
 * click is found by comparing two of them.
 */
#include "input.h"

#include "keyboard.h"
#include "mouse.h"

// A nonzero byte counts as down, and an index out of range is refused before the snapshot is
// touched.
int keyDown(const uint8_t* snapshot, int index)
{
    if (index < 0 || index >= KEY_TABLE_SIZE)
        return 0;
    return snapshot[index] ? 1 : 0;
}

// A click is reported at the release: the reads up, down, down, up, up give clicked 0, 0, 0, 1, 0.
void applyMouseRead(MouseState* mouse, int leftDown)
{
    if (leftDown) {
        // Only the change from up to down sets the press point. It stays while the button is held,
        // so dragging into a button does not count as pressing it.
        if (!mouse->wasDown) {
            mouse->pressX = mouse->x;
            mouse->pressY = mouse->y;
        }
        mouse->clicked = 0;
        mouse->wasDown = 1;
    } else {
        // Has to come before wasDown is cleared, which is what limits the click to one read.
        mouse->clicked = mouse->wasDown ? 1 : 0;
        mouse->wasDown = 0;
    }
}

static int direction(int axis)
{
    // The band's ends count as centred: -100 and 100 give 0, -101 gives -1 and 101 gives 1.
    return axis < -JOYSTICK_DEAD_BAND ? -1 : axis > JOYSTICK_DEAD_BAND ? 1 : 0;
}

void applyJoystickRead(JoystickState* joystick, const JoystickRead* read)
{
    joystick->x = direction(read->axisX);
    joystick->y = direction(read->axisY);
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i)
        joystick->buttons[i] = read->buttons[i] ? 1 : 0;
}

// The controls and what sets them: the keys, and the controller's buttons 0
// to 9 (even ones jump, odd ones fire, except Start, which pauses). The
// stick sets left, right and jump.
static int InputState::*const LEFT = &InputState::left;
static int InputState::*const RIGHT = &InputState::right;
static int InputState::*const JUMP = &InputState::jump;
static int InputState::*const FIRE = &InputState::fire;

// The control of each action; pause is no control of play.
static int InputState::*const actionControls[PLAYER_ACTION_COUNT] = {LEFT, RIGHT, JUMP, FIRE, nullptr};

// The controller as it always was, unless the player bound its buttons.
static int InputState::*const buttonBindings[JOYSTICK_BUTTONS] = {
    JUMP, FIRE, JUMP, FIRE, JUMP, FIRE, JUMP, nullptr, JUMP, FIRE,
};
// Start pauses through actionDown. On another row of the table above, the same press would also
// jump or fire.
static_assert(JOYSTICK_START == 7, "the Start button's row sets no control");

static bool keyOfActionDown(const uint8_t* snapshot, const PlayerSettings& bindings, int action)
{
    // An empty place holds NO_KEY (-1), which the range test drops before it can index the
    // snapshot.
    for (int key : bindings.keys[action])
        if (key >= 0 && key < GAME_KEY_COUNT && snapshot[key])
            return true;
    return false;
}

static bool buttonOfActionDown(const JoystickState* joystick, const PlayerSettings& bindings, int action)
{
    const int button = bindings.button[action];
    // NO_BUTTON and DEFAULT_BUTTONS are both negative, so they give false here; callers handle the
    // default set themselves.
    return button >= 0 && button < JOYSTICK_BUTTONS && joystick->buttons[button];
}

bool actionDown(const Input* input, PlayerAction action)
{
    if (keyOfActionDown(input->keys, input->bindings, action))
        return true;
    // In the default set only pause is answered here; its jump and fire buttons reach play through
    // mapControls.
    if (input->bindings.button[action] == DEFAULT_BUTTONS)
        return action == PLAYER_PAUSE && input->joystick.buttons[JOYSTICK_START];
    return buttonOfActionDown(&input->joystick, input->bindings, action);
}

// Only ever sets controls to 1, so the sources add up and the caller has to clear the controls
// first.
void mapControls(InputState* controls, const uint8_t* snapshot, const JoystickState* joystick,
                 const PlayerSettings& bindings)
{
    for (int action = 0; action < PLAYER_ACTION_COUNT; ++action) {
        // Pause has a null member pointer, which must not be used to reach a control.
        if (!actionControls[action])
            continue;
        if (keyOfActionDown(snapshot, bindings, action) || buttonOfActionDown(joystick, bindings, action))
            controls->*actionControls[action] = 1;
    }
    // The stick works whatever the bindings are; pushing it down sets nothing.
    if (joystick->x == -1)
        controls->left = 1;
    if (joystick->x == 1)
        controls->right = 1;
    if (joystick->y == -1)
        controls->jump = 1;
    // Buttons bound one by one replace the old set.
    if (bindings.button[PLAYER_JUMP] != DEFAULT_BUTTONS)
        return;
    // Jump's binding decides for the whole default set: while it is DEFAULT_BUTTONS, holding
    // buttons 0 and 1 sets jump and fire.
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i)
        if (joystick->buttons[i] && buttonBindings[i])
            controls->*buttonBindings[i] = 1;
}

bool clickedInside(const MouseState* mouse, int left, int top, int right, int bottom)
{
    // The edges are outside: with left 10 and right 20, x counts from 11 to 19.
    return left < mouse->x && mouse->x < right && top < mouse->y && mouse->y < bottom &&
           left < mouse->pressX && mouse->pressX < right && top < mouse->pressY && mouse->pressY < bottom;
}

int initInput(Input* input, int width, int height)
{
    *input = Input{};
    // Opened after the reset of the whole record, which would otherwise wipe the open device.
    if (openMouse(&input->devices.mouse) != 0)
        return -1;
    input->mouse.x = width / 2;
    input->mouse.y = height / 2;
    openJoysticks(&input->devices.joysticks);
    return 0;
}

int readMouse(MouseDevice* device, MouseState* mouse)
{
    MouseRead read{};
    if (readMouseDevice(device, &read) != 0)
        return -1;
    applyMouseRead(mouse, read.leftDown);
    return 0;
}

int readJoystick(JoystickDevice* device, JoystickState* joystick)
{
    *joystick = JoystickState{};
    JoystickRead read{};
    // A controller can be plugged in or pulled out at any time; the frames
    // without one give no controller input.
    if (readJoystickDevice(device, &read) != 0)
        return -1;
    joystick->present = 1;
    applyJoystickRead(joystick, &read);
    return 0;
}

int readInput(Input* input, GameWindow* window)
{
    // Cleared before the reads, so nothing is carried over from the last frame, and a failed read
    // leaves no control set.
    input->controls = InputState{};
    if (readGameKeys(&input->devices.keyboard, window, input->keys) != 0)
        return -1;
    if (readMouse(&input->devices.mouse, &input->mouse) != 0)
        return -1;
    // The result is not needed: without a controller the state is all zero and adds nothing to the
    // controls.
    readJoystick(&input->devices.joysticks, &input->joystick);
    mapControls(&input->controls, input->keys, &input->joystick, input->bindings);
    return 0;
}

void shutdownInput(Input* input)
{
    closeKeyboard(&input->devices.keyboard);
    closeJoysticks(&input->devices.joysticks);
    closeMouse(&input->devices.mouse);
}
