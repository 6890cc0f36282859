// The hot spots of each screen: what a click asks for, which page it opens;
// the frame carrying out what was asked; and the window procedure's part.
#include "messages.h"
#include "pictureList.h"
#include "stateFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct HotSpotCase {
    std::string name;
    GameStateCode state;
    int x, y;
    ShellActionKind action; // asked for by runHotSpots
    const char* link;       // path of the page it opens, or nullptr
};

std::ostream& operator<<(std::ostream& out, const HotSpotCase& c) { return out << c.name; }

class HotSpots : public ShellFixture, public testing::WithParamInterface<HotSpotCase> {};

TEST_P(HotSpots, ClickAsksForWhatTheScreenSays)
{
    const HotSpotCase& c = GetParam();
    machine.gameState = c.state;
    machine.levelPhase = LEVEL_RUNNING;
    ShellAction action = clickAt(c.x, c.y);
    EXPECT_EQ(action.kind, c.action);
    EXPECT_STREQ(action.page, c.link);
    EXPECT_EQ(machine.gameState, c.state); // the frame changes it, not the hot spot
}

INSTANTIATE_TEST_SUITE_P(Screens, HotSpots, testing::Values(
    HotSpotCase{"start", STATE_BEGIN, 250, 130, ACTION_NEW_GAME, nullptr},
    HotSpotCase{"startLeftBorder", STATE_BEGIN, 249, 130, ACTION_NONE, nullptr},
    HotSpotCase{"startRightBorder", STATE_BEGIN, 401, 130, ACTION_NONE, nullptr},
    HotSpotCase{"quit", STATE_BEGIN, 300, 410, ACTION_QUIT, nullptr},
    HotSpotCase{"sceneList", STATE_BEGIN, 300, 190, ACTION_QUIT, PAGE_SCENE_LIST},
    HotSpotCase{"makeScene", STATE_BEGIN, 300, 250, ACTION_QUIT, PAGE_MAKE_SCENE},
    HotSpotCase{"sceneList2", STATE_BEGIN, 300, 350, ACTION_QUIT, PAGE_SCENE_LIST},
    HotSpotCase{"beginBackground", STATE_BEGIN, 100, 300, ACTION_NONE, nullptr},
    HotSpotCase{"upperExit", STATE_PLAYING, 600, 140, ACTION_QUIT, nullptr},
    HotSpotCase{"lowerExit", STATE_PLAYING, 600, 365, ACTION_QUIT, nullptr},
    HotSpotCase{"playingField", STATE_PLAYING, 300, 410, ACTION_NONE, nullptr},
    HotSpotCase{"getLevels", STATE_NO_LEVEL, 300, 280, ACTION_RESTART, PAGE_SCENE_LIST},
    HotSpotCase{"getLevelsOutside", STATE_NO_LEVEL, 283, 280, ACTION_NONE, nullptr},
    HotSpotCase{"newVersion", STATE_NEW_VERSION, 300, 280, ACTION_QUIT, PAGE_DOWNLOAD},
    HotSpotCase{"newVersionOutside", STATE_NEW_VERSION, 300, 300, ACTION_NONE, nullptr},
    HotSpotCase{"endScreen", STATE_GAME_OVER, 300, 410, ACTION_NONE, nullptr},
    HotSpotCase{"passScreen", STATE_LEVEL_PASSED, 300, 190, ACTION_NONE, nullptr}),
    [](const auto& info) { return info.param.name; });

// Each button answers exactly over its place in the picture: a hot spot
// holds the pixels strictly inside its rectangle, so the first pixel in from
// each corner asks for the button and the corner pixels themselves do not.
using ButtonPlaces = ShellFixture;

TEST_F(ButtonPlaces, EachButtonAnswersInsideItsRectangleOnly)
{
    struct Button {
        const char* name;
        GameStateCode state;
        int left, top, right, bottom;
        ShellActionKind action;
        const char* link;
    };
    const Button buttons[] = {
        {"start", STATE_BEGIN, 249, 116, 401, 151, ACTION_NEW_GAME, nullptr},
        {"sceneList", STATE_BEGIN, 250, 178, 400, 211, ACTION_QUIT, PAGE_SCENE_LIST},
        {"makeScene", STATE_BEGIN, 250, 240, 400, 273, ACTION_QUIT, PAGE_MAKE_SCENE},
        {"sceneList2", STATE_BEGIN, 250, 337, 400, 370, ACTION_QUIT, PAGE_SCENE_LIST},
        {"quit", STATE_BEGIN, 250, 397, 400, 431, ACTION_QUIT, nullptr},
        {"upperExit", STATE_PLAYING, 582, 131, 631, 154, ACTION_QUIT, nullptr},
        {"lowerExit", STATE_PLAYING, 579, 354, 628, 379, ACTION_QUIT, nullptr},
    };
    machine.levelPhase = LEVEL_RUNNING;
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        machine.gameState = b.state;
        for (auto [x, y] : {std::pair{b.left + 1, b.top + 1}, std::pair{b.right - 1, b.bottom - 1}}) {
            ShellAction action = clickAt(x, y);
            EXPECT_EQ(action.kind, b.action) << x << "," << y;
            EXPECT_STREQ(action.page, b.link) << x << "," << y;
        }
        for (auto [x, y] : {std::pair{b.left, b.top + 1}, std::pair{b.left + 1, b.top}, std::pair{b.right, b.bottom - 1},
                            std::pair{b.right - 1, b.bottom}})
            EXPECT_EQ(clickAt(x, y).kind, ACTION_NONE) << x << "," << y;
    }
}

