// Pausing: one press of P, Pause or the controller's Start changes the
// pause once, only in play; a paused game runs no play frame however long
// the controls are held; a lost focus pauses only a game that pauses on
// focus loss, which then ignores its keys but not the controller.
#include "stateFixture.h"

#include <algorithm>
#include <cstring>

namespace {

using PauseTest = ShellFixture;

Input pressing(GameKey key, bool startButton = false)
{
    Input input{};
    if (key != GAME_KEY_COUNT)
        input.keys[key] = 1;
    input.joystick.buttons[JOYSTICK_START] = startButton ? 1 : 0;
    return input;
}

TEST(StepPause, EachPressChangesThePauseOnceAndOnlyInPlay)
{
    struct Case {
        const char* what;
        Input input;
    } const presses[] = {
        {"P", pressing(KEY_P)}, {"Pause", pressing(KEY_PAUSE)}, {"Start", pressing(GAME_KEY_COUNT, true)}};
    for (const Case& c : presses) {
        PauseState pause;
        const Input none{};
        EXPECT_TRUE(stepPause(&pause, &c.input, true)) << c.what;
        EXPECT_TRUE(pause.paused) << c.what;
        EXPECT_FALSE(stepPause(&pause, &c.input, true)) << c.what << " held";
        EXPECT_TRUE(pause.paused) << c.what;
        stepPause(&pause, &none, true);
        EXPECT_TRUE(stepPause(&pause, &c.input, true)) << c.what << " again";
        EXPECT_FALSE(pause.paused) << c.what;
        stepPause(&pause, &none, true);
        EXPECT_FALSE(stepPause(&pause, &c.input, false)) << c.what << " outside play";
        EXPECT_FALSE(pause.paused) << c.what;
    }
    // The Start button no longer fires.
    InputState controls{};
    const Input start = pressing(GAME_KEY_COUNT, true);
    mapControls(&controls, start.keys, &start.joystick);
    EXPECT_EQ(controls.fire, 0);
}

TEST_F(PauseTest, APausedGameRunsNoPlayFrameFor100Frames)
{
    ASSERT_EQ(step(), FRAME_GO_ON);
    controls.right = 1;
    for (int i = 0; i < 10; ++i)
        step();
    shell->pause.paused = true;
    const Player before = player;
    const int64_t framesBefore = machine.levelRun.frames;
    const int cameraBefore = levelMap.cameraX;
    const EnemyList enemiesBefore = play.enemyList;
    for (int i = 0; i < 100; ++i) {
        controls = InputState{1, 0, 1, 1};
        step();
    }
    EXPECT_EQ(player.worldX, before.worldX);
    EXPECT_EQ(player.y, before.y);
    EXPECT_EQ(player.vy, before.vy);
    EXPECT_EQ(levelMap.cameraX, cameraBefore);
    EXPECT_EQ(machine.levelRun.frames, framesBefore);
    EXPECT_EQ(machine.levelRun.controls.size(), static_cast<size_t>(framesBefore));
    EXPECT_EQ(std::memcmp(&play.enemyList, &enemiesBefore, sizeof enemiesBefore), 0);
    shell->pause.paused = false;
    step();
    EXPECT_EQ(player.worldX, before.worldX + PLAYER_RUN_SPEED);
}

TEST(NoteFocus, ALostFocusPausesOnlyWhenAskedAndThenKeysAreIgnored)
{
    struct Case {
        bool pauseOnFocusLoss, inPlay, pausedAfter, keysAfter;
    } const cases[] = {
        {false, true, false, true}, {true, true, true, false}, {true, false, false, false}};
    for (const Case& c : cases) {
        PauseState pause;
        pause.pauseOnFocusLoss = c.pauseOnFocusLoss;
        noteFocus(&pause, false, c.inPlay);
        EXPECT_EQ(pause.paused, c.pausedAfter);
        EXPECT_EQ(keysAllowed(&pause), c.keysAfter);
        noteFocus(&pause, true, c.inPlay);
        EXPECT_TRUE(keysAllowed(&pause));
        EXPECT_EQ(pause.paused, c.pausedAfter); // the player ends the pause
    }
    Input input{};
    input.keys[KEY_UP] = 1;
    input.joystick.x = 1;
    mapControls(&input.controls, input.keys, &input.joystick);
    const Input ignored = ignoredKeys(input);
    EXPECT_EQ(ignored.keys[KEY_UP], 0);
    EXPECT_EQ(ignored.controls.jump, 0);
    EXPECT_EQ(ignored.controls.right, 1);
}

} // namespace

