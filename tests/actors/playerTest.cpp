/*
 * Plays the player alone on small hand-built levels and compares its position, speed, animation
 * frame and sounds with exact numbers. Tests of movement lay a floor, place the player and run
 * whole frames: controls, respawn check, then the step against the tiles. Others call a single
 * function, such as hurtPlayer or a draw function, to see its effect alone. The player, level map,
 * goal and logs belong to the fixture, so what one call leaves in them is the input of the next.
 */
#include "actorFixture.h"

namespace {

class PlayerTest : public ActorTest {
protected:
    // One play frame of the player alone: controls, respawn check, step.
    void frame(bool left, bool right, bool jump)
    {
        // A respawn made by the check is stepped in the same frame, while a player who leaves the
        // screen in the step waits for the check of the next frame.
        steerPlayer(&player, &shotTable, PlayControls{left, right, jump, false});
        resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
        updatePlayer(&player, &goal, &levelMap);
    }
    // Keeps screenX equal to worldX minus cameraX, so a test that wants another camera must set it
    // before this call.
    void placeAt(int worldX, int y)
    {
        player.worldX = worldX;
        player.screenX = worldX - levelMap.cameraX;
        player.y = y;
    }
};

// The small player is 34 high, so y 382 puts its feet at 416, the top of row 13 with 32-pixel
// cells.
TEST_F(PlayerTest, StartsSmallOnTheGroundAndStaysThere)
{
    ground();
    EXPECT_EQ(player.screenX, 90);
    EXPECT_EQ(player.worldX, 90);
    EXPECT_EQ(player.y, 382);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.form, FORM_SMALL);
    for (int i = 0; i < 5; ++i) {
        frame(false, false, false);
        EXPECT_EQ(player.y, 382);
        EXPECT_EQ(player.vy, 0);
        EXPECT_FALSE(player.airborne);
    }
}

// The slot is 18 plus half the frame number, rounded down: frame 23 gives 18 + 11 = 29. The height
// grows from 34 to 64 at frame 12, and frame 25, shown by a dead player, is 34 high again.
TEST_F(PlayerTest, FrameTablesServeTwoFramesPerPicture)
{
    EXPECT_EQ(player.frameSlot[0], 18);
    EXPECT_EQ(player.frameSlot[1], 18);
    EXPECT_EQ(player.frameSlot[23], 29);
    EXPECT_EQ(player.frameSlot[24], 30);
    EXPECT_EQ(player.frameSlot[25], 30);
    EXPECT_EQ(player.frameHeight[11], 34);
    EXPECT_EQ(player.frameHeight[12], 64);
    EXPECT_EQ(player.frameHeight[25], 34);
    EXPECT_EQ(player.frameWidth[20], 30);
    EXPECT_EQ(player.frameOutline[12].localCorners[2].y, 64);
}

// The rise starts at 16 pixels a frame and loses 1 each frame: 16 + 15 + ... + 1 = 136.
TEST_F(PlayerTest, JumpRises136PixelsAndLandsBackOnTheGround)
{
    ground();
    frame(false, false, true);
    int highest = player.y;
    int frames = 1;
    // The limit of 60 makes the checks below fail, instead of the test hanging, if the player
    // never lands.
    while (player.airborne && frames < 60) {
        frame(false, false, false);
        highest = std::min(highest, player.y);
        ++frames;
    }
    EXPECT_EQ(highest, 382 - 136);
    EXPECT_EQ(player.y, 382);
    EXPECT_EQ(player.vy, 0);
    EXPECT_FALSE(player.airborne);
    // 16 frames up, one at the top, 16 down to y 382 exactly; the floor row
    // enters the swept cells (and clears airborne) one frame later.
    EXPECT_EQ(frames, 34);
}

TEST_F(PlayerTest, HoldingJumpJumpsOnceUntilItLands)
{
    ground();
    frame(false, false, true);
    EXPECT_EQ(player.vy, -16);
    frame(false, false, true); // held in the air: no new jump
    EXPECT_EQ(player.vy, -15);
}

// The view stands still until screenX reaches 260: 34 frames of 5 pixels take the player there
// from 90, and the last 6 move the camera by 30.
TEST_F(PlayerTest, RunningMovesFivePixelsAFrameAndTheViewFollows)
{
    ground();
    for (int i = 0; i < 40; ++i)
        frame(false, true, false);
    EXPECT_EQ(player.worldX, 90 + 200);
    EXPECT_EQ(player.screenX, 260);
    EXPECT_EQ(levelMap.cameraX, 290 - 260);
    // Left wins when both are held.
    frame(true, true, false);
    EXPECT_EQ(player.vx, -5);
    EXPECT_EQ(player.worldX, 285);
}

