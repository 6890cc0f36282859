// The input step's parts: the key and controller mapping, the mouse's click
// and press point, clickedInside, and a controller read through SDL.
#include "input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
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
    uint8_t snapshot[KEY_SNAPSHOT_SIZE] = {};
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

TEST(KeyTable, IndexesOutsideTheTableAreUp)
{
    uint8_t snapshot[KEY_SNAPSHOT_SIZE];
    std::memset(snapshot, 1, sizeof snapshot);
    EXPECT_EQ(keyDown(snapshot, -1), 0);
    EXPECT_EQ(keyDown(snapshot, 22), 0);
    EXPECT_EQ(keyDown(snapshot, 21), 1);
}

TEST(KeyTable, EachIndexNamesItsKey)
{
    const int expected[KEY_TABLE_SIZE] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_A, KEY_D, KEY_W, KEY_S,
                                          KEY_SPACE, KEY_LCONTROL, KEY_LSHIFT, KEY_TAB, KEY_Z, KEY_X, KEY_C, KEY_V,
                                          KEY_F, KEY_G, KEY_H, KEY_J, KEY_K, KEY_L};
    for (int index = 0; index < KEY_TABLE_SIZE; ++index) {
        uint8_t snapshot[KEY_SNAPSHOT_SIZE] = {};
        snapshot[expected[index]] = 1;
        for (int other = 0; other < KEY_TABLE_SIZE; ++other)
            EXPECT_EQ(keyDown(snapshot, other), other == index ? 1 : 0) << "key " << index << ", index " << other;
    }
}

// One frame's mouse read: movement and button.
struct MouseFrame {
    int dx, dy, leftDown;
};

MouseState runMouse(const std::vector<MouseFrame>& frames, std::vector<int>* clicks)
{
    MouseState mouse{};
    for (const MouseFrame& frame : frames) {
        applyMouseRead(&mouse, frame.dx, frame.dy, 0, frame.leftDown, 640, 480);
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

TEST(Mouse, ThePressPointIsTakenWhenTheButtonGoesDown)
{
    std::vector<int> clicks;
    MouseState mouse = runMouse({{100, 50, 0}, {5, 5, 1}, {200, 100, 1}, {0, 0, 0}}, &clicks);
    EXPECT_EQ(mouse.pressX, 105);
    EXPECT_EQ(mouse.pressY, 55);
    EXPECT_EQ(mouse.x, 305);
    EXPECT_EQ(mouse.y, 155);
}

TEST(Mouse, MovementIsClampedToThePicture)
{
    std::vector<int> clicks;
    MouseState mouse = runMouse({{-50, -50, 0}}, &clicks);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 0);
    mouse = runMouse({{5000, 5000, 0}}, &clicks);
    EXPECT_EQ(mouse.x, 639);
    EXPECT_EQ(mouse.y, 479);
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
    mouseState = MouseState{};
    mouseState.pressX = c.pressX;
    mouseState.pressY = c.pressY;
    mouseState.x = c.x;
    mouseState.y = c.y;
    EXPECT_EQ(clickedInside(249, 116, 401, 151), c.inside);
}

INSTANTIATE_TEST_SUITE_P(StartButton, ClickedInside, testing::Values(
    ClickCase{"bothInside", 250, 130, 250, 130, true},
    ClickCase{"bothInsideFarApart", 250, 117, 400, 150, true},
    ClickCase{"onLeftBorder", 249, 130, 249, 130, false},
    ClickCase{"onRightBorder", 401, 130, 401, 130, false},
    ClickCase{"onTopBorder", 300, 116, 300, 116, false},
    ClickCase{"onBottomBorder", 300, 151, 300, 151, false},
    ClickCase{"pressedInsideReleasedOutside", 300, 130, 300, 200, false},
    ClickCase{"pressedOutsideReleasedInside", 300, 200, 300, 130, false}),
    [](const auto& info) { return info.param.name; });

// A controller read through SDL: a virtual joystick stands in for the
// device, so the scaling, the dead band and the button mapping run as in play.
class VirtualController : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 12, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        device = SDL_JoystickOpen(index);
        ASSERT_NE(device, nullptr);
        ASSERT_EQ(initInput(nullptr, 640, 480), 0);
    }
    void TearDown() override
    {
        shutdownInput();
        if (device)
            SDL_JoystickClose(device);
        SDL_JoystickDetachVirtual(0);
        SDL_Quit();
    }
    JoystickState read()
    {
        JoystickState joystick{};
        EXPECT_EQ(readJoystick(&joystick), 0);
        return joystick;
    }
    SDL_Joystick* device = nullptr;
};

TEST_F(VirtualController, AxesAreScaledAndHaveADeadBand)
{
    EXPECT_EQ(scaleJoystickAxis(-32768), -1000);
    EXPECT_EQ(scaleJoystickAxis(32767), 1000);
    EXPECT_EQ(scaleJoystickAxis(0), 0);

    // -3310 is -101 on the game's scale, -3277 is -100.
    SDL_JoystickSetVirtualAxis(device, 1, -3310);
    JoystickState joystick = read();
    EXPECT_EQ(joystick.present, 1);
    EXPECT_EQ(joystick.y, -1);
    SDL_JoystickSetVirtualAxis(device, 1, -3277);
    EXPECT_EQ(read().y, 0);
    SDL_JoystickSetVirtualAxis(device, 0, 32767);
    EXPECT_EQ(read().x, 1);
}

TEST_F(VirtualController, TenButtonsAreRead)
{
    SDL_JoystickSetVirtualButton(device, 3, 1);
    SDL_JoystickSetVirtualButton(device, 10, 1);
    JoystickState joystick = read();
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i)
        EXPECT_EQ(joystick.buttons[i], i == 3 ? 1 : 0) << "button " << i;
    InputState controls{};
    uint8_t noKeys[KEY_SNAPSHOT_SIZE] = {};
    mapControls(&controls, noKeys, &joystick);
    EXPECT_EQ(controls.fire, 1);
    EXPECT_EQ(controls.jump, 0);
}

TEST(NoController, ReadsNothingAndInputStillStarts)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    ASSERT_EQ(initInput(nullptr, 640, 480), 0);
    JoystickState joystick{};
    joystick.x = 1;
    EXPECT_EQ(readJoystick(&joystick), -1);
    EXPECT_EQ(joystick.present, 0);
    EXPECT_EQ(joystick.x, 0);
    shutdownInput();
    SDL_Quit();
}

} // namespace
