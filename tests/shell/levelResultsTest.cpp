// What the game records of a passed level, counted frame by frame from the
// level's start: frames, lives left and lost, coins (also across a full set
// that became a life) and shots; a game over starts the count anew.
#include "levelResults.h"
#include "player.h"
#include "resultsFile.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::vector<ResultRecord> waitForRecords(const std::string& folder, size_t count)
{
    std::vector<ResultRecord> records;
    for (int i = 0; i < 500 && records.size() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        readResults(folder, &records);
    }
    return records;
}

}  // namespace

TEST(LevelResults, APassIsRecordedWithWhatHappenedSinceTheLevelsStart)
{
    char pattern[] = "/tmp/brinkoLevelResultsXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    const std::string level = root + "/level.peboMap";
    const std::string levelBytes = "a level's bytes";
    std::ofstream(level, std::ios::binary) << levelBytes;
    launchOptions.levelPath = level;

    Player player{};
    player.lives = 5;
    player.coins = 8;
    // A level lost to a game over counts for nothing.
    noteLevelFrame(RESULT_CONTINUE, &player);
    noteLevelFrame(RESULT_GAME_OVER, &player);

    struct Frame {
        int lives, coins;
    } const frames[] = {
        {5, 8}, {5, 9}, {6, 0},  // the tenth coin became a life: two coins
        {6, 0}, {5, 0},          // a life lost
        {5, 3},                  // three coins at once
        {4, 3},                  // another life lost
    };
    for (const Frame& f : frames) {
        player.lives = f.lives;
        player.coins = f.coins;
        noteLevelFrame(RESULT_CONTINUE, &player);
    }
    player.shotAllowance = 2;
    noteLevelFrame(RESULT_PASSED, &player);
    // The same level again: the count starts at the frame after the pass.
    noteLevelFrame(RESULT_CONTINUE, &player);
    noteLevelFrame(RESULT_PASSED, &player);

    const std::vector<ResultRecord> records = waitForRecords(root + "/Brinko", 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].frames, 8);
    EXPECT_EQ(records[0].livesLeft, 4);
    EXPECT_EQ(records[0].livesLost, 2);
    EXPECT_EQ(records[0].coins, 5);
    EXPECT_EQ(records[0].shots, 2);
    EXPECT_EQ(records[0].levelHash, levelHash(levelBytes));
    EXPECT_EQ(records[0].levelPath, level);
    EXPECT_EQ(records[1].frames, 2);
    EXPECT_EQ(records[1].livesLost, 0);
    EXPECT_EQ(records[1].coins, 0);
    fs::remove_all(root);
    if (saved)
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
