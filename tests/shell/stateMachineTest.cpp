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
    int reached;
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
    goal.reached = static_cast<uint8_t>(c.reached);
    stateMachine.levelCounter = 0;
    ASSERT_EQ(stateStep(), STEP_GO_ON);
    EXPECT_EQ(stateMachine.gameState, c.screenState);
    EXPECT_EQ(stateMachine.levelCounter, c.counterDuringScreen);
    EXPECT_EQ(goal.reached, c.screenState == STATE_GAME_OVER ? c.reached : 0);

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
    EndingCase{"gameOver", 0, 0, STATE_GAME_OVER, 0},
    EndingCase{"gameOverBeatsTheGoal", 0, 1, STATE_GAME_OVER, 0},
    EndingCase{"levelPassed", 3, 1, STATE_LEVEL_PASSED, 1}),
    [](const auto& info) { return info.param.name; });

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
    for (int state : {STATE_BEGIN, STATE_NO_LEVEL, STATE_NEW_VERSION}) {
        stateMachine.gameState = state;
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(stateStep(), STEP_GO_ON);
        EXPECT_EQ(stateMachine.gameState, state);
    }
}

TEST(CheckLevelResult, LivesFirstThenTheGoal)
{
    Player player;
    Goal goal;
    player.lives = 1;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_CONTINUE);
    goal.reached = 1;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_PASSED);
    EXPECT_EQ(goal.reached, 0);
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_CONTINUE);
    player.lives = 0;
    goal.reached = 1;
    EXPECT_EQ(checkLevelResult(&player, &goal), RESULT_GAME_OVER);
    EXPECT_EQ(goal.reached, 1);
}

TEST(ApplyControls, LeftWinsAndAJumpStartsOnlyOnTheGround)
{
    Player player;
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
    EXPECT_EQ(player.airborne, 1);
    player.vy = -10; // rising: holding jump changes nothing
    applyControls(&player, &controls);
    EXPECT_EQ(player.vy, -10);
    controls = InputState{};
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, 0);
}

TEST(ApplyControls, ADeadPlayerIgnoresThem)
{
    Player player;
    player.alive = 0;
    player.vx = 3;
    InputState controls{};
    controls.left = 1;
    controls.jump = 1;
    applyControls(&player, &controls);
    EXPECT_EQ(player.vx, 3);
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.airborne, 0);
}

} // namespace