// Running back left, the player crosses the view to x 60; from there the
// view follows it.
TEST_F(PlayerTest, RunningBackLeftTheViewFollowsFromSixtyPixels)
{
    ground();
    for (int i = 0; i < 100; ++i)
        frame(false, true, false);
    ASSERT_EQ(levelMap.cameraX, 590 - 260);
    // 40 frames of 5 pixels take screenX from 260 to 60 with the camera still at 330; the next 10
    // pull the camera back by 50.
    for (int i = 0; i < 40; ++i)
        frame(true, false, false);
    EXPECT_EQ(player.screenX, 60);
    EXPECT_EQ(levelMap.cameraX, 590 - 260);
    for (int i = 0; i < 10; ++i)
        frame(true, false, false);
    EXPECT_EQ(player.worldX, 340);
    EXPECT_EQ(player.screenX, 60);
    EXPECT_EQ(levelMap.cameraX, 340 - 60);
}

// The run to the right cycles through frames 0 to 5, the run to the left wraps from 10 back to 6.
// Turning at frame 1 goes on with 8 instead of restarting the cycle.
TEST_F(PlayerTest, RunningCyclesTheRunningFramesBothWays)
{
    ground();
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        frame(false, true, false);
        frames.push_back(player.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    frames.clear();
    for (int i = 0; i < 6; ++i) {
        frame(true, false, false);
        frames.push_back(player.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{8, 9, 10, 6, 7, 8}));
    frame(false, false, false);
    EXPECT_EQ(player.frame, 6); // standing, facing left
}

// The player is 30 wide, so a full step from x 127 would take its right side from 157 to 162, into
// the wall at 160. Cutting the step to 3 leaves it touching, at 130 + 30 = 160.
TEST_F(PlayerTest, WallStopsTheRunAtItsEdge)
{
    ground();
    setCell(12, 5, 202); // x 160 .. 191, standing on the ground row
    placeAt(127, 382);
    frame(false, true, false);
    EXPECT_EQ(player.worldX, 130); // vx shortened to 3
    frame(false, true, false);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.worldX, 130);
    EXPECT_EQ(player.y, 382);
}

// At y 382 the small player overlaps rows 11 and 12, so both cells stand in its way. One full step
// goes from 101 to 96, and the other two frames must not move it.
TEST_F(PlayerTest, TallWallStopsTheRunLeftAndKeepsThePlayerOutOfIt)
{
    ground();
    setCell(11, 2, 202);
    setCell(12, 2, 202); // two cells high, x 64 .. 95
    placeAt(101, 382);
    for (int i = 0; i < 3; ++i)
        frame(true, false, false);
    EXPECT_EQ(player.worldX, 96); // touching the wall, never inside it
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.y, 382);
}

TEST_F(PlayerTest, LeftEdgeOfTheLevelStopsThePlayer)
{
    ground();
    for (int i = 0; i < 25; ++i)
        frame(true, false, false);
    EXPECT_EQ(player.worldX, 0);
    EXPECT_EQ(player.screenX, 0);
    EXPECT_EQ(levelMap.cameraX, 0);
}

// The block covers y 224 to 255. A rise of 16 from y 266 would end at 250, inside it, so vy is
// shortened to 256 - 266 = -10.
TEST_F(PlayerTest, CeilingStopsTheRiseAndStrikesTheBlock)
{
    setCell(7, 3, 202);
    placeAt(100, 266);
    player.vy = -16;
    playerVsTilesAndBlocks();
    EXPECT_EQ(player.vy, -10); // top ends at the block's bottom edge, y 256
    EXPECT_TRUE(player.airborne);
}

// Same place and speed as in the ceiling test, but with a solid cell under the block, so the rise
// must not be shortened.
TEST_F(PlayerTest, BlockWithASolidCellBelowIsAWallNotACeiling)
{
    setCell(7, 3, 201);
    setCell(8, 3, 202);
    placeAt(100, 266);
    player.vy = -16;
    playerVsTilesAndBlocks();
    EXPECT_EQ(player.vy, -16);
    EXPECT_EQ(levelMap.cells[7][3], 201); // no bump, no reaction
    EXPECT_TRUE(soundLog.played.empty());
}

TEST_F(PlayerTest, BigPlayerStandsOnlyWhereTwoCellsAreFree)
{
    // Form and frame are set together because the height goes by the frame: frame 12 is 64 high.
    player.form = FORM_BIG;
    player.frame = 12;
    setCell(12, 3, 202);
    placeAt(100, 320); // lowest row 383, floor row 12 begins at 384
    player.vy = 1;
    playerVsTilesAndBlocks();
    EXPECT_EQ(player.vy, 0);
    EXPECT_FALSE(player.airborne);

    setCell(10, 3, 202); // two rows above the floor cell
    placeAt(100, 300);
    player.vy = 1;
    player.airborne = true;
    playerVsTilesAndBlocks();
    EXPECT_TRUE(player.airborne); // not a floor for the big player
}