namespace {

// Ground with a pit at columns 12 to 14, right of the player's start.
std::string pitLevelText()
{
    std::string text;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 181; ++column)
            text += column == 180 ? '\n' : row >= 13 && (column < 12 || column > 14) ? '3' : '0';
    return text + "Pit level#0*";
}

using NoHarmTest = ShellFixture;

// Running right into the pit costs a life, unless no harm is on: then the
// player stands again where it last stood, with its lives.
TEST_F(NoHarmTest, APitCostsNoLifeAndThePlayerStandsAgain)
{
    for (bool noHarm : {false, true}) {
        SetUp();
        levelText = pitLevelText();
        machine.noHarm = noHarm;
        ASSERT_EQ(step(), FRAME_GO_ON);
        controls = InputState{0, 0, 1, 0};
        int lowestLives = player.lives;
        bool putBack = false; // moved left while only right is held
        for (int i = 0; i < 150; ++i) {
            const int x = player.worldX;
            step();
            lowestLives = std::min(lowestLives, player.lives);
            putBack = putBack || player.worldX < x;
        }
        if (noHarm) {
            EXPECT_EQ(lowestLives, PLAYER_NEW_GAME_LIVES);
            EXPECT_TRUE(putBack);
            EXPECT_TRUE(player.alive);
        } else {
            EXPECT_LT(lowestLives, PLAYER_NEW_GAME_LIVES);
        }
    }
}

// A life lost with no harm on is given back, and the player stands again
// at the safe ground, still, invincible for a while; with no safe ground
// known, at the level's start.
TEST_F(NoHarmTest, UndoingHarmPutsThePlayerBackStillOnItsSafeGround)
{
    ASSERT_EQ(step(), FRAME_GO_ON);
    const SafeGround ground{true, 700, 250, 300, 450};
    for (bool known : {true, false}) {
        player.form = FORM_BIG;
        player.lives = 3;
        player.alive = false;
        player.inPlay = false;
        player.airborne = true;
        player.vx = 5;
        player.vy = 12;
        player.y = 470;
        SafeGround safe = ground;
        safe.known = known;
        undoHarm(&play, &safe, 4);
        EXPECT_EQ(player.lives, 4);
        EXPECT_TRUE(player.alive);
        EXPECT_TRUE(player.inPlay);
        EXPECT_EQ(player.invincibleTimer, PLAYER_INVINCIBLE_FRAMES);
        EXPECT_EQ(player.frame, 12);
        if (known) {
            EXPECT_EQ(player.worldX, 700);
            EXPECT_EQ(player.screenX, 250);
            EXPECT_EQ(player.y, 300);
            EXPECT_EQ(levelMap.cameraX, 450);
            EXPECT_EQ(player.vx, 0);
            EXPECT_EQ(player.vy, 0);
            EXPECT_FALSE(player.airborne);
        } else {
            EXPECT_EQ(levelMap.cameraX, 0);
            EXPECT_EQ(player.y, levelMap.startFloorY - player.frameHeight[12] + 1);
        }
    }
    // No life lost: nothing is undone.
    player.lives = 4;
    player.y = 470;
    undoHarm(&play, &ground, 4);
    EXPECT_EQ(player.y, 470);
}

} // namespace
