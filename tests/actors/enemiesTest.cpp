#include "actorFixture.h"
#include "objectList.h"

#include <algorithm>

namespace {

class EnemyTest : public ActorTest {
protected:
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            updateEnemies(&enemyList, &levelMap);
    }
    // The small player's box overlapping the enemy's top, falling onto it.
    void dropPlayerOnto(const Enemy* e)
    {
        player.worldX = e->x;
        player.y = e->y - 34 + 5;
        player.vy = 5;
        player.airborne = true;
    }
    void standPlayerAt(int worldX)
    {
        player.worldX = worldX;
        player.y = 382;
        player.vy = 0;
        player.airborne = false;
    }
};

TEST_F(EnemyTest, EnemiesOutsideTheViewAreFrozen)
{
    Enemy* ahead = placeEnemy('0', 577, 100); // one pixel beyond the view
    steps(3);
    EXPECT_EQ(ahead->x, 577);
    EXPECT_EQ(ahead->y, 100);
    levelMap.cameraX = 1;
    steps(1);
    EXPECT_NE(ahead->y, 100);

    Enemy* behind = placeEnemy('0', 100, 100);
    levelMap.cameraX = 137; // behind's screen x is -37: one pixel out
    steps(3);
    EXPECT_EQ(behind->x, 100);
    EXPECT_EQ(behind->y, 100);
}

TEST_F(EnemyTest, WalkerClosesTheGapToAWallAndTurnsRound)
{
    ground();
    setCell(12, 2, 202); // wall x 64 .. 95
    Enemy* walker = placeEnemy('0', 98, 384);
    steps(1);
    EXPECT_EQ(walker->x, 96); // vx shortened to -2
    steps(1);
    EXPECT_EQ(walker->dir, 1);
    EXPECT_EQ(walker->vx, 3);
    EXPECT_EQ(walker->x, 99);
    EXPECT_EQ(walker->y, 384);
}

struct Pacer {
    char kind;
    int y; // standing on the ground
};

class PacingTest : public EnemyTest, public ::testing::WithParamInterface<Pacer> {};

TEST_P(PacingTest, PacesBetweenTallWallsWithItsFramesInTheTable)
{
    ground();
    for (int row : {11, 12}) {
        setCell(row, 2, 202);
        setCell(row, 9, 202); // walls at x 64 .. 95 and 288 .. 319
    }
    Enemy* e = placeEnemy(GetParam().kind, 200, GetParam().y);
    int turns = 0;
    int lastDir = e->dir;
    bool facedRight = false;
    for (int i = 0; i < 400; ++i) {
        steps(1);
        ASSERT_GE(e->frame, 0);
        ASSERT_LE(e->frame, 11);
        ASSERT_GE(e->x, 96);
        ASSERT_LE(e->x, 288 - 36);
        ASSERT_EQ(e->y, GetParam().y);
        facedRight = facedRight || e->frame < 6;
        turns += e->dir != lastDir;
        lastDir = e->dir;
    }
    EXPECT_GE(turns, 4);
    EXPECT_TRUE(facedRight);
    EXPECT_TRUE(e->alive);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PacingTest, ::testing::Values(Pacer{'0', 384}, Pacer{'1', 366}));

// An enemy at rest shows the first frame of the side it faces.
TEST_F(EnemyTest, AnEnemyAtRestShowsTheFirstFrameOfItsSide)
{
    ground();
    for (const auto& [before, after] : {std::pair{3, 0}, std::pair{0, 0}, std::pair{9, 6}, std::pair{6, 6}}) {
        Enemy* walker = placeEnemy('0', 200, 384);
        walker->vx = 0;
        walker->frame = before;
        steps(1);
        EXPECT_EQ(walker->frame, after) << "from frame " << before;
    }
}

// Moving, an enemy steps through the six frames of the side it moves to and
// starts again at that side's first; one turning enters the other side's
// cycle at its start. A bobber always shows the right-hand cycle.
TEST_F(EnemyTest, AMovingEnemyCyclesThroughTheFramesOfItsSide)
{
    ground();
    struct Case {
        char kind;
        int vx, before, after;
    };
    const Case cases[] = {
        {'0', 3, 0, 1},  {'0', 3, 4, 5},   {'0', 3, 5, 0},   {'0', 3, 8, 0},  {'0', 3, 11, 0},
        {'0', -3, 6, 7}, {'0', -3, 10, 11}, {'0', -3, 11, 6}, {'0', -3, 2, 6}, {'0', -3, 5, 6},
        {'2', 0, 4, 5},  {'2', 0, 5, 0},
        // A step a wall cut to one pixel still moves it.
        {'0', 1, 2, 3},  {'0', -1, 7, 8},
    };
    for (const Case& c : cases) {
        Enemy* e = placeEnemy(c.kind, 200, c.kind == '2' ? 200 : 384);
        e->vx = c.vx;
        e->frame = c.before;
        steps(1);
        EXPECT_EQ(e->frame, c.after) << "kind " << c.kind << " vx " << c.vx << " from frame " << c.before;
    }
}

