// The hot spots of each screen: what a click does, which page it opens.
#include "stateFixture.h"

#include "hud.h"

namespace {

struct HotSpotCase {
    std::string name;
    GameStateCode state;
    int x, y;
    int result;        // of runHotSpotSections
    int stateAfter;
    const char* link;  // path opened, or nullptr
};

std::ostream& operator<<(std::ostream& out, const HotSpotCase& c) { return out << c.name; }

class HotSpots : public ShellFixture, public testing::WithParamInterface<HotSpotCase> {};

TEST_P(HotSpots, ClickDoesWhatTheScreenSays)
{
    const HotSpotCase& c = GetParam();
    stateMachine.gameState = c.state;
    stateMachine.levelPhase = LEVEL_RUNNING;
    EXPECT_EQ(clickAt(c.x, c.y), c.result);
    EXPECT_EQ(stateMachine.gameState, c.stateAfter);
    if (c.link) {
        EXPECT_EQ(openedAddresses(true), std::string(TEST_WEB_SITE) + c.link + "\n");
        EXPECT_EQ(mouseState.x, 10);
        EXPECT_EQ(mouseState.y, 10);
        EXPECT_EQ(mainLoop.windowPointerX, 10);
        EXPECT_EQ(mainLoop.windowPointerY, 10);
        int drawnX = 0, drawnY = 0;
        GetPointerPosition(&drawnX, &drawnY);
        EXPECT_EQ(drawnX, 10);
        EXPECT_EQ(drawnY, 10);
    } else {
        EXPECT_EQ(openedAddresses(false), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HotSpots, testing::Values(
    HotSpotCase{"start", STATE_BEGIN, 250, 130, HOT_SPOTS_GO_ON, STATE_PLAYING, nullptr},
    HotSpotCase{"startLeftBorder", STATE_BEGIN, 249, 130, HOT_SPOTS_GO_ON, STATE_BEGIN, nullptr},
    HotSpotCase{"startRightBorder", STATE_BEGIN, 401, 130, HOT_SPOTS_GO_ON, STATE_BEGIN, nullptr},
    HotSpotCase{"quit", STATE_BEGIN, 300, 410, HOT_SPOTS_END_GAME, STATE_BEGIN, nullptr},
    HotSpotCase{"sceneList", STATE_BEGIN, 300, 190, HOT_SPOTS_END_GAME, STATE_BEGIN, LINK_SCENE_LIST},
    HotSpotCase{"makeScene", STATE_BEGIN, 300, 250, HOT_SPOTS_END_GAME, STATE_BEGIN, LINK_MAKE_SCENE},
    HotSpotCase{"sceneList2", STATE_BEGIN, 300, 350, HOT_SPOTS_END_GAME, STATE_BEGIN, LINK_SCENE_LIST},
    HotSpotCase{"beginBackground", STATE_BEGIN, 100, 300, HOT_SPOTS_GO_ON, STATE_BEGIN, nullptr},
    HotSpotCase{"upperExit", STATE_PLAYING, 600, 140, HOT_SPOTS_END_GAME, STATE_PLAYING, nullptr},
    HotSpotCase{"lowerExit", STATE_PLAYING, 600, 365, HOT_SPOTS_END_GAME, STATE_PLAYING, nullptr},
    HotSpotCase{"playingField", STATE_PLAYING, 300, 410, HOT_SPOTS_GO_ON, STATE_PLAYING, nullptr},
    HotSpotCase{"getLevels", STATE_NO_LEVEL, 300, 280, HOT_SPOTS_END_STEP, STATE_RESTART, LINK_SCENE_LIST},
    HotSpotCase{"getLevelsOutside", STATE_NO_LEVEL, 283, 280, HOT_SPOTS_GO_ON, STATE_NO_LEVEL, nullptr},
    HotSpotCase{"newVersion", STATE_NEW_VERSION, 300, 280, HOT_SPOTS_END_GAME, STATE_NEW_VERSION, LINK_DOWNLOAD},
    HotSpotCase{"newVersionOutside", STATE_NEW_VERSION, 300, 300, HOT_SPOTS_GO_ON, STATE_NEW_VERSION, nullptr},
    HotSpotCase{"endScreen", STATE_GAME_OVER, 300, 410, HOT_SPOTS_GO_ON, STATE_GAME_OVER, nullptr},
    HotSpotCase{"passScreen", STATE_LEVEL_PASSED, 300, 190, HOT_SPOTS_GO_ON, STATE_LEVEL_PASSED, nullptr}),
    [](const auto& info) { return info.param.name; });

using HotSpotsWithoutClick = ShellFixture;

TEST_F(HotSpotsWithoutClick, AHeldOrMovedPointerDoesNothing)
{
    stateMachine.gameState = STATE_BEGIN;
    mouseState.pressX = mouseState.x = 300;
    mouseState.pressY = mouseState.y = 410; // over the quit button
    mouseState.leftDown = 1;
    mouseState.clicked = 0;
    EXPECT_EQ(runHotSpotSections(), HOT_SPOTS_GO_ON);
    EXPECT_EQ(stateMachine.gameState, STATE_BEGIN);
}

using Placement = ShellFixture;

TEST_F(Placement, PanelsAndScreensAreCentred)
{
    const HotSpot& getLevels = screens.getLevelsPanel.button;
    EXPECT_EQ((std::vector<int>{getLevels.left, getLevels.top, getLevels.right, getLevels.bottom}),
              (std::vector<int>{283, 268, 359, 304}));
    const HotSpot& newVersion = screens.newVersionPanel.button;
    EXPECT_EQ((std::vector<int>{newVersion.left, newVersion.top, newVersion.right, newVersion.bottom}),
              (std::vector<int>{288, 273, 356, 300}));
    EXPECT_EQ(screens.getLevelsPanel.x, 188);
    EXPECT_EQ(screens.getLevelsPanel.y, 160);
    EXPECT_EQ(screens.endScreen.x, 188);
    EXPECT_EQ(screens.endScreen.y, 480);
}

} // namespace
