#include "actorFixture.h"

namespace {

class ItemTest : public ActorTest {
protected:
    Item* release(ItemKind kind, int x, int y)
    {
        for (Item& item : itemTable.items) {
            if (item.active)
                continue;
            item.active = true;
            item.kind = kind;
            item.slot = kind == ITEM_GROW ? 63 : 64;
            item.x = x;
            item.y = y;
            item.vx = 4;
            item.vy = 0;
            item.dir = 1;
            return &item;
        }
        return nullptr;
    }
};

TEST_F(ItemTest, GrowItemSlidesAlongTheFloorAndTurnsAtAWall)
{
    ground();
    setCell(12, 8, 202); // wall x 256 .. 287
    setCell(12, 3, 202); // wall x 96 .. 127
    Item* item = release(ITEM_GROW, 200, 385);
    int turnedAt = -1;
    for (int i = 0; i < 30 && turnedAt < 0; ++i) {
        updateItems(&itemTable, &levelMap);
        ASSERT_LE(item->x + item->width, 256);
        EXPECT_EQ(item->y, 385);
        if (item->dir < 0)
            turnedAt = i;
    }
    ASSERT_GE(turnedAt, 0);
    EXPECT_EQ(item->x + item->width, 256 - 4); // touched, then turned on the next step
    EXPECT_EQ(item->vx, -4);
    // And back at the wall on its left.
    for (int i = 0; i < 60 && item->dir < 0; ++i) {
        updateItems(&itemTable, &levelMap);
        ASSERT_GE(item->x, 128);
    }
    EXPECT_EQ(item->dir, 1);
    EXPECT_EQ(item->vx, 4);
    const int turnedAtX = item->x;
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item->x, turnedAtX + 4);
}

TEST_F(ItemTest, ShotItemBouncesEveryTimeItLands)
{
    ground();
    Item* item = release(ITEM_SHOT, 200, 385);
    item->airborne = false;
    int highest = 385;
    for (int i = 0; i < 30; ++i) {
        updateItems(&itemTable, &levelMap);
        highest = std::min(highest, item->y);
    }
    EXPECT_EQ(highest, 385 - 78);
}

TEST_F(ItemTest, LevelsRightEndTurnsTheItem)
{
    levelMap.cameraX = 5215;
    ground();
    Item* item = release(ITEM_GROW, 5757, 385);
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item->x, 5759);
    EXPECT_EQ(item->vx, -4);
    EXPECT_EQ(item->dir, -1);
}

// At the left end it goes on to x 0 and turns only past it.
TEST_F(ItemTest, LevelsLeftEndTurnsTheItemOnlyPastIt)
{
    ground();
    Item* item = release(ITEM_GROW, 4, 385);
    item->vx = -4;
    item->dir = -1;
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item->x, 0);
    EXPECT_EQ(item->dir, -1);
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item->x, 0);
    EXPECT_EQ(item->vx, 4);
    EXPECT_EQ(item->dir, 1);
}

TEST_F(ItemTest, ItemsLeavingTheViewOrFallingOutAreGone)
{
    Item* behind = release(ITEM_GROW, 100, 200);
    Item* falling = release(ITEM_GROW, 300, 470); // over a pit: no ground at all
    falling->vy = 10;
    Item* inView = release(ITEM_GROW, 400, 200);
    levelMap.cameraX = 140; // behind ends up at screen x -36, one pixel out
    updateItems(&itemTable, &levelMap);
    EXPECT_FALSE(behind->active);
    EXPECT_FALSE(falling->active);
    EXPECT_TRUE(inView->active);
}

TEST_F(ItemTest, SmallPlayerGrowsWithItsFeetInPlace)
{
    ground();
    player.frame = 8; // facing left
    release(ITEM_GROW, 100, 385);
    playerVsItems(&player, &itemTable, &levelMap);
    EXPECT_EQ(player.form, FORM_BIG);
    EXPECT_EQ(player.frame, 18);
    EXPECT_EQ(player.y, 382 - 30);
    EXPECT_EQ(activeItems(), 0);
    EXPECT_EQ(soundLog.played, std::vector<int>{103});
}

// A ceiling cell in row 11 (y 352 .. 383) is inside the big player's new box
// when its column holds any of the player's pixels, the outermost included.
TEST_F(ItemTest, GrowingUnderALowCeilingPushesTheHeadBelowIt)
{
    const int bigWidth = player.frameWidth[12];
    struct Case {
        int worldX;
        int ceilingColumn;
        bool pushed;
    };
    const Case cases[] = {
        {100, 3, true},              // the ceiling over the middle
        {95, 2, true},               // the leftmost pixel is column 2's last
        {96, 2, false},              // column 2 ends just left of the player
        {129 - bigWidth, 4, true},   // the rightmost pixel is column 4's first
        {129 - bigWidth, 5, false},  // column 5 starts just right of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.worldX << ", ceiling in column " << c.ceilingColumn);
        player.form = FORM_SMALL;
        player.frame = 0;
        ground();
        setCell(11, c.ceilingColumn, 202);
        player.worldX = c.worldX;
        player.y = 382;
        release(ITEM_GROW, c.worldX, 385);
        playerVsItems(&player, &itemTable, &levelMap);
        EXPECT_EQ(player.form, FORM_BIG);
        EXPECT_EQ(player.y, c.pushed ? 384 : 382 - 30);
        setCell(11, c.ceilingColumn, 0);
    }
}