// A level with fewer enemies than the last leaves the last one's records
// behind its count: they neither move nor show.
TEST_F(EnemyTest, OnlyTheLevelsOwnEnemiesActAndShow)
{
    ground();
    parseObjectList(&enemyList, "0,100,384,%0,200,384,%0,300,384,%", 3);
    parseObjectList(&enemyList, "0,150,384,%", 1);
    ASSERT_EQ(enemyList.count, 1);
    ASSERT_TRUE(enemyList.records[1].active); // the last level's, left as it was
    updateEnemies(&enemyList, &levelMap);
    EXPECT_EQ(enemyList.records[0].x, 150 - 3);
    EXPECT_EQ(enemyList.records[1].x, 200);
    EXPECT_EQ(drawEnemies(&enemyList, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].x, 147);
}

TEST_F(EnemyTest, WalkerAtTheLevelsLeftEndTurnsRight)
{
    ground();
    Enemy* walker = placeEnemy('0', 2, 384);
    Enemy* onTheEdge = placeEnemy('0', 3, 300); // reaches x 0 itself: it turns only past it
    steps(1);
    EXPECT_EQ(walker->x, 0);
    EXPECT_EQ(walker->dir, 1);
    EXPECT_EQ(walker->vx, 3);
    EXPECT_EQ(onTheEdge->x, 0);
    EXPECT_EQ(onTheEdge->dir, -1);
    EXPECT_EQ(onTheEdge->vx, -3);
}

TEST_F(EnemyTest, StompSquashesTheWalkerWhichSinksOutOfTheLevel)
{
    ground();
    Enemy* walker = placeEnemy('0', 200, 384);
    dropPlayerOnto(walker);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(walker->alive);
    EXPECT_EQ(walker->frame, ENEMY_FRAME_FLAT);
    EXPECT_EQ(walker->y, 384 + 22); // 36 x 10 with its feet in place
    EXPECT_EQ(walker->vx, 0);
    EXPECT_EQ(player.vy, -6);
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(countSound(105), 1);
    int frames = 0;
    while (walker->active && frames < 100) {
        steps(1);
        ++frames;
    }
    EXPECT_FALSE(walker->active);
    EXPECT_GT(walker->y, 480);
}

TEST_F(EnemyTest, TouchingAnEnemyOtherwiseHurtsThePlayer)
{
    ground();
    placeEnemy('0', 200, 384);
    standPlayerAt(180);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(player.alive);
    EXPECT_EQ(player.lives, 4);
}

TEST_F(EnemyTest, OnlyTheFirstEnemyTouchedIsDealtWith)
{
    Enemy* first = placeEnemy('0', 200, 384);
    Enemy* second = placeEnemy('0', 200, 384);
    dropPlayerOnto(first);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(first->alive);
    EXPECT_TRUE(second->alive);
    EXPECT_TRUE(player.alive);
}

TEST_F(EnemyTest, ShellIsKickedAwayFromThePlayerAndHurtsOnlyOnItsReturn)
{
    ground();
    Enemy* shelled = placeEnemy('1', 200, 366);
    dropPlayerOnto(shelled);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    ASSERT_TRUE(isShell(shelled));
    EXPECT_TRUE(shelled->shellResting);
    EXPECT_EQ(shelled->y, 366 + 22); // 32 x 28 on the ground
    EXPECT_EQ(shelled->frameWidth[shelled->frame], 32);

    // A resting shell lies still.
    steps(3);
    EXPECT_EQ(shelled->x, 200);
    EXPECT_EQ(shelled->y, 388);

    standPlayerAt(225); // touching from the right
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(shelled->shellResting);
    EXPECT_EQ(shelled->vx, -7);
    EXPECT_EQ(shelled->dir, -1);
    EXPECT_TRUE(shelled->touchingPlayer);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX); // still in contact: no harm
    EXPECT_TRUE(player.alive);

    standPlayerAt(400); // apart
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(shelled->touchingPlayer);
    standPlayerAt(225); // the shell comes back
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(player.alive);
}

