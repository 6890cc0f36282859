// The input step's parts: the key and controller mapping, the mouse's click
// and press point, clickedInside, and controllers read through SDL.
#include "input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

struct ControlCase {
    std::string name;
    std::vector<int> keys;   // key codes held down
    int axisX, axisY;        // controller axes on the game's scale
    std::vector<int> buttons; // controller buttons held down
    InputState expected;
};

std::ostream& operator<<(std::ostream& out, const ControlCase& c) { return out << c.name; }

class ControlMapping : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlMapping, GivesTheControls)
{
    const ControlCase& c = GetParam();
    uint8_t snapshot[GAME_KEY_COUNT] = {};
    for (int key : c.keys)
        snapshot[key] = 1;
    JoystickRead read{};
    read.axisX = c.axisX;
    read.axisY = c.axisY;
    for (int button : c.buttons)
        if (button < JOYSTICK_BUTTONS)
            read.buttons[button] = 1;
    JoystickState joystick{};
    joystick.present = 1;
    applyJoystickRead(&joystick, &read);

    InputState controls{};
    mapControls(&controls, snapshot, &joystick);
    EXPECT_EQ(controls.jump, c.expected.jump);
    EXPECT_EQ(controls.left, c.expected.left);
    EXPECT_EQ(controls.right, c.expected.right);
    EXPECT_EQ(controls.fire, c.expected.fire);
}