TEST_F(ItemTest, BigPlayerOnlyRemovesAGrowItemAndShotsStopAtFive)
{
    player.form = FORM_BIG;
    player.frame = 12;
    player.y = 352;
    player.shotAllowance = 4;
    release(ITEM_GROW, 100, 385);
    release(ITEM_SHOT, 95, 385);
    release(ITEM_SHOT, 90, 385);
    playerVsItems(&player, &itemTable, &levelMap);
    EXPECT_EQ(player.form, FORM_BIG);
    EXPECT_EQ(player.y, 352);
    EXPECT_EQ(player.shotAllowance, 5);
    EXPECT_EQ(activeItems(), 0);
    EXPECT_EQ(countSound(103), 3);
}

TEST_F(ItemTest, ADeadPlayerCollectsNothing)
{
    player.alive = false;
    release(ITEM_GROW, 100, 385);
    playerVsItems(&player, &itemTable, &levelMap);
    EXPECT_EQ(activeItems(), 1);
}

TEST_F(ItemTest, ReleaseWithAFullTableDoesNothing)
{
    for (int i = 0; i < ITEM_COUNT; ++i)
        release(ITEM_SHOT, 1000, 0);
    setCell(9, 3, 205);
    player.worldX = 97;
    player.y = 330;
    releaseItems(&itemTable, &levelMap, TileHit{9, 3, 3});
    EXPECT_TRUE(soundLog.played.empty());
    resetItems(&itemTable);
    EXPECT_EQ(activeItems(), 0);
}

// A block's item sets out right, whatever the record it takes did before:
// one left by an item that had turned left still turns back at a wall.
TEST_F(ItemTest, AReleasedItemSetsOutRightAndTurnsAtAWall)
{
    itemTable.items[0].dir = -1; // the last item in this record went left
    itemTable.items[0].vx = -4;
    setCell(9, 3, 205);
    for (int column = 4; column <= 6; ++column)
        setCell(9, column, 202);
    setCell(8, 6, 202); // a wall at x 192
    releaseItems(&itemTable, &levelMap, TileHit{9, 3, 3});
    const Item& item = itemTable.items[0];
    ASSERT_TRUE(item.active);
    EXPECT_EQ(item.vx, 4);
    int turnedAt = -1;
    for (int frame = 0; frame < 30 && turnedAt < 0; ++frame) {
        updateItems(&itemTable, &levelMap);
        if (item.vx < 0)
            turnedAt = frame;
    }
    // 16 steps of 4 pixels bring it from x 96 to the wall; the next step turns it.
    EXPECT_EQ(turnedAt, 16);
    EXPECT_EQ(item.vx, -4);
    EXPECT_LE(item.x + item.width, 192);
}

TEST_F(ItemTest, DrawsActiveItemsAtTheirScreenPlace)
{
    release(ITEM_SHOT, 300, 200);
    levelMap.cameraX = 50;
    EXPECT_EQ(drawItems(&itemTable, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].x, 250);
    EXPECT_EQ(drawLog.slots[0].slot, 64);
}

class ShotTest : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        ground();
        player.worldX = 100;
        player.screenX = 100;
    }
};

TEST_F(ShotTest, ThrownFromThePlayersSideItFaces)
{
    player.shotAllowance = 2;
    fireShot(&shotTable, &player);
    const Shot& right = shotTable.shots[0];
    EXPECT_TRUE(right.active);
    EXPECT_EQ(right.x, 114);
    EXPECT_EQ(right.y, 399);
    EXPECT_EQ(right.vx, 12);
    EXPECT_TRUE(player.firePose);
    player.frame = 6;
    fireShot(&shotTable, &player);
    const Shot& left = shotTable.shots[1];
    EXPECT_EQ(left.x, 100);
    EXPECT_EQ(left.vx, 1 - 12);
    EXPECT_EQ(countSound(104), 2);
}

TEST_F(ShotTest, AllowanceLimitsTheShotsInFlight)
{
    fireShot(&shotTable, &player); // allowance 0
    EXPECT_FALSE(shotTable.shots[0].active);
    EXPECT_FALSE(player.firePose);
    player.shotAllowance = 1;
    fireShot(&shotTable, &player);
    fireShot(&shotTable, &player);
    EXPECT_TRUE(shotTable.shots[0].active);
    EXPECT_FALSE(shotTable.shots[1].active);
    EXPECT_EQ(countSound(104), 1);
}