TEST_F(EnemyTest, KickedFromTheLeftTheShellGoesRight)
{
    Enemy* shelled = placeEnemy('1', 200, 366);
    shelled->frame = ENEMY_FRAME_FLAT;
    shelled->alive = false;
    shelled->shellResting = true;
    standPlayerAt(180);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_EQ(shelled->vx, 7);
    EXPECT_EQ(enemySpeed(shelled), 7);
}

// Kicked from its right, a shell goes left whichever way it faced before,
// so a wall sends it back.
TEST_F(EnemyTest, AShellKickedLeftComesBackFromAWallWhicheverWayItFacedBefore)
{
    ground();
    setCell(12, 2, 202); // wall x 64 .. 95
    Enemy* shelled = placeEnemy('1', 200, 366);
    shelled->frame = ENEMY_FRAME_FLAT;
    shelled->alive = false;
    shelled->shellResting = true;
    shelled->dir = 1; // it walked right before it was stomped
    standPlayerAt(220);
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    ASSERT_EQ(shelled->vx, -7);
    int nearest = shelled->x;
    for (int i = 0; i < 40 && shelled->vx <= 0; ++i) {
        steps(1);
        nearest = std::min(nearest, shelled->x);
    }
    EXPECT_EQ(shelled->vx, 7);
    EXPECT_EQ(nearest, 96);
}

Enemy* movingShell(Enemy* e, int vx)
{
    e->frame = ENEMY_FRAME_FLAT;
    e->alive = false;
    e->shellResting = false;
    e->vx = vx;
    e->dir = vx > 0 ? 1 : -1;
    return e;
}

