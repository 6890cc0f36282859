// The state machine driven frame by frame: its transitions, the sliding
// screens' timing and the controls applied to the player.
#include "stateFixture.h"

#include <vector>

namespace {

using StateMachineTest = ShellFixture;

TEST_F(StateMachineTest, StartUpGoesStraightIntoPlay)
{
    EXPECT_EQ(machine.gameState, STATE_PLAYING);
    EXPECT_EQ(machine.levelPhase, LEVEL_PENDING);
    EXPECT_TRUE(levelIsPending(&machine)); // asked for, not yet started
    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, STATE_PLAYING);
    EXPECT_EQ(machine.levelPhase, LEVEL_RUNNING);
    EXPECT_EQ(machine.lastLevelResult, RESULT_CONTINUE);
    EXPECT_EQ(levelMap.caption, "Test level");
    EXPECT_EQ(levelMap.cells[14][0], 202);
}

TEST_F(StateMachineTest, AMissingLevelLeadsThroughTheGetLevelsPanelToTheBeginScreen)
{
    levelRead = LEVEL_NOT_READ;
    EXPECT_EQ(step(), FRAME_END);
    EXPECT_EQ(machine.gameState, STATE_NO_LEVEL);
    EXPECT_EQ(screens.getLevelsPanel.visible, 0);

    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(screens.getLevelsPanel.visible, 1);
    EXPECT_EQ(machine.gameState, STATE_NO_LEVEL);

    ShellAction action = clickAt(300, 280);
    EXPECT_EQ(action.kind, ACTION_RESTART);
    EXPECT_STREQ(action.page, PAGE_SCENE_LIST);
    machine.gameState = STATE_RESTART; // as the frame carries it out
    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, STATE_BEGIN);
}

TEST_F(StateMachineTest, AnUnknownFormatShowsTheNewVersionPanelWhoseButtonEndsTheGame)
{
    levelText = "Xthis is not a level";
    EXPECT_EQ(step(), FRAME_END);
    EXPECT_EQ(machine.gameState, STATE_NEW_VERSION);
    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(screens.newVersionPanel.visible, 1);
    ShellAction action = clickAt(300, 280);
    EXPECT_EQ(action.kind, ACTION_QUIT);
    EXPECT_STREQ(action.page, PAGE_DOWNLOAD);
}

TEST_F(StateMachineTest, TheStartButtonLoadsTheLevelInTheSameFrame)
{
    machine.gameState = STATE_BEGIN;
    ASSERT_EQ(carryOutAction(shell.get(), clickAt(300, 130)), FRAME_GO_ON);
    EXPECT_EQ(machine.levelPhase, LEVEL_PENDING);
    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, STATE_PLAYING);
    EXPECT_EQ(machine.levelPhase, LEVEL_RUNNING);
}

struct EndingCase {
    std::string name;
    int lives;
    bool reached;
    int screenState;
    int counterDuringScreen;
};

std::ostream& operator<<(std::ostream& out, const EndingCase& c) { return out << c.name; }

class Endings : public ShellFixture, public testing::WithParamInterface<EndingCase> {};

// The screen rises 5 pixels a frame from y 480 and arrives at 160 in frame
// 64, is held while its counter runs to 31, and the 95th frame returns to
// the begin screen.
TEST_P(Endings, SlideTheirScreenFor95FramesThenShowTheBeginScreen)
{
    const EndingCase& c = GetParam();
    ASSERT_EQ(step(), FRAME_GO_ON); // loads the level
    player.lives = c.lives;
    goal.reached = c.reached;
    machine.levelCounter = 0;
    ASSERT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, c.screenState);
    EXPECT_EQ(machine.levelCounter, c.counterDuringScreen);

    const SlidingScreen& screen = c.screenState == STATE_GAME_OVER ? screens.endScreen : screens.passScreen;
    std::vector<int> ys;
    int frames = 0;
    while (machine.gameState == c.screenState && frames < 200) {
        step();
        ys.push_back(screen.y);
        ++frames;
    }
    EXPECT_EQ(frames, 95);
    EXPECT_EQ(ys[0], 475);
    EXPECT_EQ(ys[62], 165);
    EXPECT_EQ(ys[63], 160);
    EXPECT_EQ(ys[93], 160);
    EXPECT_EQ(machine.gameState, STATE_BEGIN);
    EXPECT_EQ(machine.levelCounter, 0);
    // Reset for its next showing.
    EXPECT_EQ(screen.y, 480);
    EXPECT_EQ(screen.arrived, 0);
    EXPECT_EQ(screen.done, 0);
    EXPECT_EQ(screen.holdFrames, 0);

    // The next start clears the goal after a pass; a game over in the frame
    // that reached the goal leaves it set.
    ASSERT_EQ(startLevel(&machine, LEVEL_LOADED, levelText), 0);
    EXPECT_EQ(goal.reached, c.screenState == STATE_GAME_OVER && c.reached);
}

