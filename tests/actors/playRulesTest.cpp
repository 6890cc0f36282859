// Rules of play that a small change to the actor code would break without
// changing a shipped level's replay: the order of a play frame, respawn,
// stomps, platforms, enemy edges, animation frames, tile scans, shots and
// effects. Each case is a small scene on the fixture's ground.
#include "actorFixture.h"
#include "catalogue.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr PlayControls NO_CONTROLS{false, false, false, false};

class PlayRulesTest : public ActorTest {
protected:
    // The player standing on the ground at worldX in the given form and frame.
    void standAt(int worldX, PlayerForm form, int frame)
    {
        player.form = form;
        player.frame = frame;
        player.worldX = worldX;
        player.screenX = worldX - levelMap.cameraX;
        player.y = levelMap.startFloorY - player.frameHeight[frame] + 1;
        player.vx = 0;
        player.vy = 0;
        player.airborne = false;
    }
};

// The respawn check runs before the player's step: a dead player that falls
// out of the screen comes back in the next frame, not in the same one.
TEST_F(PlayRulesTest, RespawnComesInTheFrameAfterTheDeadPlayerLeftTheScreen)
{
    ground();
    player.alive = false;
    player.frame = PLAYER_FRAME_DEAD;
    player.y = 470;
    player.vy = 15;
    runPlayFrame(&play, NO_CONTROLS);
    EXPECT_FALSE(player.inPlay);
    runPlayFrame(&play, NO_CONTROLS);
    EXPECT_TRUE(player.inPlay);
    EXPECT_TRUE(player.alive);
}

// The player's step comes before the bumped blocks: a block struck in this
// frame already rises in it.
TEST_F(PlayRulesTest, StruckBlockRisesInTheFrameOfTheStrike)
{
    ground();
    setCell(9, 3, TILE_BRICK);
    standAt(97, FORM_SMALL, 0);
    player.y = 330;
    player.vy = -16;
    player.airborne = true;
    runPlayFrame(&play, NO_CONTROLS);
    const BumpedBlock& bump = bumpTable.blocks[0];
    ASSERT_TRUE(bump.active);
    EXPECT_EQ(bump.y, 9 * 32 - 6);
}

// Dying stops the player; coming back is always small, without shots,
// invincible for a while, at the start.
TEST_F(PlayRulesTest, DeathStopsThePlayerAndRespawnIsSmallWithoutShots)
{
    ground();
    standAt(300, FORM_BIG, 12);
    player.shotAllowance = 3;
    player.vx = 5;
    hurtPlayer(&player, true);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.vy, -20);
    for (int frame = 0; frame < 200 && !player.alive; ++frame)
        runPlayFrame(&play, NO_CONTROLS);
    ASSERT_TRUE(player.alive);
    EXPECT_EQ(player.form, FORM_SMALL);
    EXPECT_EQ(player.frame, 0);
    EXPECT_EQ(player.shotAllowance, 0);
    EXPECT_EQ(player.lives, 4);
    EXPECT_EQ(player.invincibleTimer, PLAYER_INVINCIBLE_FRAMES);
    EXPECT_EQ(player.worldX, levelMap.startScreenX);
}

struct StompCase {
    const char* name;
    int y;  // the small player's top edge; the walker stands at y 384 (bottom 416)
    int vy; // the player's vertical speed
    bool stomps;
};

class StompTest : public PlayRulesTest, public ::testing::WithParamInterface<StompCase> {};

