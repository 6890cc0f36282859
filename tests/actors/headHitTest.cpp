// Blocks struck from below: what each code releases, breaks or pops, and
// what the cell holds once its bump is over.
#include "actorFixture.h"

namespace {

struct HeadHitCase {
    const char* name;
    int code;
    PlayerForm form;
    int finalCode;  // after the bump (if any) ended
    int itemKind;   // released item, 0 for none
    int debris;     // pieces of a broken brick
    int coins;      // coins counted
    std::vector<int> sounds;
};

class HeadHitTest : public ActorTest, public ::testing::WithParamInterface<HeadHitCase> {
protected:
    // The player's head 10 pixels under a block in row 9, column 3.
    void strike(PlayerForm form)
    {
        player.form = form;
        player.frame = form == FORM_BIG ? 12 : 0;
        player.worldX = 97; // both head edges under column 3
        player.y = 330;
        player.vy = -16;
        playerVsTilesAndBlocks();
    }
};

TEST_P(HeadHitTest, ReleasesBreaksOrPops)
{
    const HeadHitCase& c = GetParam();
    setCell(9, 3, c.code);
    strike(c.form);
    EXPECT_EQ(player.vy, -10);

    Item* item = nullptr;
    for (Item& candidate : itemTable.items)
        if (candidate.active)
            item = &candidate;
    if (c.itemKind) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, c.itemKind);
        EXPECT_EQ(item->slot, c.itemKind == ITEM_GROW ? 63 : 64);
        EXPECT_EQ(item->x, 96);
        EXPECT_EQ(item->y, 9 * 32 - 31); // standing on the block
        EXPECT_EQ(item->vy, -10);
        EXPECT_EQ(item->vx, 4);
    } else {
        EXPECT_EQ(item, nullptr);
    }
    int debris = 0;
    for (const Effect& e : effectTable.effects)
        debris += e.active && e.kind == EFFECT_DEBRIS;
    EXPECT_EQ(debris, c.debris);
    EXPECT_EQ(player.coins, c.coins);
    EXPECT_EQ(soundLog.played, c.sounds);

    for (int i = 0; i < 12; ++i)
        advanceBumps(&bumpTable, &levelMap);
    EXPECT_EQ(levelMap.cells[9][3], c.finalCode);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, HeadHitTest,
    ::testing::Values(HeadHitCase{"coinBlockSmall", 200, FORM_SMALL, 204, 0, 0, 1, {100}},
                      HeadHitCase{"coinBlockBig", 200, FORM_BIG, 204, 0, 0, 1, {100}},
                      HeadHitCase{"brickSmallBumps", 201, FORM_SMALL, 201, 0, 0, 0, {106}},
                      HeadHitCase{"brickBigBreaks", 201, FORM_BIG, 0, 0, 4, 0, {101}},
                      HeadHitCase{"plainBlock", 202, FORM_SMALL, 202, 0, 0, 0, {}},
                      HeadHitCase{"growBlock", 205, FORM_SMALL, 204, ITEM_GROW, 0, 0, {102}},
                      HeadHitCase{"shotBrickSmall", 206, FORM_SMALL, 201, ITEM_SHOT, 0, 0, {102, 106}},
                      HeadHitCase{"shotBrickBigBreaks", 206, FORM_BIG, 0, ITEM_SHOT, 4, 0, {102, 101}},
                      HeadHitCase{"shotBlock", 207, FORM_BIG, 204, ITEM_SHOT, 0, 0, {102}},
                      HeadHitCase{"growBrickSmall", 208, FORM_SMALL, 201, ITEM_GROW, 0, 0, {102, 106}},
                      HeadHitCase{"growBrickBigBreaks", 208, FORM_BIG, 0, ITEM_GROW, 4, 0, {102, 101}},
                      HeadHitCase{"pipePiece", 215, FORM_BIG, 215, 0, 0, 0, {}},
                      HeadHitCase{"blockMidBump", TILE_BUMPING, FORM_BIG, TILE_BUMPING, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<HeadHitCase>& info) { return std::string(info.param.name); });

TEST_F(HeadHitTest, HeadSpanningTwoItemBlocksReleasesTwoItems)
{
    setCell(9, 3, 205);
    setCell(9, 4, 207);
    player.worldX = 110;
    player.y = 330;
    player.vy = -16;
    playerVsTilesAndBlocks();
    EXPECT_EQ(activeItems(), 2);
    EXPECT_EQ(itemTable.items[0].kind, ITEM_GROW);
    EXPECT_EQ(itemTable.items[1].kind, ITEM_SHOT);
    EXPECT_EQ(itemTable.items[1].x, 128);
    EXPECT_EQ(levelMap.cells[9][3], TILE_BUMPING);
    EXPECT_EQ(levelMap.cells[9][4], TILE_BUMPING);
}

TEST_F(HeadHitTest, RightEdgeOnAColumnBorderAlsoStrikesTheNextColumn)
{
    // x + w = 128, a column border: the head's right cell is column 4.
    setCell(9, 3, 202);
    setCell(9, 4, 200);
    player.worldX = 98;
    player.y = 330;
    player.vy = -16;
    playerVsTilesAndBlocks();
    EXPECT_EQ(player.coins, 1);
    EXPECT_EQ(levelMap.cells[9][4], TILE_BUMPING);
}