INSTANTIATE_TEST_SUITE_P(Results, Endings, testing::Values(
    EndingCase{"gameOver", 0, false, STATE_GAME_OVER, 0},
    EndingCase{"gameOverBeatsTheGoal", 0, true, STATE_GAME_OVER, 0},
    EndingCase{"levelPassed", 3, true, STATE_LEVEL_PASSED, 1}),
    [](const auto& info) { return info.param.name; });

struct FullResetCase {
    int levelsBeforeFullReset;
    bool keepsForm;
};

class PassedLevel : public ShellFixture, public testing::WithParamInterface<FullResetCase> {};

// levelCounter is 1 when it is compared: 0 or 1 resets the player in full
// after every passed level, 2 keeps what the reset for the next level keeps.
// The player enters the next level so reset when it starts.
TEST_P(PassedLevel, KeepsThePlayersFormOnlyBelowTheFullResetCount)
{
    shell->options.levelsBeforeFullReset = GetParam().levelsBeforeFullReset;
    ASSERT_EQ(step(), FRAME_GO_ON);
    player.form = FORM_BIG;
    player.lives = 3;
    player.shotAllowance = 2;
    goal.reached = true;
    step();
    ASSERT_EQ(machine.gameState, STATE_LEVEL_PASSED);
    ASSERT_EQ(startLevel(&machine, LEVEL_LOADED, levelText), 0);
    if (GetParam().keepsForm) {
        EXPECT_EQ(player.form, FORM_BIG);
        EXPECT_EQ(player.lives, 3);
        EXPECT_EQ(player.shotAllowance, 2);
        EXPECT_EQ(player.frame, 12);
    } else {
        EXPECT_EQ(player.form, FORM_SMALL);
        EXPECT_EQ(player.lives, 5);
        EXPECT_EQ(player.shotAllowance, 0);
    }
    EXPECT_EQ(levelMap.cameraX, 0);
    EXPECT_TRUE(player.alive);
}

INSTANTIATE_TEST_SUITE_P(LevelsBeforeFullReset, PassedLevel, testing::Values(
    FullResetCase{-1, false}, FullResetCase{0, false}, FullResetCase{1, false}, FullResetCase{2, true},
    FullResetCase{5, true}));

TEST_F(StateMachineTest, GameOverAndRestartResetThePlayerForANewGame)
{
    ASSERT_EQ(step(), FRAME_GO_ON);
    player.lives = 0;
    player.form = FORM_BIG;
    step();
    ASSERT_EQ(machine.gameState, STATE_GAME_OVER);
    ASSERT_EQ(startLevel(&machine, LEVEL_LOADED, levelText), 0);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.form, FORM_SMALL);

    // A level that cannot be started leads to a restart; the reset waits for
    // the next level that starts.
    player.lives = 2;
    player.form = FORM_BIG;
    machine.gameState = STATE_RESTART;
    EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, STATE_BEGIN);
    EXPECT_EQ(startLevel(&machine, LEVEL_UNKNOWN_FORMAT, ""), -1);
    EXPECT_EQ(machine.gameState, STATE_NEW_VERSION);
    EXPECT_EQ(startLevel(&machine, LEVEL_NOT_READ, ""), -1);
    EXPECT_EQ(machine.gameState, STATE_NO_LEVEL);
    EXPECT_EQ(player.lives, 2);
    ASSERT_EQ(startLevel(&machine, LEVEL_LOADED, levelText), 0);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.form, FORM_SMALL);
    // Only once: the level after it is entered as it stands.
    player.lives = 2;
    ASSERT_EQ(startLevel(&machine, LEVEL_LOADED, levelText), 0);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(StateMachineTest, TheControlsMoveThePlayerAndFireThrowsAShot)
{
    ASSERT_EQ(step(), FRAME_GO_ON);
    for (int frame = 0; frame < 5; ++frame)
        step(); // lands on the floor
    ASSERT_FALSE(player.airborne);
    int startX = player.worldX;
    player.shotAllowance = 1;
    controls = InputState{};
    controls.right = 1;
    controls.fire = 1;
    step();
    EXPECT_EQ(player.worldX, startX + 5);
    EXPECT_TRUE(shotTable.shots[0].active);
}