// Only a player falling onto an enemy from above stomps it; rising, level
// or from the side it is the player who is hurt.
TEST_P(StompTest, OnlyFallingFromAboveStomps)
{
    const StompCase& c = GetParam();
    ground();
    Enemy* walker = placeEnemy('0', 200, 384);
    standAt(200, FORM_SMALL, 0);
    player.y = c.y;
    player.vy = c.vy;
    player.airborne = true;
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_EQ(!walker->alive, c.stomps);
    EXPECT_EQ(player.alive, c.stomps);
    if (c.stomps) {
        EXPECT_EQ(walker->frame, ENEMY_FRAME_FLAT);
        EXPECT_EQ(player.vy, -6);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StompTest,
                         ::testing::Values(StompCase{"fallingOntoItsHead", 355, 5, true},
                                           StompCase{"risingIntoIt", 355, -5, false},
                                           StompCase{"levelInTheAir", 355, 0, false},
                                           StompCase{"fallingIntoItsSide", 384, 5, false}),
                         [](const ::testing::TestParamInfo<StompCase>& info) { return std::string(info.param.name); });

// A platform the player touches does not end the contact test: the enemy
// after it in the list still hurts the player.
TEST_F(PlayRulesTest, PlatformContactLetsTheNextEnemyBeDealtWith)
{
    ground();
    placeEnemy('4', 180, 380);
    placeEnemy('0', 200, 384);
    standAt(200, FORM_SMALL, 0);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(player.alive);
}

// A walker reaching the level's right end turns round there.
TEST_F(PlayRulesTest, WalkerTurnsAtTheLevelsRightEnd)
{
    ground();
    levelMap.cameraX = levelMap.levelRight - PLAYFIELD_WIDTH;
    Enemy* walker = placeEnemy('0', levelMap.levelRight - 36 - 1, 384);
    walker->vx = 3;
    walker->dir = 1;
    updateEnemies(&enemyList, &levelMap);
    EXPECT_EQ(walker->x, levelMap.levelRight - 36);
    EXPECT_EQ(walker->dir, -1);
    EXPECT_EQ(walker->vx, -3);
}

// A bobber placed near the top never rises out of the picture: it moves 5
// a frame and turns where the next step would reach row 0 or above.
TEST_F(PlayRulesTest, BobberNearTheTopStaysInThePicture)
{
    for (const auto& [placed, highestRow] : {std::pair{12, 2}, std::pair{11, 1}, std::pair{10, 5}}) {
        enemyList.count = 0;
        Enemy* bobber = placeEnemy('2', 300, placed);
        int highest = bobber->y;
        for (int frame = 0; frame < 100; ++frame) {
            const int before = bobber->y;
            updateEnemies(&enemyList, &levelMap);
            highest = std::min(highest, bobber->y);
            // It turns without a pause and goes back down at its full speed.
            ASSERT_EQ(std::abs(bobber->y - before), 5) << "placed at " << placed << ", frame " << frame;
        }
        EXPECT_EQ(highest, highestRow) << "placed at " << placed;
    }
}

struct AnimationCase {
    const char* name;
    PlayerForm form;
    int frame; // before the step
    int vx;
    int next;  // after it
};

class AnimationTest : public PlayRulesTest, public ::testing::WithParamInterface<AnimationCase> {};

// Running cycles through the frames of its direction, turning enters the
// other direction's cycle, standing shows the standing frame of the side
// faced; small frames 0-5 right, 6-11 left; big 12-17 right, 18-23 left.
TEST_P(AnimationTest, StepShowsTheNextFrame)
{
    const AnimationCase& c = GetParam();
    ground();
    standAt(300, c.form, c.frame);
    player.vx = c.vx;
    updatePlayer(&player, &goal, &levelMap);
    EXPECT_EQ(player.frame, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTest,
    ::testing::Values(AnimationCase{"smallRightWraps", FORM_SMALL, 5, 5, 0},
                      AnimationCase{"smallTurnsRight", FORM_SMALL, 8, 5, 1},
                      AnimationCase{"smallTurnsLeft", FORM_SMALL, 2, -5, 8},
                      AnimationCase{"smallTurnsLeftFromTheLastRightFrame", FORM_SMALL, 5, -5, 6},
                      AnimationCase{"smallLeftWraps", FORM_SMALL, 10, -5, 6},
                      AnimationCase{"bigRuns", FORM_BIG, 12, 5, 13},
                      AnimationCase{"bigRightWraps", FORM_BIG, 17, 5, 12},
                      AnimationCase{"bigTurnsRight", FORM_BIG, 20, 5, 13},
                      AnimationCase{"bigTurnsLeft", FORM_BIG, 12, -5, 20},
                      AnimationCase{"bigTurnsLeftFromTheLastRightFrame", FORM_BIG, 17, -5, 18},
                      AnimationCase{"bigLeftWraps", FORM_BIG, 22, -5, 18},
                      AnimationCase{"bigStandsFacingLeft", FORM_BIG, 21, 0, 18},
                      AnimationCase{"bigStandsFacingRight", FORM_BIG, 15, 0, 12},
                      // Standing, at the edges between the two sides' frames.
                      AnimationCase{"smallStandsFromLastRightFrame", FORM_SMALL, 5, 0, 0},
                      AnimationCase{"smallStandsFromFirstLeftFrame", FORM_SMALL, 6, 0, 6},
                      AnimationCase{"bigStandsFromLastRightFrame", FORM_BIG, 17, 0, 12},
                      AnimationCase{"bigStandsFromFirstLeftFrame", FORM_BIG, 18, 0, 18}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return std::string(info.param.name); });

// Shrinking and growing keep the side the player faces.
TEST_F(PlayRulesTest, ShrinkingAndGrowingKeepTheSideFaced)
{
    ground();
    const struct {
        int big, small;
    } pairs[] = {{12, 0}, {17, 0}, {18, 6}, {23, 6}};
    for (const auto& pair : pairs) {
        standAt(300, FORM_BIG, pair.big);
        player.invincibleTimer = 0;
        hurtPlayer(&player, false);
        EXPECT_EQ(player.frame, pair.small) << "shrinking from " << pair.big;
    }
    for (const auto& [small, big] : {std::pair{5, 12}, std::pair{6, 18}, std::pair{11, 18}}) {
        standAt(300, FORM_SMALL, small);
        itemTable.items[0].active = true;
        itemTable.items[0].kind = ITEM_GROW;
        itemTable.items[0].x = 300;
        itemTable.items[0].y = 385;
        playerVsItems(&player, &itemTable, &levelMap);
        EXPECT_EQ(player.frame, big) << "growing from " << small;
    }
}

struct SweepCase {
    const char* name;
    int x;  // a walker's left edge (36 wide)
    int vx; // before the test
    std::vector<int> wallColumns; // solid cells in row 9
    int expectedVx;
    int y = 9 * 32; // its top edge, at row 9 unless given
    int vy = 0;
};

class SweepTest : public PlayRulesTest, public ::testing::WithParamInterface<SweepCase> {};

// Sideways, the cells are scanned from the side the actor moves to, the
// first solid cell of the row decides, and moving left the columns it
// already covers count too.
TEST_P(SweepTest, FirstSolidCellInTheDirectionOfTravelStopsTheActor)
{
    const SweepCase& c = GetParam();
    for (int column : c.wallColumns)
        setCell(9, column, 202);
    Enemy* walker = placeEnemy('0', c.x, c.y);
    walker->vx = c.vx;
    walker->vy = c.vy;
    enemyVsTiles(walker, &levelMap);
    EXPECT_EQ(walker->vx, c.expectedVx);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweepTest,
    ::testing::Values(SweepCase{"rightNearerWallDecides", 0, 60, {2, 3}, 2 * 32 - 36},
                      SweepCase{"leftNearerWallDecides", 200, -60, {4, 5}, 6 * 32 - 200},
                      SweepCase{"leftCoveredColumnCounts", 200, -60, {6}, 7 * 32 - 200},
                      // Its rightmost pixel alone lies in column 7 (x 189 + 35 = 224).
                      SweepCase{"leftRightmostPixelsColumnCounts", 189, -10, {7}, 8 * 32 - 189},
                      // Standing still in height, every row it covers counts, its top row too.
                      SweepCase{"wallBesideTheTopRowOnly", 0, 60, {2}, 2 * 32 - 36, 9 * 32 + 16},
                      // Its bottom pixel in the block's top pixel row: a wall; a pixel
                      // higher, falling onto it: a floor, and the sideways step stands.
                      SweepCase{"bottomPixelInTheBlocksTopRow", 0, 60, {2}, 2 * 32 - 36, 9 * 32 - 31},
                      SweepCase{"bottomPixelAboveTheBlock", 0, 60, {2}, 60, 9 * 32 - 32, 1}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// A block with a solid cell two rows below it in the big player's reach is
// part of a wall, not a ceiling: the rise goes on.
TEST_F(PlayRulesTest, BigPlayerTreatsABlockWithACellTwoRowsBelowAsAWall)
{
    setCell(6, 3, 202);
    setCell(8, 3, 202);
    standAt(96, FORM_BIG, 12);
    player.y = 230;
    player.vy = -16;
    playerVsTiles(&player, &levelMap);
    EXPECT_EQ(player.vy, -16);
}

// Falling past two stacked blocks, each row's first solid cell decides in
// turn. An item standing or moving right looks one cell above the lower
// block, finds the upper one and lands on top; moving left it does not look,
// and the lower block's floor is the last word.
TEST_F(PlayRulesTest, AnItemStandingOrMovingRightLandsOnTheUpperOfTwoStackedBlocks)
{
    setCell(9, 5, 202);
    setCell(10, 5, 202);
    const struct {
        int vx;
        int expectedVy;
    } cases[] = {{0, 0}, {2, 0}, {-2, 10 * 32 - 257 - 31}};
    for (const auto& c : cases) {
        initItems(&itemTable);
        Item item = itemTable.items[0];
        item.x = 5 * 32;
        item.y = 257; // its bottom row, 287, is just above the upper block
        item.vx = c.vx;
        item.vy = 40;
        itemVsTiles(&item, &levelMap);
        EXPECT_EQ(item.vy, c.expectedVy) << "moving at " << c.vx;
        EXPECT_FALSE(item.airborne);
    }
}

// The big player throws from half its height.
TEST_F(PlayRulesTest, ShotLeavesFromHalfThePlayersHeight)
{
    ground();
    player.shotAllowance = 1;
    for (PlayerForm form : {FORM_SMALL, FORM_BIG}) {
        shotTable = newShotTable();
        standAt(300, form, form == FORM_BIG ? 12 : 0);
        fireShot(&shotTable, &player);
        EXPECT_EQ(shotTable.shots[0].y, player.y + player.frameHeight[player.frame] / 2) << form;
    }
}

TEST_F(PlayRulesTest, ShotBouncesAtFiveAndIsGoneBelowThePicture)
{
    ground(0, 10); // up to x 351
    Shot& shot = shotTable.shots[0];
    shot.active = true;
    shot.x = 300;
    shot.y = 400; // resting on the ground: bottom at 415
    shot.vx = 12;
    shot.vy = 0;
    updateShots(&shotTable, 1, &levelMap);
    EXPECT_EQ(shot.vy, -5);
    EXPECT_EQ(shot.y, 395);

    shot.x = 450; // in view, over no ground
    shot.y = 478;
    shot.vy = 5;
    updateShots(&shotTable, 1, &levelMap);
    EXPECT_FALSE(shot.active);
}

// A broken brick's four pieces start from its quarters, fly apart and fall,
// and each is gone once it reaches the bottom of the picture.
TEST_F(PlayRulesTest, BrokenBrickPiecesFlyApartAndAreGoneAtTheBottom)
{
    setCell(9, 3, TILE_BRICK);
    standAt(97, FORM_BIG, 12);
    player.y = 330;
    player.vy = -16;
    playerVsTilesAndBlocks();
    struct Piece {
        int x, y, vx, vy;
    };
    const Piece expected[] = {{96, 288, -3, -18}, {112, 288, 3, -18}, {96, 304, -3, -10}, {112, 304, 3, -10}};
    for (int i = 0; i < 4; ++i) {
        const Effect& e = effectTable.effects[i];
        ASSERT_TRUE(e.active) << i;
        EXPECT_EQ(e.kind, EFFECT_DEBRIS);
        EXPECT_EQ(e.x, expected[i].x) << i;
        EXPECT_EQ(e.y, expected[i].y) << i;
        EXPECT_EQ(e.vx, expected[i].vx) << i;
        EXPECT_EQ(e.vy, expected[i].vy) << i;
    }
    drawLog.slots.clear();
    ASSERT_EQ(drawEffects(&effectTable, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 4u);
    for (const auto& drawn : drawLog.slots)
        EXPECT_EQ(drawn.slot, SLOT_SHOW_FIRST); // each piece shows the debris picture
    for (int frame = 0; frame < 100 && activeEffects() > 0; ++frame) {
        updateEffects(&effectTable);
        for (const Effect& e : effectTable.effects)
            ASSERT_FALSE(e.active && e.y >= 480) << "a piece below the picture in frame " << frame;
        // The pieces fly apart sideways at their own speeds.
        for (int i = 0; i < 4; ++i)
            if (effectTable.effects[i].active) {
                EXPECT_EQ(effectTable.effects[i].x, expected[i].x + (frame + 1) * expected[i].vx) << i;
            }
    }
    EXPECT_EQ(activeEffects(), 0);
}

// The coin spins through its two pictures, two frames each.
TEST_F(PlayRulesTest, CoinShowsEachOfItsPicturesForTwoFrames)
{
    setCell(9, 3, TILE_QUESTION);
    standAt(97, FORM_SMALL, 0);
    player.y = 330;
    player.vy = -16;
    playerVsTilesAndBlocks();
    ASSERT_EQ(activeEffects(), 1);
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        updateEffects(&effectTable);
        drawLog.slots.clear();
        ASSERT_EQ(drawEffects(&effectTable, levelMap.cameraX), 0);
        ASSERT_EQ(drawLog.slots.size(), 1u);
        shown.push_back(drawLog.slots[0].slot);
    }
    const int a = SLOT_SHOW_FIRST + 1, b = SLOT_SHOW_FIRST + 2;
    EXPECT_EQ(shown, (std::vector<int>{a, b, b, a}));
}

} // namespace
