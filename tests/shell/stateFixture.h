#pragma once
// A game shell without devices: its record with the screens placed as
// start-up places them and the state machine at its start. The level a
// start of play is handed is the text the test chooses.
#include "levelLoader.h"
#include "shell.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A flat level: 13 rows of sky over two rows of ground, the caption "Test level".
inline std::string flatLevelText()
{
    std::string text;
    for (int row = 0; row < 15; ++row)
        text += std::string(180, row >= 13 ? '3' : '0') + "\n";
    return text + "Test level#0*";
}

class ShellFixture : public testing::Test {
protected:
    void SetUp() override { initGameRecords(shell.get()); }

    // One state step as the frame runs it, with the level file's reading
    // replaced by `levelRead` and `levelText`. Returns FRAME_END when the
    // level could not be started, else FRAME_GO_ON; the step's action other
    // than starting the level is left in `lastAction`.
    int step()
    {
        if (levelIsPending(&machine) && startLevel(&machine, levelRead, levelText) != 0)
            return FRAME_END;
        lastAction = stateStep(shell.get());
        return FRAME_GO_ON;
    }

    // A click released at (x, y) after a press at the same point: what the
    // hot spots of the current state ask for.
    ShellAction clickAt(int x, int y)
    {
        MouseState& mouse = shell->input.mouse;
        mouse.pressX = mouse.x = x;
        mouse.pressY = mouse.y = y;
        mouse.clicked = 1;
        return runHotSpots(&shell->screens, machine.gameState, &mouse);
    }

    std::unique_ptr<Shell> shell = std::make_unique<Shell>();
    int levelRead = LEVEL_LOADED;
    std::string levelText = flatLevelText();
    ShellAction lastAction;

    StateMachine& machine = shell->machine;
    Screens& screens = shell->screens;
    InputState& controls = shell->input.controls;
    // The state machine's record of play and its parts.
    Play& play = machine.play;
    LevelMap& levelMap = play.levelMap;
    Player& player = play.player;
    Goal& goal = play.goal;
    ShotTable& shotTable = play.shotTable;
};