TEST_F(HeadHitTest, BigPlayerSpanningTwoBricksBreaksBoth)
{
    setCell(9, 3, 201);
    setCell(9, 4, 201);
    player.form = FORM_BIG;
    player.frame = 12;
    player.worldX = 110;
    player.y = 330;
    player.vy = -16;
    playerVsTilesAndBlocks();
    EXPECT_EQ(levelMap.cells[9][3], 0);
    EXPECT_EQ(levelMap.cells[9][4], 0);
    EXPECT_EQ(activeEffects(), 8);
    EXPECT_EQ(countSound(101), 2);
}

TEST_F(HeadHitTest, BreakingABrickKnocksOverTheEnemyOnIt)
{
    setCell(9, 3, 201);
    Enemy* walker = placeEnemy('0', 96, 9 * 32 - 32); // standing on the brick
    Enemy* far = placeEnemy('0', 300, 9 * 32 - 32);
    strike(FORM_BIG);
    EXPECT_FALSE(walker->alive);
    EXPECT_EQ(walker->frame, ENEMY_FRAME_KNOCKED);
    EXPECT_EQ(walker->vy, -7);
    EXPECT_TRUE(far->alive);
    EXPECT_EQ(countSound(105), 0); // the knock is silent
}

TEST_F(HeadHitTest, BreakWithTooFewFreeEffectsPlacesWhatFitsSilently)
{
    for (int i = 0; i < 48; ++i)
        effectTable.effects[i].active = true;
    setCell(9, 3, 201);
    strike(FORM_BIG);
    EXPECT_EQ(levelMap.cells[9][3], 0);
    EXPECT_EQ(activeEffects(), 50);
    EXPECT_EQ(countSound(101), 0);
}

TEST_F(HeadHitTest, TenthCoinGivesALife)
{
    player.coins = 9;
    setCell(9, 3, 200);
    strike(FORM_SMALL);
    EXPECT_EQ(player.lives, 6);
    EXPECT_EQ(player.coins, 0);
}

TEST_F(HeadHitTest, NoFreeEffectMeansNoCoinCounted)
{
    for (Effect& e : effectTable.effects)
        e.active = true;
    setCell(9, 3, 200);
    strike(FORM_SMALL);
    EXPECT_EQ(player.coins, 0);
    EXPECT_EQ(countSound(100), 0);
}

TEST_F(HeadHitTest, CoinRisesPausesFallsStraightAndEndsAboveItsStart)
{
    setCell(9, 3, 200);
    strike(FORM_SMALL);
    const Effect& coin = effectTable.effects[0];
    ASSERT_TRUE(coin.active);
    EXPECT_EQ(coin.x, 96 + 8);
    const int startY = coin.y;
    int highest = startY;
    int steps = 0;
    while (coin.active && steps < 40) {
        updateEffects(&effectTable);
        highest = std::min(highest, coin.y);
        EXPECT_EQ(coin.x, 96 + 8) << "straight up and down, step " << steps;
        ++steps;
    }
    EXPECT_EQ(steps, 21);
    EXPECT_EQ(highest, startY - 132);
    EXPECT_EQ(coin.y, startY - 42);
}

// Other members of the tile test: what differs from the player's.
TEST_F(ActorTest, ItemMovingRightLooksOneCellDeeperAboveAFloor)
{
    // Two stacked cells under a falling item: the upper one is a floor
    // either way; the lower one is a floor only for an item moving left,
    // which checks no cell above it, and as the later row it decides.
    setCell(10, 3, 202);
    setCell(11, 3, 202);
    for (int vx : {4, -4}) {
        Item item{};
        item.x = 100;
        item.width = 32;
        item.height = 31;
        item.y = 287;
        item.vy = 40;
        item.vx = vx;
        item.airborne = true;
        itemVsTiles(&item, &levelMap);
        EXPECT_FALSE(item.airborne) << vx;
        EXPECT_EQ(item.vy, vx > 0 ? 320 - 287 - 31 : 352 - 287 - 31) << vx;
    }
}

TEST_F(ActorTest, ShotStopsDeadAtAWall)
{
    Shot shot{};
    shot.x = 150;
    shot.y = 390;
    shot.width = shot.height = 16;
    shot.vx = 12;
    shot.vy = 1;
    setCell(12, 5, 202);
    shotVsTiles(&shot, &levelMap);
    EXPECT_EQ(shot.vx, 0);
}

TEST_F(ActorTest, CellsOutsideTheGridAreEmpty)
{
    EXPECT_EQ(cellAt(&levelMap, -1, 0), 0);
    EXPECT_EQ(cellAt(&levelMap, 0, -1), 0);
    EXPECT_EQ(cellAt(&levelMap, MAP_ROWS, 0), 0);
    EXPECT_EQ(cellAt(&levelMap, 0, MAP_COLUMNS), 0);
    // A big player jumping off the top of the screen sweeps rows above row 0.
    player.form = FORM_BIG;
    player.frame = 12;
    player.worldX = 10;
    player.y = -40;
    player.vy = -17;
    setCell(0, 0, 202);
    playerVsTilesAndBlocks();
    EXPECT_EQ(player.vy, -17);
}

} // namespace