TEST_F(ShotTest, BouncesAlongTheFloorUntilItLeavesTheView)
{
    player.shotAllowance = 1;
    fireShot(&shotTable, &player);
    const Shot& shot = shotTable.shots[0];
    int bounces = 0;
    int steps = 0;
    int lastVy = 0;
    while (shot.active && steps < 100) {
        updateShots(&shotTable, 1, &levelMap);
        ASSERT_LE(shot.y + shot.height, 416);
        bounces += shot.vy == -5 && lastVy != -5;
        lastVy = shot.vy;
        ++steps;
    }
    EXPECT_GE(bounces, 3);
    EXPECT_GT(shot.x - levelMap.cameraX, 576);
}

TEST_F(ShotTest, ShotAgainstAWallItTouchesIsRemovedAtOnce)
{
    setCell(12, 4, 202); // x 128 .. 159: the shot's right edge touches it
    player.shotAllowance = 1;
    fireShot(&shotTable, &player);
    shotTable.shots[0].x = 112;
    updateShots(&shotTable, 1, &levelMap);
    EXPECT_FALSE(shotTable.shots[0].active);
}

TEST_F(ShotTest, KnocksOverWalkersAndRestingShellsButAMovingShellAbsorbsIt)
{
    Enemy* walking = placeEnemy('1', 200, 366);
    Enemy* resting = placeEnemy('1', 300, 388);
    resting->frame = ENEMY_FRAME_FLAT;
    resting->alive = false;
    resting->shellResting = true;
    Enemy* moving = placeEnemy('1', 400, 388);
    moving->frame = ENEMY_FRAME_FLAT;
    moving->alive = false;
    moving->vx = 7;
    Shot* shots = shotTable.shots;
    for (int i = 0; i < 3; ++i) {
        shots[i].active = true;
        shots[i].x = 210 + 100 * i;
        shots[i].y = 395;
    }
    shotsVsEnemies(&shotTable, &enemyList, levelMap.cameraX);
    EXPECT_EQ(walking->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_TRUE(walking->shellResting);
    EXPECT_EQ(resting->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_TRUE(isMovingShell(moving));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(shots[i].active) << i;
    EXPECT_EQ(countSound(105), 2);
}

TEST_F(ShotTest, OneShotKnocksOverEveryEnemyItTouches)
{
    Enemy* a = placeEnemy('0', 200, 384);
    Enemy* b = placeEnemy('3', 205, 366);
    Enemy* platform = placeEnemy('4', 190, 390);
    shotTable.shots[4].active = true; // above the allowance: still tested
    shotTable.shots[4].x = 210;
    shotTable.shots[4].y = 395;
    shotsVsEnemies(&shotTable, &enemyList, levelMap.cameraX);
    EXPECT_FALSE(a->alive);
    EXPECT_FALSE(b->alive);
    EXPECT_TRUE(platform->alive);
}

TEST_F(ShotTest, StepsAndDrawsOnlyRecordsBelowTheAllowance)
{
    shotTable.shots[0].active = true;
    shotTable.shots[0].x = 200;
    shotTable.shots[0].y = 100;
    shotTable.shots[0].vx = 12;
    shotTable.shots[1].active = true;
    shotTable.shots[1].x = 300;
    shotTable.shots[1].y = 100;
    shotTable.shots[1].vx = 9;
    updateShots(&shotTable, 1, &levelMap); // the record just past the allowance stays as it is
    EXPECT_EQ(shotTable.shots[0].x, 212);
    EXPECT_EQ(shotTable.shots[1].x, 300);
    EXPECT_EQ(drawShots(&shotTable, 1, levelMap.cameraX), 0);
    ASSERT_EQ(drawLog.slots.size(), 1u);
    EXPECT_EQ(drawLog.slots[0].slot, 65);
    updateShots(&shotTable, 99, &levelMap); // an allowance beyond the table is limited to it
    EXPECT_EQ(shotTable.shots[1].x, 309);
}

// Shots, items and enemies act while any of them shows in the playing
// field: from their width left of the view's left edge to its right edge.
TEST_F(ShotTest, ShotsItemsAndEnemiesAreInViewUpToBothEdges)
{
    levelMap.cameraX = 1000;
    Shot shot{};
    shot.width = 16;
    Item item{};
    item.width = 32;
    Enemy* walker = placeEnemy('0', 0, 384); // 36 wide
    const struct {
        int offset; // x - cameraX
        bool shot, item, enemy;
    } cases[] = {{-37, false, false, false}, {-36, false, false, true}, {-33, false, false, true},
                 {-32, false, true, true},   {-17, false, true, true},  {-16, true, true, true},
                 {576, true, true, true},    {577, false, false, false}};
    for (const auto& c : cases) {
        shot.x = item.x = walker->x = 1000 + c.offset;
        EXPECT_EQ(shotVisible(&shot, levelMap.cameraX), c.shot) << c.offset;
        EXPECT_EQ(itemVisible(&item, levelMap.cameraX), c.item) << c.offset;
        EXPECT_EQ(enemyVisible(walker, levelMap.cameraX), c.enemy) << c.offset;
    }
}

} // namespace
