// Each shipped level played from its start to the goal with the game's own
// actor code, from a stored script of controls (replays/NAME.txt, written by
// findReplay). A change to running, jumping, collision, enemies or a level
// that blocks the way, costs a life or moves the goal frame shows here; any
// other change in play shows as a difference from the state dump kept beside
// the script (replays/NAME.dump).
//
// After a deliberate change to play or to a level, write the dumps anew:
//   BRINKO_WRITE_REPLAY_DUMPS=1 build/tests/actors/levelReplayTest
#include "replayScript.h"

#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    ASSERT_EQ(readReplay(std::string(REPLAY_DIR) + "/" + name + ".txt", &script), 0);
    ASSERT_FALSE(script.empty()) << name;
    auto play = std::make_unique<Play>();
    ASSERT_EQ(startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap"), 0);
    const Player& player = play->player;
    const Goal& goal = play->goal;
    const int startLives = player.lives;

    int frame = 0;
    int furthest = 0;
    std::string dump;
    for (const PlayControls& c : script) {
        // The goal on an earlier frame would mean the level or the physics changed.
        ASSERT_FALSE(goal.reached) << "goal already reached in frame " << frame;
        runPlayFrame(play.get(), c);
        ++frame;
        if (frame % DUMP_EVERY == 0 || frame == static_cast<int>(script.size()))
            dump += dumpLine(*play, frame);
        furthest = std::max(furthest, player.worldX);
        ASSERT_TRUE(player.alive) << "died in frame " << frame << " at worldX " << player.worldX;
    }
    EXPECT_TRUE(goal.reached) << "stopped at worldX " << player.worldX << ", furthest " << furthest;
    EXPECT_EQ(player.lives, startLives);

    const std::string dumpPath = std::string(REPLAY_DIR) + "/" + name + ".dump";
    if (std::getenv("BRINKO_WRITE_REPLAY_DUMPS")) {
        std::ofstream(dumpPath, std::ios::binary) << dump;
        return;
    }
    const std::string expected = readFile(dumpPath);
    ASSERT_FALSE(expected.empty()) << dumpPath << " is missing: run this test once with BRINKO_WRITE_REPLAY_DUMPS=1";
    // Line by line, so that the first frame that differs is the one reported.
    std::istringstream want(expected), got(dump);
    std::string wantLine, gotLine;
    while (std::getline(want, wantLine)) {
        ASSERT_TRUE(std::getline(got, gotLine)) << "the replay ended before: " << wantLine;
        ASSERT_EQ(gotLine, wantLine);
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "the replay went on after the dump's end: " << gotLine;
}

// A new player who presses nothing is never hurt: no enemy walks, falls or
// hops onto the start while the view stays there.
TEST_P(LevelReplayTest, APlayerWhoPressesNothingKeepsEveryLife)
{
    const std::string name = GetParam();
    auto play = std::make_unique<Play>();
    ASSERT_EQ(startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap"), 0);
    const Player& player = play->player;
    const int startLives = player.lives;
    const int startX = player.worldX;
    for (int frame = 1; frame <= 600; ++frame) {
        runPlayFrame(play.get(), PlayControls{});
        ASSERT_EQ(player.lives, startLives) << "a life lost in frame " << frame;
        ASSERT_TRUE(player.alive) << "hurt in frame " << frame;
    }
    EXPECT_EQ(player.worldX, startX);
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
