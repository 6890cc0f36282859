#pragma once
// A game shell without devices: screens placed as start-up places them, the
// state machine at its start, a level file of the test's choice, and a
// recorder named xdg-open first on PATH that writes down every address the
// game opens.
#include "gameState.h"
#include "input.h"
#include "mainLoop.h"
#include "screens.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

constexpr const char* TEST_WEB_SITE = "http://pages.test";

class ShellFixture : public testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        work = fs::temp_directory_path() / ("brinkoShell" + std::to_string(getpid()));
        fs::create_directories(work);
        record = work / "opened.txt";
        fs::remove(record);
        std::ofstream recorder(work / "xdg-open");
        recorder << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << record.string() << "'\n";
        recorder.close();
        fs::permissions(work / "xdg-open", fs::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (work.string() + ":" + oldPath).c_str(), 1);
        setenv("BRINKO_WEB_SITE", TEST_WEB_SITE, 1);

        goodLevel = work / "good.peboMap";
        std::ofstream level(goodLevel);
        for (int row = 0; row < 15; ++row)
            level << std::string(180, row >= 13 ? '3' : '0') << "\n";
        level << "Test level#0*";
        level.close();
        unknownFormat = work / "unknown.peboMap";
        std::ofstream(unknownFormat) << "Xthis is not a level";

        initGameRecords();
        mouseState = MouseState{};
        inputState = InputState{};
        launchOptions = LaunchOptions{};
        launchOptions.levelPath = goodLevel.string();
    }

    void TearDown() override
    {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("BRINKO_WEB_SITE");
        std::filesystem::remove_all(work);
    }

    // A click released at (x, y) after a press at the same point.
    int clickAt(int x, int y)
    {
        mouseState.pressX = x;
        mouseState.pressY = y;
        mouseState.x = x;
        mouseState.y = y;
        mouseState.clicked = 1;
        return runHotSpotSections();
    }

    // The addresses the recorder wrote, one a line. The recorder runs
    // detached, so a line is awaited for up to two seconds when one is expected.
    std::string openedAddresses(bool expectOne)
    {
        std::string text = readRecord();
        for (int i = 0; expectOne && i < 200 && (text.empty() || text.back() != '\n'); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            text = readRecord();
        }
        return text;
    }

    std::string readRecord()
    {
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path work, record, goodLevel, unknownFormat;
    std::string oldPath;

    // The state machine's record of play and its parts.
    Play& play = stateMachine.play;
    LevelMap& levelMap = play.levelMap;
    Player& player = play.player;
    Goal& goal = play.goal;
    ShotTable& shotTable = play.shotTable;
};