// expected: {jump, left, right, fire}
INSTANTIATE_TEST_SUITE_P(Keys, ControlMapping, testing::Values(
    ControlCase{"nothing", {}, 0, 0, {}, {0, 0, 0, 0}},
    ControlCase{"up", {KEY_UP}, 0, 0, {}, {1, 0, 0, 0}},
    ControlCase{"f", {KEY_F}, 0, 0, {}, {1, 0, 0, 0}},
    ControlCase{"left", {KEY_LEFT}, 0, 0, {}, {0, 1, 0, 0}},
    ControlCase{"j", {KEY_J}, 0, 0, {}, {0, 1, 0, 0}},
    ControlCase{"right", {KEY_RIGHT}, 0, 0, {}, {0, 0, 1, 0}},
    ControlCase{"k", {KEY_K}, 0, 0, {}, {0, 0, 1, 0}},
    ControlCase{"space", {KEY_SPACE}, 0, 0, {}, {0, 0, 0, 1}},
    ControlCase{"d", {KEY_D}, 0, 0, {}, {0, 0, 0, 1}},
    ControlCase{"leftAndRightBoth", {KEY_LEFT, KEY_RIGHT}, 0, 0, {}, {0, 1, 1, 0}},
    ControlCase{"otherTableKeys",
                {KEY_DOWN, KEY_A, KEY_W, KEY_S, KEY_LCONTROL, KEY_LSHIFT, KEY_TAB, KEY_Z, KEY_X, KEY_C,
                 KEY_V, KEY_G, KEY_H, KEY_L},
                0, 0, {}, {0, 0, 0, 0}},
    ControlCase{"escape", {KEY_ESCAPE}, 0, 0, {}, {0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Controller, ControlMapping, testing::Values(
    ControlCase{"up101", {}, 0, -101, {}, {1, 0, 0, 0}},
    ControlCase{"up100", {}, 0, -100, {}, {0, 0, 0, 0}},
    ControlCase{"down1000", {}, 0, 1000, {}, {0, 0, 0, 0}},
    ControlCase{"left101", {}, -101, 0, {}, {0, 1, 0, 0}},
    ControlCase{"right100", {}, 100, 0, {}, {0, 0, 0, 0}},
    ControlCase{"right101", {}, 101, 0, {}, {0, 0, 1, 0}},
    ControlCase{"evenButtons", {}, 0, 0, {0, 2, 4, 6, 8}, {1, 0, 0, 0}},
    ControlCase{"button8", {}, 0, 0, {8}, {1, 0, 0, 0}},
    ControlCase{"oddButtons", {}, 0, 0, {1, 3, 5, 7, 9}, {0, 0, 0, 1}},
    ControlCase{"button9", {}, 0, 0, {9}, {0, 0, 0, 1}},
    ControlCase{"button10", {}, 0, 0, {10}, {0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

// Buttons bound one by one: each of 0 to 9 may be bound, and the old set
// (even buttons jump, odd ones fire) no longer applies.
TEST(ReboundButtons, EachButtonFromTheFirstToTheLastIsItsActionOnly)
{
    PlayerSettings bindings = defaultSettings();
    bindings.button[PLAYER_JUMP] = 0;
    bindings.button[PLAYER_FIRE] = 9;
    bindings.button[PLAYER_LEFT] = 3;
    bindings.button[PLAYER_RIGHT] = NO_BUTTON;
    bindings.button[PLAYER_PAUSE] = 1;
    const uint8_t noKeys[GAME_KEY_COUNT] = {};
    const struct {
        int button;
        InputState expected; // {jump, left, right, fire}
        bool pause;
    } cases[] = {
        {0, {1, 0, 0, 0}, false}, {9, {0, 0, 0, 1}, false}, {3, {0, 1, 0, 0}, false},
        {1, {0, 0, 0, 0}, true},  {2, {0, 0, 0, 0}, false}, {8, {0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        Input input{};
        input.bindings = bindings;
        input.joystick.present = 1;
        input.joystick.buttons[c.button] = 1;
        InputState controls{};
        mapControls(&controls, noKeys, &input.joystick, bindings);
        EXPECT_EQ(controls.jump, c.expected.jump);
        EXPECT_EQ(controls.left, c.expected.left);
        EXPECT_EQ(controls.right, c.expected.right);
        EXPECT_EQ(controls.fire, c.expected.fire);
        EXPECT_EQ(actionDown(&input, PLAYER_JUMP), c.expected.jump == 1);
        EXPECT_EQ(actionDown(&input, PLAYER_PAUSE), c.pause);
    }
}

TEST(KeyTable, IndexesOutsideTheTableAreUp)
{
    uint8_t snapshot[GAME_KEY_COUNT];
    std::memset(snapshot, 1, sizeof snapshot); // Escape, after the table, is down too
    EXPECT_EQ(keyDown(snapshot, -1), 0);
    EXPECT_EQ(keyDown(snapshot, 22), 0);
    EXPECT_EQ(keyDown(snapshot, 21), 1);
    EXPECT_EQ(keyDown(snapshot, 0), 1); // the first key of the table
}

// One frame: where the pointer is (mouse-move messages put it there) and
// whether the left button is down.
struct MouseFrame {
    int x, y, leftDown;
};

MouseState runMouse(const std::vector<MouseFrame>& frames, std::vector<int>* clicks)
{
    MouseState mouse{};
    for (const MouseFrame& frame : frames) {
        mouse.x = frame.x;
        mouse.y = frame.y;
        applyMouseRead(&mouse, frame.leftDown);
        clicks->push_back(mouse.clicked);
    }
    return mouse;
}

TEST(Mouse, AClickIsReportedOnceInTheFrameOfTheRelease)
{
    std::vector<int> clicks;
    runMouse({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, &clicks);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(Mouse, ThePressPointIsWhereTheButtonWentDown)
{
    std::vector<int> clicks;
    MouseState mouse = runMouse({{100, 50, 0}, {105, 55, 1}, {305, 155, 1}, {310, 160, 0}}, &clicks);
    EXPECT_EQ(mouse.pressX, 105);
    EXPECT_EQ(mouse.pressY, 55);
    EXPECT_EQ(mouse.x, 310);
    EXPECT_EQ(mouse.y, 160);
}

struct ClickCase {
    std::string name;
    int pressX, pressY, x, y;
    bool inside;
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.name; }

class ClickedInside : public testing::TestWithParam<ClickCase> {};

// The rectangle of the begin screen's start button: 249, 116, 401, 151.
TEST_P(ClickedInside, NeedsPressAndReleaseStrictlyInside)
{
    const ClickCase& c = GetParam();
    MouseState mouse{};
    mouse.pressX = c.pressX;
    mouse.pressY = c.pressY;
    mouse.x = c.x;
    mouse.y = c.y;
    EXPECT_EQ(clickedInside(&mouse, 249, 116, 401, 151), c.inside);
}

INSTANTIATE_TEST_SUITE_P(StartButton, ClickedInside, testing::Values(
    ClickCase{"bothInside", 250, 130, 250, 130, true},
    ClickCase{"bothInsideFarApart", 250, 117, 400, 150, true},
    ClickCase{"onLeftBorder", 249, 130, 249, 130, false},
    ClickCase{"onRightBorder", 401, 130, 401, 130, false},
    ClickCase{"onTopBorder", 300, 116, 300, 116, false},
    ClickCase{"onBottomBorder", 300, 151, 300, 151, false},
    ClickCase{"pressedInsideReleasedOutside", 300, 130, 300, 200, false},
    ClickCase{"pressedOutsideReleasedInside", 300, 200, 300, 130, false},
    // One point strictly inside is not enough: the other on any border fails.
    ClickCase{"releasedOnLeftBorder", 300, 130, 249, 130, false},
    ClickCase{"releasedOnRightBorder", 300, 130, 401, 130, false},
    ClickCase{"releasedOnTopBorder", 300, 130, 300, 116, false},
    ClickCase{"releasedOnBottomBorder", 300, 130, 300, 151, false},
    ClickCase{"pressedOnLeftBorder", 249, 130, 300, 130, false},
    ClickCase{"pressedOnRightBorder", 401, 130, 300, 130, false},
    ClickCase{"pressedOnTopBorder", 300, 116, 300, 130, false},
    ClickCase{"pressedOnBottomBorder", 300, 151, 300, 130, false}),
    [](const auto& info) { return info.param.name; });

// Controllers read through SDL's game controller API: a virtual pad stands
// in for the device, so the scaling, the dead band, the button order and
// plugging in and out run as in play.
class VirtualController : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(initInput(&input, 640, 480), 0);
    }
    void TearDown() override
    {
        unplug();
        shutdownInput(&input);
        SDL_Quit();
    }
    // Plugs in a pad with every axis and button of a common controller.
    void plugIn()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        device = SDL_JoystickOpen(index);
        ASSERT_NE(device, nullptr);
        deviceId = SDL_JoystickInstanceID(device);
    }
    void unplug()
    {
        if (!device)
            return;
        SDL_JoystickClose(device);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == deviceId)
                SDL_JoystickDetachVirtual(index);
        device = nullptr;
    }
    void setAxis(SDL_GameControllerAxis axis, int value) { SDL_JoystickSetVirtualAxis(device, axis, Sint16(value)); }
    void setButton(SDL_GameControllerButton button, int down) { SDL_JoystickSetVirtualButton(device, button, Uint8(down)); }
    // One frame's input step; the controls it gives.
    InputState frame()
    {
        EXPECT_EQ(readInput(&input, nullptr), 0);
        return input.controls;
    }
    Input input;
    SDL_Joystick* device = nullptr;
    SDL_JoystickID deviceId = -1;
};

TEST_F(VirtualController, AxesAreScaledAndHaveADeadBand)
{
    EXPECT_EQ(scaleJoystickAxis(-32768), -1000);
    EXPECT_EQ(scaleJoystickAxis(32767), 1000);
    EXPECT_EQ(scaleJoystickAxis(0), 0);

    plugIn();
    // -3310 is -101 on the game's scale, -3277 is -100.
    setAxis(SDL_CONTROLLER_AXIS_LEFTY, -3310);
    JoystickState joystick{};
    EXPECT_EQ(readJoystick(&input.devices.joysticks, &joystick), 0);
    EXPECT_EQ(joystick.present, 1);
    EXPECT_EQ(joystick.y, -1);
    setAxis(SDL_CONTROLLER_AXIS_LEFTY, -3277);
    EXPECT_EQ(readJoystick(&input.devices.joysticks, &joystick), 0);
    EXPECT_EQ(joystick.y, 0);
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_EQ(readJoystick(&input.devices.joysticks, &joystick), 0);
    EXPECT_EQ(joystick.x, 1);
    setAxis(SDL_CONTROLLER_AXIS_RIGHTX, -32768); // the right stick steers nothing
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(readJoystick(&input.devices.joysticks, &joystick), 0);
    EXPECT_EQ(joystick.x, 0);
}

// The game's buttons 0 to 9 are the pad's A, B, X, Y, shoulders, Back,
// Start and sticks: even ones jump, odd ones fire except Start, which
// pauses; the others do nothing.
TEST_F(VirtualController, ButtonsJumpOrFireInTheirOrder)
{
    struct Case {
        SDL_GameControllerButton button;
        int jump, fire;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 1, 0},          {SDL_CONTROLLER_BUTTON_B, 0, 1},
        {SDL_CONTROLLER_BUTTON_X, 1, 0},          {SDL_CONTROLLER_BUTTON_Y, 0, 1},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, 0}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, 1},
        {SDL_CONTROLLER_BUTTON_BACK, 1, 0},       {SDL_CONTROLLER_BUTTON_START, 0, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 1, 0},  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0, 1},
        {SDL_CONTROLLER_BUTTON_GUIDE, 0, 0},      {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0},
    };
    plugIn();
    for (const Case& c : cases) {
        setButton(c.button, 1);
        InputState controls = frame();
        EXPECT_EQ(controls.jump, c.jump) << SDL_GameControllerGetStringForButton(c.button);
        EXPECT_EQ(controls.fire, c.fire) << SDL_GameControllerGetStringForButton(c.button);
        setButton(c.button, 0);
    }
}

// Play goes on while pads come and go: one plugged in after start-up steers
// at once; pulled out, its controls stop; plugged in again, it steers again.
TEST_F(VirtualController, PadsPluggedInDuringPlaySteer)
{
    EXPECT_EQ(frame().right, 0);
    plugIn();
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_EQ(frame().right, 1);
    EXPECT_EQ(input.joystick.present, 1);

    unplug();
    InputState controls = frame();
    EXPECT_EQ(controls.right, 0);
    EXPECT_EQ(input.joystick.present, 0);

    plugIn();
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    setButton(SDL_CONTROLLER_BUTTON_A, 1);
    controls = frame();
    EXPECT_EQ(controls.left, 1);
    EXPECT_EQ(controls.jump, 1);
}

// SDL opens these files with blocking calls; named pipes in them must not
// hang start-up. The input step starts in a child, which has five seconds.
TEST(ControllerFiles, NamedPipesAreDroppedBeforeSdlOpensThem)
{
    const std::string fifo = "/tmp/brinkoControllerPipe" + std::to_string(getpid());
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_GAMECONTROLLERCONFIG_FILE", fifo.c_str(), 1);
        setenv("SDL_JOYSTICK_DEVICE", (fifo + ":/dev/null").c_str(), 1);
        if (SDL_Init(SDL_INIT_EVENTS) != 0 || initInput(new Input{}, 640, 480) != 0)
            _exit(2);
        const char* devices = std::getenv("SDL_JOYSTICK_DEVICE");
        bool dropped = !std::getenv("SDL_GAMECONTROLLERCONFIG_FILE") && devices && std::string(devices) == "/dev/null";
        _exit(dropped ? 0 : 3);
    }
    int status = -1;
    for (int i = 0; i < 500 && waitpid(child, &status, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "start-up hangs on a named pipe";
    } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    unlink(fifo.c_str());
}

TEST(NoController, ReadsNothingAndInputStillStarts)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    Input input;
    input.mouse.clicked = 1;
    ASSERT_EQ(initInput(&input, 640, 480), 0);
    EXPECT_EQ(input.mouse.x, 320); // the pointer starts in the middle
    EXPECT_EQ(input.mouse.y, 240);
    EXPECT_EQ(input.mouse.clicked, 0);
    JoystickState joystick{};
    joystick.x = 1;
    EXPECT_EQ(readJoystick(&input.devices.joysticks, &joystick), -1);
    EXPECT_EQ(joystick.present, 0);
    EXPECT_EQ(joystick.x, 0);
    shutdownInput(&input);
    SDL_Quit();
}

} // namespace