TEST_F(PlayerTest, FallingIntoAPitCostsALifeAndRespawnsAtTheStart)
{
    ground(0, 4);
    ground(8, 30); // a pit over columns 5 to 7 (x 160 .. 255)
    placeAt(170, 382);
    player.vy = 0;
    int diedAt = -1;
    int respawnedAt = -1;
    // Death comes in the step and the respawn in the check of a later frame, so the state before
    // each frame is kept to catch both changes.
    for (int i = 0; i < 120 && respawnedAt < 0; ++i) {
        bool wasAlive = player.alive;
        bool wasInPlay = player.inPlay;
        frame(false, false, false);
        if (wasAlive && !player.alive) {
            diedAt = i;
            EXPECT_EQ(player.lives, 4);
            EXPECT_EQ(player.frame, PLAYER_FRAME_DEAD);
            EXPECT_EQ(player.vy, -20);
            EXPECT_GT(player.y, 479);
            EXPECT_EQ(countSound(109), 1);
        }
        if (!wasInPlay && player.inPlay)
            respawnedAt = i;
    }
    ASSERT_GE(diedAt, 0);
    ASSERT_GT(respawnedAt, diedAt);
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(player.form, FORM_SMALL);
    EXPECT_EQ(player.screenX, 90);
    EXPECT_EQ(levelMap.cameraX, 0);
    EXPECT_TRUE(playerInvincible(&player));
    EXPECT_EQ(player.lives, 4);
}

// Two y values one pixel apart pin the limit at which a dead player leaves play. The step only
// clears inPlay; bringing the player back is left to the respawn check.
TEST_F(PlayerTest, RespawnComesOneFrameAfterLeavingTheScreen)
{
    player.alive = false;
    player.y = 469;
    player.vy = 10;
    updatePlayer(&player, &goal, &levelMap); // y 480: its top on the bottom edge, still in play
    EXPECT_TRUE(player.inPlay);
    player.y = 470;
    player.vy = 10;
    player.lives = 2;
    updatePlayer(&player, &goal, &levelMap); // y 481: out of play, not drawn
    EXPECT_FALSE(player.inPlay);
    drawPlayer(&player);
    EXPECT_TRUE(drawLog.slots.empty());
    resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
    EXPECT_TRUE(player.inPlay);
    EXPECT_EQ(player.y, 382);
    EXPECT_EQ(player.invincibleTimer, 30);
    // Hits are ignored in the frame of the respawn and the 29 after it.
    for (int i = 0; i < 29; ++i)
        resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
    // Each check takes 1 off the timer of 30: after 29 checks 1 is left, the next makes it 0, and
    // one more must not take it below 0.
    EXPECT_TRUE(playerInvincible(&player));
    resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
    EXPECT_FALSE(playerInvincible(&player));
    resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
    EXPECT_EQ(player.invincibleTimer, 0);
}

TEST_F(PlayerTest, NoRespawnWithoutLives)
{
    player.inPlay = false;
    player.alive = false;
    player.lives = 0;
    resetPlayer(&player, &levelMap, PLAYER_RESPAWN_CHECK);
    EXPECT_FALSE(player.inPlay);
}

// One hit and its expected result. With dies and shrinks both false, the hit must change neither
// form nor lives and make no sound.
struct HurtCase {
    const char* name;
    PlayerForm form;
    bool invincible;
    bool force;
    bool dies;
    bool shrinks;
};

class HurtTest : public ActorTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HurtTest, DiesShrinksOrShrugsItOff)
{
    const HurtCase& c = GetParam();
    player.form = c.form;
    // Both start frames face left, so a shrink must pick the standing frame 6 and not 0.
    player.frame = c.form == FORM_BIG ? 20 : 8;
    // The feet are at 416 in both forms, 352 + 64 and 382 + 34, which is why shrinking must add 30
    // to y.
    player.y = c.form == FORM_BIG ? 352 : 382;
    player.invincibleTimer = c.invincible ? 12 : 0;
    hurtPlayer(&player, c.force);
    EXPECT_EQ(!player.alive, c.dies);
    EXPECT_EQ(player.lives, c.dies ? 4 : 5);
    if (c.dies) {
        EXPECT_EQ(player.frame, 25);
        EXPECT_EQ(player.vy, -20);
        EXPECT_EQ(soundLog.played, std::vector<int>{109});
    } else if (c.shrinks) {
        EXPECT_EQ(player.form, FORM_SMALL);
        EXPECT_EQ(player.frame, 6); // was facing left
        EXPECT_EQ(player.y, 382);   // feet in place
        EXPECT_EQ(player.invincibleTimer, 30);
        EXPECT_EQ(soundLog.played, std::vector<int>{107});
    } else {
        EXPECT_EQ(player.form, c.form);
        EXPECT_TRUE(soundLog.played.empty());
    }
}

