// The difficulty measure (levelDifficulty.h) on a small level: slip frames
// are where a run is unforgiving, and only there; and on the shipped levels,
// which get harder one by one.
#include "levelDifficulty.h"
#include "replayScript.h"
#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(LevelDifficultyTest, MissedJumpOverAPitIsASlip)
{
    // A small level of flat ground with one pit: the run that jumps it has
    // slip frames around the jump, a run that stands still has none.
    std::string grid;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 181; ++c)
            grid += r >= 13 && !(c >= 20 && c < 23) ? '4' : '0';
    const std::string level = grid + "pit#0*";
    auto jumping = std::make_unique<Play>();
    auto standing = std::make_unique<Play>();
    ASSERT_EQ(startPlay(jumping.get(), level), 0);
    ASSERT_EQ(startPlay(standing.get(), level), 0);

    // Off at x 590, 50 pixels before the pit at 640..735, down at x 760.
    std::vector<PlayControls> jump(100, PlayControls{false, true, false, false});
    jump.insert(jump.end(), 4, PlayControls{false, true, true, false});
    jump.insert(jump.end(), 60, PlayControls{false, true, false, false});
    const LevelDifficulty jumped = measureLevel(jumping.get(), jump);
    const LevelDifficulty stood =
        measureLevel(standing.get(), std::vector<PlayControls>(164, PlayControls{false, false, false, false}));
    EXPECT_TRUE(jumping->player.alive);
    EXPECT_GT(jumping->player.worldX, 736);
    EXPECT_EQ(jumped.pitColumns, 3);
    EXPECT_GT(jumped.slipFrames, 0);
    EXPECT_EQ(stood.slipFrames, 0);
}

TEST(LevelDifficultyTest, ShippedLevelsGetHarderOneByOne)
{
    // Along the committed replays each level has more slip frames than the
    // one before it, so the last level is the hardest.
    int before = -1;
    std::string previous = "(none)";
    for (const std::string& name : shippedLevelNames()) {
        auto play = std::make_unique<Play>();
        std::vector<PlayControls> replay;
        ASSERT_EQ(startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap"), 0) << name;
        ASSERT_EQ(readReplay(std::string(REPLAY_DIR) + "/" + name + ".txt", &replay), 0) << name;
        const LevelDifficulty d = measureLevel(play.get(), replay);
        EXPECT_TRUE(d.reachedGoal) << name;
        EXPECT_GT(d.slipFrames, before) << name << " is not harder than " << previous;
        before = d.slipFrames;
        previous = name;
    }
}

} // namespace