// A level without ground: the player falls out of it again and again. The
// fifth death ends the game in frame 226 (the screens GUI test relies on
// that count), the end screen runs and the begin screen follows.
TEST_F(StateMachineTest, LosingTheLastLifeShowsTheEndScreenThenTheBeginScreen)
{
    levelText = std::string(15 * 181, '0') + "No ground#0*";
    int frames = 0;
    while (machine.gameState == STATE_PLAYING && frames < 2000) {
        step();
        ++frames;
    }
    ASSERT_EQ(machine.gameState, STATE_GAME_OVER);
    EXPECT_EQ(frames, 226);
    EXPECT_EQ(player.lives, 0); // reset when the next game starts
    int screenFrames = 0;
    while (machine.gameState == STATE_GAME_OVER && screenFrames < 200) {
        step();
        ++screenFrames;
    }
    EXPECT_EQ(screenFrames, 95);
    EXPECT_EQ(machine.gameState, STATE_BEGIN);
}

TEST_F(StateMachineTest, PlayGoesOnWhileLivesRemainAndTheGoalIsNotReached)
{
    ASSERT_EQ(step(), FRAME_GO_ON);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(step(), FRAME_GO_ON);
    EXPECT_EQ(machine.gameState, STATE_PLAYING);
    EXPECT_EQ(machine.lastLevelResult, RESULT_CONTINUE);
}

TEST_F(StateMachineTest, BeginScreenAndPanelsStayWithoutAClick)
{
    for (GameStateCode state : {STATE_BEGIN, STATE_NO_LEVEL, STATE_NEW_VERSION}) {
        machine.gameState = state;
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(step(), FRAME_GO_ON);
        EXPECT_EQ(machine.gameState, state);
    }
}

TEST(CheckLevelResult, LivesFirstThenTheGoal)
{
    Player player{};
    Goal goal{};
    player.lives = 1;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_CONTINUE);
    goal.reached = true;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_PASSED);
    player.lives = 0;
    goal.reached = true;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_GAME_OVER);
}

// The frame's input steers the player through playControls.
void applyControls(Player* player, const InputState* controls)
{
    static ShotTable shots;
    steerPlayer(player, &shots, playControls(controls));
}

TEST(ApplyControls, LeftWinsAndAJumpStartsOnlyOnTheGround)
{
    Player player{};
    player.alive = true;
    InputState controls{};
    controls.left = 1;
    controls.right = 1;
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, -5);
    controls = InputState{};
    controls.right = 1;
    controls.jump = 1;
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, 5);
    EXPECT_EQ(player.vy, -17);
    EXPECT_TRUE(player.airborne);
    player.vy = -10; // rising: holding jump changes nothing
    applyControls(&player, &controls);
    EXPECT_EQ(player.vy, -10);
    controls = InputState{};
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, 0);
}

TEST(ApplyControls, ADeadPlayerIgnoresThem)
{
    Player player{};
    player.vx = 3;
    InputState controls{};
    controls.left = 1;
    controls.jump = 1;
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, 3);
    EXPECT_EQ(player.vy, 0);
    EXPECT_FALSE(player.airborne);
}

} // namespace