// The last two cases show that force overrides both the timer and the big form. Each name becomes
// part of a test name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hits, HurtTest,
                         ::testing::Values(HurtCase{"smallDies", FORM_SMALL, false, false, true, false},
                                           HurtCase{"bigShrinks", FORM_BIG, false, false, false, true},
                                           HurtCase{"invincibleSmallIsSafe", FORM_SMALL, true, false, false, false},
                                           HurtCase{"invincibleBigIsSafe", FORM_BIG, true, false, false, false},
                                           HurtCase{"forcedDiesWhileInvincible", FORM_SMALL, true, true, true, false},
                                           HurtCase{"forcedDiesWhileBig", FORM_BIG, false, true, true, false}),
                         [](const ::testing::TestParamInfo<HurtCase>& info) { return std::string(info.param.name); });

// The goal is at x 5651 and the player is 30 wide, so steps of 5, 5 and 1 end at 5621 and the
// fourth frame adds nothing.
TEST_F(PlayerTest, ReachingTheGoalStopsThePlayerAndSetsReached)
{
    ground();
    levelMap.cameraX = levelMap.levelRight - PLAYFIELD_WIDTH;
    placeAt(5610, 382);
    for (int i = 0; i < 4; ++i)
        frame(false, true, false);
    EXPECT_EQ(player.worldX, 5621);
    EXPECT_TRUE(goal.reached);
    EXPECT_GE(countSound(108), 1);
    EXPECT_EQ(player.screenX, 394);
}

// The fire press is steered alone so that firePose can be checked before a step shows the pose.
TEST_F(PlayerTest, StandingAfterAThrowShowsTheThrowingFrameOnce)
{
    ground();
    player.shotAllowance = 1;
    steerPlayer(&player, &shotTable, PlayControls{false, false, false, true});
    EXPECT_TRUE(player.firePose);
    frame(false, false, false);
    EXPECT_EQ(player.frame, 2);
    frame(false, false, false);
    EXPECT_EQ(player.frame, 0);
}

// A level reset restores position, camera, timer and pose but keeps form, lives, shots and coins;
// a game reset also puts form, lives and shots back to their first values.
TEST_F(PlayerTest, LevelResetKeepsABigPlayerBig)
{
    player.form = FORM_BIG;
    player.frame = 17;
    player.lives = 3;
    player.shotAllowance = 4;
    player.coins = 7;
    player.invincibleTimer = 12;
    player.firePose = true; // a throw just before the end
    levelMap.cameraX = 800;
    resetPlayer(&player, &levelMap, PLAYER_RESET_LEVEL);
    EXPECT_EQ(player.frame, 12);
    EXPECT_EQ(player.y, 352);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.shotAllowance, 4);
    EXPECT_EQ(player.coins, 7);
    EXPECT_FALSE(playerInvincible(&player));
    EXPECT_FALSE(player.firePose);
    EXPECT_EQ(levelMap.cameraX, 0);
    // Set again because the level reset cleared it; otherwise the last check would prove nothing.
    player.invincibleTimer = 12;
    resetPlayer(&player, &levelMap, PLAYER_RESET_GAME);
    EXPECT_EQ(player.form, FORM_SMALL);
    EXPECT_EQ(player.y, 382);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.shotAllowance, 0);
    EXPECT_FALSE(playerInvincible(&player));
}

TEST_F(PlayerTest, DrawsTheCurrentFrameAndTheGoalWhenInView)
{
    player.frame = 3;
    EXPECT_EQ(drawPlayer(&player), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].slot, 19);
    EXPECT_EQ(drawLog.slots[0].x, 90);
    EXPECT_EQ(drawLog.slots[0].y, 382);
    EXPECT_TRUE(drawLog.slots[0].keyed);

    drawLog.slots.clear();
    // A goal out of view counts as success: the result is 0 although nothing is drawn.
    EXPECT_EQ(drawGoal(&goal, levelMap.cameraX), 0); // camera at 0: the goal is far right
    EXPECT_TRUE(drawLog.slots.empty());
    levelMap.cameraX = 5215;
    EXPECT_EQ(drawGoal(&goal, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].x, 5651 - 5215);
    EXPECT_EQ(drawLog.slots[0].y, 66);
    EXPECT_EQ(drawLog.slots[0].slot, 69);

    // The camera still shows the goal here, so both functions attempt a draw and must pass its
    // failure on as -1.
    drawLog.failing = true;
    EXPECT_EQ(drawPlayer(&player), -1);
    EXPECT_EQ(drawGoal(&goal, levelMap.cameraX), -1);
}

} // namespace