using HotSpotsWithoutClick = ShellFixture;

TEST_F(HotSpotsWithoutClick, AHeldOrMovedPointerDoesNothing)
{
    MouseState mouse{};
    mouse.pressX = mouse.x = 300;
    mouse.pressY = mouse.y = 410; // over the quit button
    mouse.wasDown = 1; // held, not yet let go
    EXPECT_EQ(runHotSpots(&screens, STATE_BEGIN, &mouse).kind, ACTION_NONE);
}

struct ActionCase {
    std::string name;
    GameStateCode state;
    ShellAction action;
    int frameResult;
    GameStateCode stateAfter;
    LevelPhase phaseAfter;
};

std::ostream& operator<<(std::ostream& out, const ActionCase& c) { return out << c.name; }

class CarryOut : public ShellFixture, public testing::WithParamInterface<ActionCase> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // No xdg-open on this PATH: a page is asked for, nothing is started.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", "/nonexistent", 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }
    std::string oldPath;
};

// The level file the frame reads is tests/shell/flat.peboMap (the tests run
// in this folder).
TEST_P(CarryOut, TheFrameDoesWhatWasAsked)
{
    const ActionCase& c = GetParam();
    machine.gameState = c.state;
    machine.levelPhase = c.state == STATE_PLAYING ? LEVEL_PENDING : LEVEL_RUNNING;
    shell->options.levelPath = "flat.peboMap";
    shell->input.mouse.x = 300;
    shell->input.mouse.y = 200;
    EXPECT_EQ(carryOutAction(shell.get(), c.action), c.frameResult);
    EXPECT_EQ(machine.gameState, c.stateAfter);
    EXPECT_EQ(machine.levelPhase, c.phaseAfter);
    // After a page the pointer waits in the corner for the mouse to move.
    EXPECT_EQ(shell->input.mouse.x, c.action.page ? 10 : 300);
    EXPECT_EQ(shell->input.mouse.y, c.action.page ? 10 : 200);
}

INSTANTIATE_TEST_SUITE_P(Actions, CarryOut, testing::Values(
    ActionCase{"none", STATE_BEGIN, {ACTION_NONE}, FRAME_GO_ON, STATE_BEGIN, LEVEL_RUNNING},
    ActionCase{"newGame", STATE_BEGIN, {ACTION_NEW_GAME}, FRAME_GO_ON, STATE_PLAYING, LEVEL_PENDING},
    ActionCase{"restartAfterPage", STATE_NO_LEVEL, {ACTION_RESTART, PAGE_SCENE_LIST}, FRAME_GO_ON, STATE_RESTART,
               LEVEL_RUNNING},
    ActionCase{"quit", STATE_BEGIN, {ACTION_QUIT}, FRAME_QUIT, STATE_BEGIN, LEVEL_RUNNING},
    ActionCase{"quitAfterPage", STATE_NEW_VERSION, {ACTION_QUIT, PAGE_DOWNLOAD}, FRAME_QUIT, STATE_NEW_VERSION,
               LEVEL_RUNNING}),
    [](const auto& info) { return info.param.name; });

TEST_F(CarryOut, AMissingLevelFileEndsTheFrameAtTheGetLevelsPanel)
{
    shell->options.levelPath = "missing.peboMap";
    machine.gameState = STATE_PLAYING;
    machine.levelPhase = LEVEL_PENDING;
    EXPECT_EQ(startPendingLevel(shell.get()), -1);
    machine.gameState = STATE_PLAYING;
    EXPECT_EQ(runStateStep(shell.get()), FRAME_END);
    EXPECT_EQ(machine.gameState, STATE_NO_LEVEL);
    EXPECT_EQ(machine.levelPhase, LEVEL_PENDING);
}

