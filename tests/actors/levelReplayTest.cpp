// Each shipped level played from its start to the goal with the game's own
// actor code, from a stored script of controls (replays/NAME.txt, written by
// findReplay). A change to running, jumping, collision, enemies or a level
// that blocks the way, costs a life or moves the goal frame shows here.
#include "replayScript.h"

#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LevelReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelReplayTest, ScriptReachesTheGoalWithoutLosingALife)
{
    const std::string name = GetParam();
    std::vector<PlayControls> script;
    ASSERT_EQ(parseReplay(readFile(std::string(REPLAY_DIR) + "/" + name + ".txt"), &script), 0);
    ASSERT_FALSE(script.empty()) << name;
    auto play = std::make_unique<Play>();
    ASSERT_EQ(startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap"), 0);
    const Player& player = play->player;
    const Goal& goal = play->goal;
    const int startLives = player.lives;

    int frame = 0;
    int furthest = 0;
    for (const PlayControls& c : script) {
        // The goal on an earlier frame would mean the level or the physics changed.
        ASSERT_FALSE(goal.reached) << "goal already reached in frame " << frame;
        runPlayFrame(play.get(), c);
        ++frame;
        furthest = std::max(furthest, player.worldX);
        ASSERT_TRUE(player.alive) << "died in frame " << frame << " at worldX " << player.worldX;
    }
    EXPECT_TRUE(goal.reached) << "stopped at worldX " << player.worldX << ", furthest " << furthest;
    EXPECT_EQ(player.lives, startLives);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplayTest, ::testing::ValuesIn(shippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ReplayScriptTest, RunLengthLinesRoundTrip)
{
    std::vector<PlayControls> frames;
    ASSERT_EQ(parseReplay("R 3\nRJ 2\n\n- 1\nLJF 1\n", &frames), 0);
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_TRUE(frames[3].right && frames[3].jump && !frames[3].left && !frames[3].fire);
    EXPECT_TRUE(!frames[5].left && !frames[5].right && !frames[5].jump && !frames[5].fire);
    EXPECT_TRUE(frames[6].left && frames[6].jump && frames[6].fire);
    EXPECT_EQ(formatReplay(frames), "R 3\nRJ 2\n- 1\nLJF 1\n");
}

TEST(ReplayScriptTest, RejectsUnknownControlsAndBadCounts)
{
    for (const char* text : {"X 3\n", "R\n", "R 0\n", "R -2\n", "R many\n"}) {
        std::vector<PlayControls> frames;
        EXPECT_EQ(parseReplay(text, &frames), -1) << text;
    }
}

} // namespace
