// A short level played frame by frame from a script of controls, with no
// frame pacing: the player runs, pops a coin, takes a shot item, shoots the
// walker in its way, jumps a pit and reaches the goal.
#include "actorFixture.h"
#include "levelLoader.h"

#include <sstream>
#include <string>

namespace {

// 15 rows of 181 tile characters, a caption, "#", the entry count, "*" and
// the object list: ground ("3") with a pit, a coin block ("1") and a
// shot-item block ("8") in row 9, and a walker.
std::string levelText()
{
    std::string grid;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        std::string row(LEVEL_COLUMNS, '0');
        if (r >= 13)
            for (int c = 0; c < LEVEL_COLUMNS; ++c)
                row[c] = (c >= 60 && c <= 62) ? '0' : '3'; // pit at x 1920 .. 2015
        if (r == 9) {
            row[8] = '1';  // coin block, x 256
            row[20] = '8'; // shot item, x 640
        }
        grid += row;
    }
    return "a" + grid + "Replay#1*0,1500,384,%";
}

// "R40 J1 F3 .5": a letter per control set (R right, L left, J right + jump,
// F right + fire, . none) followed by how many frames it is held.
std::vector<PlayControls> expandScript(const std::string& script)
{
    std::vector<PlayControls> frames;
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        char letter = token[0];
        int count = std::stoi(token.substr(1));
        PlayControls c{letter == 'L', letter == 'R' || letter == 'J' || letter == 'F', letter == 'J', letter == 'F'};
        frames.insert(frames.end(), count, c);
    }
    return frames;
}

class ReplayTest : public ActorTest {};

TEST_F(ReplayTest, ScriptedRunReachesTheGoal)
{
    ASSERT_EQ(startPlay(&play, levelText()), LEVEL_LOADED);
    ASSERT_EQ(enemyList.count, 1);

    // Jumps under the coin block (x 256) and the item block (x 640), runs
    // into the shot item, holds fire while the walker comes into range, and
    // jumps the pit from x 1880.
    const std::vector<PlayControls> script = expandScript("R28 J1 R75 J1 R100 F152 J1 R900");
    // Room for every recorded sound and drawing, so that the records kept by
    // the test doubles allocate nothing while the level plays.
    soundLog.played.reserve(4096);
    drawLog.slots.reserve(256);
    const long allocationsBefore = allocationCount();
    int frame = 0;
    bool coinPopped = false, tookShotItem = false, walkerKnocked = false;
    for (const PlayControls& c : script) {
        runPlayFrame(&play, c);
        drawLog.slots.clear();
        drawPlay(&play);
        ASSERT_FALSE(drawLog.slots.empty()) << frame; // at least the player
        ASSERT_EQ(player.lives, 5) << "lost a life in frame " << frame;
        coinPopped = coinPopped || player.coins > 0;
        tookShotItem = tookShotItem || player.shotAllowance > 0;
        walkerKnocked = walkerKnocked || enemyList.records[0].frame == ENEMY_FRAME_KNOCKED;
        ++frame;
        if (goal.reached)
            break;
    }
    EXPECT_EQ(allocationCount(), allocationsBefore) << "a play frame allocated memory";
    EXPECT_TRUE(coinPopped);
    EXPECT_TRUE(tookShotItem);
    EXPECT_TRUE(walkerKnocked);
    EXPECT_TRUE(goal.reached) << "stopped at worldX " << player.worldX;
    EXPECT_EQ(player.worldX, 5621);
    EXPECT_EQ(levelMap.cameraX, levelMap.levelRight - PLAYFIELD_WIDTH);
    EXPECT_EQ(levelMap.cells[9][8], TILE_USED);
}

} // namespace