TEST_F(CarryOut, TheLevelFileIsReadAtEveryStart)
{
    shell->options.levelPath = "flat.peboMap";
    machine.gameState = STATE_PLAYING;
    machine.levelPhase = LEVEL_PENDING;
    ASSERT_EQ(runStateStep(shell.get()), FRAME_GO_ON);
    EXPECT_EQ(machine.levelPhase, LEVEL_RUNNING);
    EXPECT_EQ(levelMap.caption, "Flat");
    EXPECT_EQ(player.worldX, 90); // one play frame ran: the player stands at its start
    ASSERT_EQ(runStateStep(shell.get()), FRAME_GO_ON); // a running level is not read again
    EXPECT_EQ(levelMap.caption, "Flat");
    machine.levelPhase = LEVEL_PENDING;
    shell->options.levelPath = "missing.peboMap";
    EXPECT_EQ(runStateStep(shell.get()), FRAME_END);
}

using WindowProcedure = ShellFixture;

// Frames stop while the window is minimised or hidden and run again once it
// is shown; a pointer move is where the next frame's hot spots look.
TEST_F(WindowProcedure, SizeMessagesStopAndRunTheFramesAndMovesPlaceThePointer)
{
    const struct {
        SizeType size;
        bool framesRun;
    } sizes[] = {{SIZE_MINIMIZED, false}, {SIZE_RESTORED, true}, {SIZE_MAXHIDE, false}, {SIZE_RESTORED, true}};
    shell->loop.appActive = true;
    for (const auto& c : sizes) {
        WindowMessage message;
        message.kind = MESSAGE_SIZE;
        message.sizeType = c.size;
        gameWindowProcedure(shell.get(), message);
        EXPECT_EQ(shell->loop.appActive, c.framesRun) << "size type " << c.size;
    }
    WindowMessage move;
    move.kind = MESSAGE_MOUSE_MOVE;
    move.x = 321;
    move.y = 123;
    gameWindowProcedure(shell.get(), move);
    EXPECT_EQ(shell->input.mouse.x, 321);
    EXPECT_EQ(shell->input.mouse.y, 123);
}

// Frames are counted only into a file the game makes itself: without a
// name, with an empty one, or over a file already there, nothing is opened.
TEST(FrameCounter, OnlyANewlyMadeFileIsOpened)
{
    char folder[] = "/tmp/frameCounterXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fresh = std::string(folder) + "/frames";
    const std::string existing = std::string(folder) + "/kept";
    std::FILE* kept = std::fopen(existing.c_str(), "w");
    ASSERT_NE(kept, nullptr);
    std::fputs("mine\n", kept);
    std::fclose(kept);

    const struct {
        const char* value; // nullptr: not set
        bool opened;
        bool told;         // a word on standard error
    } cases[] = {{nullptr, false, false}, {"", false, false}, {fresh.c_str(), true, false}, {existing.c_str(), false, true}};
    const mode_t mask = umask(0);
    umask(mask);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : std::string("unset"));
        if (c.value)
            setenv("BRINKO_FRAME_COUNTER", c.value, 1);
        else
            unsetenv("BRINKO_FRAME_COUNTER");
        MainLoopState loop;
        testing::internal::CaptureStderr();
        openFrameCounter(&loop);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(loop.frameCounterFile >= 0, c.opened);
        EXPECT_EQ(said.find("frames are not counted") != std::string::npos, c.told) << said;
        if (loop.frameCounterFile >= 0) {
            struct stat made {};
            EXPECT_EQ(fstat(loop.frameCounterFile, &made), 0);
            EXPECT_EQ(made.st_mode & 07777, 0644u & ~mask);
            close(loop.frameCounterFile);
        }
    }
    unsetenv("BRINKO_FRAME_COUNTER");
    std::ifstream left(existing);
    std::string line;
    std::getline(left, line);
    EXPECT_EQ(line, "mine");
    std::filesystem::remove_all(folder);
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

// The screens are placed and centred from their sizes, which must be those
// of the pictures they show.
TEST_F(Placement, ScreensAndPanelsHaveTheSizesOfTheirPictures)
{
    struct Shown {
        const char* name;
        int slot, width, height;
    };
    const Shown shown[] = {
        {"end screen", screens.endScreen.slot, screens.endScreen.width, screens.endScreen.height},
        {"pass screen", screens.passScreen.slot, screens.passScreen.width, screens.passScreen.height},
        {"get levels panel", screens.getLevelsPanel.slot, screens.getLevelsPanel.width, screens.getLevelsPanel.height},
        {"new version panel", screens.newVersionPanel.slot, screens.newVersionPanel.width,
         screens.newVersionPanel.height},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        const Picture* picture = nullptr;
        for (const Picture& p : PICTURES)
            if (p.slot == s.slot)
                picture = &p;
        ASSERT_NE(picture, nullptr) << "slot " << s.slot;
        EXPECT_EQ(s.width, picture->width) << picture->file;
        EXPECT_EQ(s.height, picture->height) << picture->file;
    }
}

} // namespace