TEST_F(EnemyTest, MovingShellKnocksOverWhatItTouches)
{
    Enemy* shell = movingShell(placeEnemy('1', 200, 388), 7);
    Enemy* walker = placeEnemy('0', 220, 384);
    Enemy* hopper = placeEnemy('3', 210, 366);
    Enemy* platform = placeEnemy('4', 200, 380);
    enemiesVsEnemies(&enemyList, levelMap.cameraX);
    EXPECT_EQ(walker->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_TRUE(walker->shellResting);
    EXPECT_FALSE(hopper->alive);
    EXPECT_TRUE(platform->alive);
    EXPECT_TRUE(isMovingShell(shell));
    EXPECT_EQ(countSound(105), 2);
}

TEST_F(EnemyTest, TwoMovingShellsKnockEachOtherOver)
{
    Enemy* a = movingShell(placeEnemy('1', 200, 388), 7);
    Enemy* b = movingShell(placeEnemy('1', 220, 388), -7);
    enemiesVsEnemies(&enemyList, levelMap.cameraX);
    EXPECT_EQ(a->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_EQ(b->frame, ENEMY_FRAME_KNOCKED);
}

TEST_F(EnemyTest, MovingShellLeavingTheViewIsGoneButARestingOneStays)
{
    ground();
    Enemy* moving = movingShell(placeEnemy('1', 570, 388), 7);
    Enemy* resting = placeEnemy('1', 100, 388);
    resting->frame = ENEMY_FRAME_FLAT;
    resting->alive = false;
    resting->shellResting = true;
    resting->vx = 0;
    steps(1);
    EXPECT_FALSE(moving->active);
    levelMap.cameraX = 400; // the resting shell is out of view now
    steps(5);
    EXPECT_TRUE(resting->active);
}

TEST_F(EnemyTest, SameWayCatchingUpTurnsTheFirstRoundButOpposingOnesPass)
{
    Enemy* a = placeEnemy('0', 200, 384);
    Enemy* b = placeEnemy('0', 220, 384);
    enemiesVsEnemies(&enemyList, levelMap.cameraX);
    EXPECT_EQ(a->dir, 1);
    EXPECT_EQ(a->vx, 3);
    EXPECT_EQ(b->dir, -1);

    enemiesVsEnemies(&enemyList, levelMap.cameraX); // now facing each other: nothing
    EXPECT_EQ(a->dir, 1);
    EXPECT_EQ(b->dir, -1);
}

// A walker turned round by a wall on its right goes left exactly as one
// placed going left: catching up with such a one, it is the one that turns.
TEST_F(EnemyTest, WalkerTurnedByAWallOnItsRightFacesLeftLikeOnePlacedSo)
{
    ground();
    setCell(12, 10, 202); // wall x 320 .. 351
    Enemy* walker = placeEnemy('0', 270, 384);
    walker->dir = 1;
    walker->vx = 3;
    for (int i = 0; i < 30 && walker->vx >= 0; ++i)
        steps(1);
    ASSERT_EQ(walker->vx, -3);
    EXPECT_EQ(walker->x + 36, 320 - 3); // stopped at the wall, then one step back
    Enemy* other = placeEnemy('0', walker->x - 20, 384);
    enemiesVsEnemies(&enemyList, levelMap.cameraX);
    EXPECT_EQ(walker->vx, 3);
    EXPECT_EQ(other->vx, -3);
}

// One just out of view still counts: a walker in view that catches it up
// going the same way turns round, whatever their order in the list.
TEST_F(EnemyTest, AWalkerTurnsOnCatchingUpWithOneJustOutOfView)
{
    Enemy* ahead = placeEnemy('0', PLAYFIELD_WIDTH + 5, 384);   // out of view, checks nothing itself
    Enemy* behind = placeEnemy('0', PLAYFIELD_WIDTH - 20, 384); // in view, overlapping it
    behind->dir = ahead->dir = 1;
    behind->vx = ahead->vx = 3;
    enemiesVsEnemies(&enemyList, levelMap.cameraX);
    EXPECT_EQ(behind->dir, -1);
    EXPECT_EQ(behind->vx, -3);
    EXPECT_EQ(ahead->dir, 1);
}

TEST_F(EnemyTest, HopperJumpsAfterEveryLanding)
{
    ground();
    Enemy* hopper = placeEnemy('3', 200, 366);
    hopper->vx = 0; // watch the jumps only
    hopper->shellResting = true; // keeps it from turning round into motion
    int highest = 366;
    int landings = 0;
    bool wasUp = false;
    for (int i = 0; i < 80; ++i) {
        steps(1);
        highest = std::min(highest, hopper->y);
        if (wasUp && hopper->y == 366)
            ++landings;
        wasUp = hopper->y < 366;
    }
    EXPECT_EQ(highest, 366 - 120);
    EXPECT_GE(landings, 2);
}

TEST_F(EnemyTest, BobberMovesBetween95AboveAndBelowItsHome)
{
    Enemy* bobber = placeEnemy('2', 300, 200);
    int lowest = 200, highest = 200;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        highest = std::min(highest, bobber->y);
        lowest = std::max(lowest, bobber->y);
        ASSERT_LE(bobber->frame, 5);
    }
    EXPECT_EQ(highest, 105);
    EXPECT_EQ(lowest, 295);
    EXPECT_EQ(bobber->x, 300);
}

TEST_F(EnemyTest, PlatformTurnsAt300PixelsFromHomeAndCarriesNobodySideways)
{
    levelMap.cameraX = 720; // keeps 705 .. 1295 in view
    Enemy* platform = placeEnemy('4', 1000, 250);
    int least = 1000, most = 1000;
    for (int i = 0; i < 300; ++i) {
        steps(1);
        least = std::min(least, platform->x);
        most = std::max(most, platform->x);
    }
    EXPECT_EQ(least, 705);
    EXPECT_EQ(most, 1295);

    player.worldX = platform->x + 20;
    player.y = 250 - 34 + 3;
    player.vy = 4;
    player.airborne = true;
    playerVsEnemies(&player, &enemyList, levelMap.cameraX);
    EXPECT_EQ(player.y, 250 - 34);
    EXPECT_EQ(player.vy, 0);
    EXPECT_FALSE(player.airborne);
    EXPECT_TRUE(player.alive);
}

TEST_F(EnemyTest, BumpedBlockThrowsOffTheEnemyStandingOnIt)
{
    setCell(9, 3, 200);
    Enemy* walker = placeEnemy('0', 96, 9 * 32 - 32);
    Enemy* away = placeEnemy('0', 300, 9 * 32 - 32);
    startBump(&bumpTable, &levelMap, 9, 3, 32, 32);
    bumpsVsEnemies(&bumpTable, &enemyList);
    EXPECT_EQ(walker->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_EQ(walker->vy, -7);
    EXPECT_TRUE(away->alive);
    EXPECT_EQ(countSound(105), 1);
}

TEST_F(EnemyTest, DrawsOnlyActiveEnemiesInView)
{
    Enemy* walker = placeEnemy('0', 300, 384); // the list's first record
    walker->frame = 4;
    placeEnemy('0', 700, 384); // out of view
    placeEnemy('0', 400, 384)->active = false;
    levelMap.cameraX = 100;
    EXPECT_EQ(drawEnemies(&enemyList, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].x, 200);
    EXPECT_EQ(drawLog.slots[0].slot, 46);
    EXPECT_TRUE(drawLog.slots[0].keyed);
    drawLog.failing = true;
    EXPECT_EQ(drawEnemies(&enemyList, levelMap.cameraX), -1);
}

} // namespace
