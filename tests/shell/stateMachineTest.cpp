// The state machine driven frame by frame: its transitions, the sliding
// screens' timing and the controls applied to the player.
#include "stateFixture.h"

#include <vector>

namespace {

using StateMachineTest = ShellFixture;

TEST_F(StateMachineTest, StartUpGoesStraightIntoPlay)
{
    EXPECT_EQ(stateMachine.gameState, STATE_PLAYING);
    EXPECT_EQ(stateMachine.levelPhase, LEVEL_PENDING);
    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_PLAYING);
    EXPECT_EQ(stateMachine.levelPhase, LEVEL_RUNNING);
    EXPECT_EQ(stateMachine.lastLevelResult, RESULT_CONTINUE);
    EXPECT_EQ(levelMap.caption, "Test level");
    EXPECT_EQ(levelMap.cells[14][0], 202);
}

TEST_F(StateMachineTest, AMissingLevelLeadsThroughTheGetLevelsPanelToTheBeginScreen)
{
    launchOptions.levelPath = (work / "missing.peboMap").string();
    EXPECT_EQ(stateStep(), STEP_END_FRAME);
    EXPECT_EQ(stateMachine.gameState, STATE_NO_LEVEL);
    EXPECT_EQ(screens.getLevelsPanel.visible, 0);

    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(screens.getLevelsPanel.visible, 1);
    EXPECT_EQ(stateMachine.gameState, STATE_NO_LEVEL);

    EXPECT_EQ(clickAt(300, 280), HOT_SPOTS_END_STEP);
    EXPECT_EQ(stateMachine.gameState, STATE_RESTART);
    EXPECT_EQ(openedAddresses(true), std::string(TEST_WEB_SITE) + LINK_SCENE_LIST + "\n");
    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_BEGIN);
}

TEST_F(StateMachineTest, AnUnknownFormatShowsTheNewVersionPanelWhoseButtonEndsTheGame)
{
    launchOptions.levelPath = unknownFormat.string();
    EXPECT_EQ(stateStep(), STEP_END_FRAME);
    EXPECT_EQ(stateMachine.gameState, STATE_NEW_VERSION);
    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(screens.newVersionPanel.visible, 1);
    EXPECT_EQ(clickAt(300, 280), HOT_SPOTS_END_GAME);
    EXPECT_EQ(openedAddresses(true), std::string(TEST_WEB_SITE) + LINK_DOWNLOAD + "\n");
}

TEST_F(StateMachineTest, TheStartButtonLoadsTheLevelInTheSameFrame)
{
    stateMachine.gameState = STATE_BEGIN;
    EXPECT_EQ(clickAt(300, 130), HOT_SPOTS_GO_ON);
    EXPECT_EQ(stateMachine.levelPhase, LEVEL_PENDING);
    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_PLAYING);
    EXPECT_EQ(stateMachine.levelPhase, LEVEL_RUNNING);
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
    ASSERT_EQ(stateStep(), STEP_GO_ON); // loads the level
    player.lives = c.lives;
    goal.reached = c.reached;
    stateMachine.levelCounter = 0;
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, c.screenState);
    EXPECT_EQ(stateMachine.levelCounter, c.counterDuringScreen);
    EXPECT_EQ(goal.reached, c.screenState == STATE_GAME_OVER && c.reached);

    const SlidingScreen& screen = c.screenState == STATE_GAME_OVER ? screens.endScreen : screens.passScreen;
    std::vector<int> ys;
    int frames = 0;
    while (stateMachine.gameState == c.screenState && frames < 200) {
        stateStep();
        ys.push_back(screen.y);
        ++frames;
    }
    EXPECT_EQ(frames, 95);
    EXPECT_EQ(ys[0], 475);
    EXPECT_EQ(ys[62], 165);
    EXPECT_EQ(ys[63], 160);
    EXPECT_EQ(ys[93], 160);
    EXPECT_EQ(stateMachine.gameState, STATE_BEGIN);
    EXPECT_EQ(stateMachine.levelCounter, 0);
    // Reset for its next showing.
    EXPECT_EQ(screen.y, 480);
    EXPECT_EQ(screen.arrived, 0);
    EXPECT_EQ(screen.done, 0);
    EXPECT_EQ(screen.holdFrames, 0);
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
TEST_P(PassedLevel, KeepsThePlayersFormOnlyBelowTheFullResetCount)
{
    launchOptions.levelsBeforeFullReset = GetParam().levelsBeforeFullReset;
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    player.form = FORM_BIG;
    player.lives = 3;
    player.shotAllowance = 2;
    goal.reached = true;
    stateStep();
    ASSERT_EQ(stateMachine.gameState, STATE_LEVEL_PASSED);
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
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    player.lives = 0;
    player.form = FORM_BIG;
    stateStep();
    ASSERT_EQ(stateMachine.gameState, STATE_GAME_OVER);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.form, FORM_SMALL);

    player.lives = 2;
    player.form = FORM_BIG;
    stateMachine.gameState = STATE_RESTART;
    EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_BEGIN);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.form, FORM_SMALL);
}

TEST_F(StateMachineTest, TheControlsMoveThePlayerAndFireThrowsAShot)
{
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    for (int frame = 0; frame < 5; ++frame)
        stateStep(); // lands on the floor
    ASSERT_FALSE(player.airborne);
    int startX = player.worldX;
    player.shotAllowance = 1;
    inputState = InputState{};
    inputState.right = 1;
    inputState.fire = 1;
    stateStep();
    EXPECT_EQ(player.worldX, startX + 5);
    EXPECT_TRUE(shotTable.shots[0].active);
}

// A level without ground: the player falls out of it again and again. The
// fifth death ends the game in frame 226 (the screens GUI test relies on
// that count), the end screen runs and the begin screen follows.
TEST_F(StateMachineTest, LosingTheLastLifeShowsTheEndScreenThenTheBeginScreen)
{
    std::ofstream(goodLevel) << std::string(15 * 181, '0') << "No ground#0*";
    int frames = 0;
    while (stateMachine.gameState == STATE_PLAYING && frames < 2000) {
        stateStep();
        ++frames;
    }
    ASSERT_EQ(stateMachine.gameState, STATE_GAME_OVER);
    EXPECT_EQ(frames, 226);
    EXPECT_EQ(player.lives, 5); // reset for the next game
    int screenFrames = 0;
    while (stateMachine.gameState == STATE_GAME_OVER && screenFrames < 200) {
        stateStep();
        ++screenFrames;
    }
    EXPECT_EQ(screenFrames, 95);
    EXPECT_EQ(stateMachine.gameState, STATE_BEGIN);
}

TEST_F(StateMachineTest, PlayGoesOnWhileLivesRemainAndTheGoalIsNotReached)
{
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_PLAYING);
    EXPECT_EQ(stateMachine.lastLevelResult, RESULT_CONTINUE);
}

TEST_F(StateMachineTest, BeginScreenAndPanelsStayWithoutAClick)
{
    for (GameStateCode state : {STATE_BEGIN, STATE_NO_LEVEL, STATE_NEW_VERSION}) {
        stateMachine.gameState = state;
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(stateStep(), STEP_GO_ON);
        EXPECT_EQ(stateMachine.gameState, state);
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
    EXPECT_FALSE(goal.reached);
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_CONTINUE);
    player.lives = 0;
    goal.reached = true;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_GAME_OVER);
    EXPECT_TRUE(goal.reached);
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
