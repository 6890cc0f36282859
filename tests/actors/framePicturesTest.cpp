// Every frame an actor can show has the size of the picture it shows: the
// widths and heights the contact tests and the drawing use are those of the
// files in the picture list, which the art generator paints at those sizes
// (tests/assets checks the files against the list).
#include "actorFixture.h"
#include "pictureList.h"

#include "../levels/levelText.h"

#include <set>
#include <string>

namespace {

const Picture* pictureInSlot(int slot)
{
    for (const Picture& p : PICTURES)
        if (p.slot == slot)
            return &p;
    return nullptr;
}

// Checks one frame: slot, width and height against the picture list, and
// that the picture is one of `group`'s.
void expectFrameMatches(const std::string& what, int frame, int slot, int width, int height, PictureGroup group)
{
    SCOPED_TRACE(what + " frame " + std::to_string(frame));
    const Picture* picture = pictureInSlot(slot);
    ASSERT_NE(picture, nullptr) << "slot " << slot;
    EXPECT_EQ(picture->group, group) << picture->file;
    EXPECT_EQ(width, picture->width) << picture->file;
    EXPECT_EQ(height, picture->height) << picture->file;
}

class FramePictures : public ActorTest {};

TEST_F(FramePictures, EveryEnemyKindsFramesAreThePicturesTheyShow)
{
    LevelTextParts parts = sampleLevel();
    parts.count = "5";
    parts.objects = "0,600,384,%1,700,366,%2,800,300,%3,900,366,%4,1000,300,%";
    ASSERT_EQ(startPlay(&play, levelText(parts)), LEVEL_LOADED);
    ASSERT_EQ(enemyList.count, 5);

    std::set<int> kinds, slots;
    for (int i = 0; i < enemyList.count; ++i) {
        const Enemy& e = enemyList.records[i];
        kinds.insert(e.kind);
        for (int f = 0; f < ENEMY_FRAMES; ++f) {
            expectFrameMatches("kind " + std::to_string(e.kind), f, e.frameSlot[f], e.frameWidth[f],
                               e.frameHeight[f], GROUP_ENEMIES);
            slots.insert(e.frameSlot[f]);
            // Walking and bobbing show each picture for three frames.
            if (f < 12) {
                EXPECT_EQ(e.frameSlot[f], e.frameSlot[f - f % 3]) << "kind " << e.kind << " frame " << f;
            }
            // The contact tests use the frame's outline, a box of its size.
            const Outline& o = e.frameOutline[f];
            Outline box;
            makeBoxOutline(&box, e.frameWidth[f], e.frameHeight[f]);
            ASSERT_EQ(o.cornerCount, box.cornerCount);
            for (int c = 0; c < box.cornerCount; ++c) {
                EXPECT_EQ(o.localCorners[c].x, box.localCorners[c].x) << "kind " << e.kind << " frame " << f;
                EXPECT_EQ(o.localCorners[c].y, box.localCorners[c].y) << "kind " << e.kind << " frame " << f;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 5u) << "each object kind places its own kind of enemy";
    // Every enemy picture is shown by some frame.
    int enemyPictures = 0;
    for (const Picture& p : PICTURES)
        if (p.group == GROUP_ENEMIES) {
            ++enemyPictures;
            EXPECT_TRUE(slots.count(p.slot)) << p.file << " is shown by no frame";
        }
    EXPECT_EQ(static_cast<int>(slots.size()), enemyPictures);
}

TEST_F(FramePictures, ThePlayersFramesAndTheGoalAreThePicturesTheyShow)
{
    std::set<int> slots;
    for (int f = 0; f <= PLAYER_FRAME_DEAD; ++f) {
        expectFrameMatches("player", f, player.frameSlot[f], player.frameWidth[f], player.frameHeight[f],
                           GROUP_PLAYER);
        slots.insert(player.frameSlot[f]);
    }
    for (const Picture& p : PICTURES)
        if (p.group == GROUP_PLAYER) {
            EXPECT_TRUE(slots.count(p.slot)) << p.file << " is shown by no frame";
        }
    expectFrameMatches("goal", 0, goal.slot, goal.width, goal.height, GROUP_GOAL);
}

// An item block struck from below lets out its item on top of it, the
// picture of its kind, which then moves off to the right at the item speed.
TEST_F(FramePictures, ReleasedItemsShowTheirKindsPictureAndMoveOffAtTheItemSpeed)
{
    ground();
    const struct {
        int blockCode;
        ItemKind kind;
    } blocks[] = {{205, ITEM_GROW}, {206, ITEM_SHOT}, {207, ITEM_SHOT}, {208, ITEM_GROW}};
    std::set<int> slots;
    for (const auto& b : blocks) {
        SCOPED_TRACE("block " + std::to_string(b.blockCode));
        resetItems(&itemTable);
        setCell(9, 10, b.blockCode);
        releaseItems(&itemTable, &levelMap, TileHit{9, 10, 10});
        const Item& item = itemTable.items[0];
        ASSERT_TRUE(item.active);
        EXPECT_EQ(item.kind, b.kind);
        expectFrameMatches("item", 0, item.slot, item.width, item.height, GROUP_ITEMS);
        slots.insert(item.slot);
        EXPECT_EQ(item.x, 10 * 32);
        EXPECT_EQ(item.y + item.height, 9 * 32) << "stands on the block";
        int x = item.x;
        for (int frame = 0; frame < 5; ++frame) {
            updateItems(&itemTable, &levelMap);
            EXPECT_EQ(item.x - x, ITEM_SPEED) << "frame " << frame;
            x = item.x;
        }
    }
    EXPECT_EQ(slots.size(), 2u) << "the two kinds show different pictures";
}

// The edges of the rules: the ends of the level and of the picture, the
// first and last frame of each range.
class RuleEdges : public ActorTest {};

// At the level's left end a released item stops on x 0 and turns right.
TEST_F(RuleEdges, AnItemAtTheLeftEndStopsOnItAndTurnsRight)
{
    ground();
    setCell(9, 0, 205);
    releaseItems(&itemTable, &levelMap, TileHit{9, 0, 0});
    Item& item = itemTable.items[0];
    ASSERT_TRUE(item.active);
    item.x = 2;
    item.vx = -ITEM_SPEED;
    item.dir = -1;
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item.x, 0);
    EXPECT_EQ(item.vx, ITEM_SPEED);
    EXPECT_EQ(item.dir, 1);
    updateItems(&itemTable, &levelMap);
    EXPECT_EQ(item.x, ITEM_SPEED);
}

// A shot falling into a pit is gone once below the picture (y past 480),
// not while its top is still on the last line.
TEST_F(RuleEdges, AShotFallingIntoAPitIsGoneBelowThePicture)
{
    player.shotAllowance = 1;
    fireShot(&shotTable, &player);
    Shot& shot = shotTable.shots[0];
    ASSERT_TRUE(shot.active);
    shot.x = 100;
    shot.y = 479;
    shot.vy = 0; // falls 1 in the next step, 2 in the one after
    updateShots(&shotTable, 1, &levelMap);
    EXPECT_EQ(shot.y, 480);
    EXPECT_TRUE(shot.active);
    updateShots(&shotTable, 1, &levelMap);
    EXPECT_FALSE(shot.active);
}

// A shot flies the way the player's frame faces: frames 0-5 and 12-17
// (small and big) face right, 6-11 and 18-23 left; the edges of each range.
TEST_F(RuleEdges, AShotFliesTheWayThePlayersFrameFaces)
{
    const struct {
        int frame;
        bool right;
    } frames[] = {{0, true}, {5, true}, {6, false}, {11, false}, {12, true}, {17, true}, {18, false}, {23, false}};
    for (const auto& f : frames) {
        shotTable = newShotTable();
        player.shotAllowance = 1;
        player.frame = f.frame;
        fireShot(&shotTable, &player);
        ASSERT_TRUE(shotTable.shots[0].active) << "frame " << f.frame;
        EXPECT_EQ(shotTable.shots[0].vx > 0, f.right) << "frame " << f.frame;
    }
}

// A player reset while in the air stands at the start and can jump at once.
TEST_F(RuleEdges, AResetPlayerStandsAndJumpsAtOnce)
{
    ground();
    player.airborne = true;
    resetPlayer(&player, &levelMap, PLAYER_RESET_GAME);
    steerPlayer(&player, &shotTable, PlayControls{false, false, true, false});
    EXPECT_EQ(player.vy, PLAYER_JUMP_SPEED);
}

TEST_F(FramePictures, AShotIsThePictureItShows)
{
    player.shotAllowance = 1;
    fireShot(&shotTable, &player);
    const Shot& shot = shotTable.shots[0];
    ASSERT_TRUE(shot.active);
    expectFrameMatches("shot", 0, shot.slot, shot.width, shot.height, GROUP_SHOT);
}

} // namespace
