/*
 * Checks how parseObjectList turns comma-separated kind, x and y entries, each closed by %, into
 * the records of an EnemyList, and how levels started from such text then play. The table-driven
 * cases share one list that is zeroed before each case. The later parser tests each keep a static
 * list, and some parse into it more than once, so what an earlier parse left behind is part of the
 * check. The last test runs pairs of plays side by side under the same controls and compares their
 * end states.
 */
#include "enemies.h"
#include "objectList.h"
#include "play.h"

#include <memory>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Placed {
    int kind, x, y;
};

struct ListCase {
    const char* name;
    const char* text;
    // Passed to the parser separately from the text, so it may be below or above the number of
    // entries written there, or negative.
    int entryCount;
    std::vector<Placed> expected; // the active records, in order
};

class ObjectListTest : public ::testing::TestWithParam<ListCase> {
protected:
    // The list outlives each case, so without this a record the parser failed to write could still
    // hold a matching value from the case before.
    void SetUp() override { std::memset(&list, 0, sizeof list); }
    static EnemyList list;
};
EnemyList ObjectListTest::list;

TEST_P(ObjectListTest, PlacesEachEntry)
{
    const ListCase& c = GetParam();
    EXPECT_EQ(parseObjectList(&list, c.text, c.entryCount), 0);
    // Has to stop the test on a mismatch, because the loop below indexes expected up to
    // list.count.
    ASSERT_EQ(list.count, static_cast<int>(c.expected.size()));
    for (int i = 0; i < list.count; ++i) {
        const Enemy& e = list.records[i];
        EXPECT_TRUE(e.active && e.alive) << i;
        EXPECT_EQ(e.kind, c.expected[i].kind) << i;
        EXPECT_EQ(e.x, c.expected[i].x) << i;
        EXPECT_EQ(e.y, c.expected[i].y) << i;
        EXPECT_EQ(e.frame, 0);
    }
}

// With a count of 3 and two entries, the third record repeats the second entry. Without the last
// comma, 384 is read as 38. Numbers may have blanks before them and letters after them, so " 12ab"
// gives 12. A negative count gives an empty list and still returns 0.
INSTANTIATE_TEST_SUITE_P(
    Entries, ObjectListTest,
    ::testing::Values(
        ListCase{"threeKinds", "0,640,384,%4,1200,300,%3,1500,366,%", 3,
                 {{ENEMY_WALKER, 640, 384}, {ENEMY_PLATFORM, 1200, 300}, {ENEMY_HOPPER, 1500, 366}}},
        ListCase{"lineBreakAfterTheLastEntry", "1,300,366,%\n", 1, {{ENEMY_SHELLED, 300, 366}}},
        ListCase{"countSmallerThanEntries", "0,100,384,%2,800,200,%", 1, {{ENEMY_WALKER, 100, 384}}},
        ListCase{"countLargerRepeatsTheLastEntry", "0,100,384,%1,300,366,%", 3,
                 {{ENEMY_WALKER, 100, 384}, {ENEMY_SHELLED, 300, 366}, {ENEMY_SHELLED, 300, 366}}},
        ListCase{"missingTrailingCommaLosesTheLastDigit", "0,100,384%", 1, {{ENEMY_WALKER, 100, 38}}},
        ListCase{"zeroCount", "0,100,384,%", 0, {}},
        ListCase{"negativeCountIsEmpty", "0,100,384,%", -4, {}},
        ListCase{"blanksAndTrailingLetters", "2, 12ab,  -40,%", 1, {{ENEMY_BOBBER, 12, -40}}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Kinds other than "0" to "4" (also an empty text, whose entries have an
// empty kind) leave the records out of play, whatever they held before.
TEST(ObjectListUnknownKindTest, UnknownKindsLeaveInactiveRecords)
{
    static EnemyList list;
    parseObjectList(&list, "0,640,384,%4,1200,300,%", 2); // a previous level's records
    // Shows that record 1 was in play before the loop, so finding it inactive later means the
    // parser cleared it.
    ASSERT_TRUE(list.records[1].active);
    // The kind must match exactly: "00" and " 1" are refused, although blanks before a coordinate
    // are accepted.
    for (const char* text : {"00,5,6,%x,5,6,%", " 1,5,6,% 1,5,6,%", ",,%,,%", "", "9,1,2,%5,1,2,%"}) {
        parseObjectList(&list, text, 2);
        // An entry of unknown kind still takes up a record and counts, so code walking the list
        // must test active as well.
        EXPECT_EQ(list.count, 2) << text;
        EXPECT_FALSE(list.records[0].active) << text;
        EXPECT_FALSE(list.records[1].active) << text;
    }
}

TEST(ObjectListTemplateTest, BobberAndPlatformRememberTheirHome)
{
    static EnemyList list;
    parseObjectList(&list, "2,800,200,%4,1000,250,%", 2);
    const Enemy& bobber = list.records[0];
    // The home is the entry's own coordinate: y 200 for the bobber, x 1000 for the platform.
    EXPECT_EQ(bobber.homeY, 200);
    EXPECT_EQ(bobber.vy, -5);
    EXPECT_EQ(bobber.gravity, 0);
    EXPECT_EQ(bobber.dir, 0);
    const Enemy& platform = list.records[1];
    EXPECT_EQ(platform.homeX, 1000);
    EXPECT_EQ(platform.vx, -5);
    EXPECT_EQ(platform.frameWidth[0], 120);
    EXPECT_EQ(platform.frameHeight[7], 13);
}

TEST(ObjectListTemplateTest, FramesCarryTheirPicturesSizesAndOutlines)
{
    static EnemyList list;
    parseObjectList(&list, "0,10,20,%1,10,20,%", 2);
    const Enemy& walker = list.records[0];
    EXPECT_EQ(walker.frameSlot[3], 46);
    EXPECT_EQ(walker.frameSlot[12], 47);
    EXPECT_EQ(walker.frameSlot[13], 48);
    EXPECT_EQ(walker.frameHeight[12], 10);
    EXPECT_EQ(walker.vx, -3);
    EXPECT_EQ(walker.dir, -1);
    const Enemy& shelled = list.records[1];
    EXPECT_EQ(shelled.frameSlot[6], 51);
    EXPECT_EQ(shelled.frameWidth[12], 32);
    EXPECT_EQ(shelled.frameHeight[13], 28);
    // Each frame's outline is its box, one pixel more each way.
    EXPECT_EQ(shelled.frameOutline[12].localCorners[2].x, 32);
    EXPECT_EQ(shelled.frameOutline[12].localCorners[2].y, 28);
    EXPECT_EQ(shelled.frameOutline[0].localCorners[2].y, 50);
}

TEST(ObjectListLimitsTest, CountsAboveTheTableAreLimitedAndOtherRecordsKept)
{
    static EnemyList list;
    std::memset(&list, 0, sizeof list);
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "3," + std::to_string(i * 10) + ",100,%";
    // Entry i has x = 10 * i, so record 99 must hold 990; entries 100 to 149 find no room.
    parseObjectList(&list, text, 150);
    EXPECT_EQ(list.count, ENEMY_LIST_SIZE);
    EXPECT_EQ(list.records[99].x, 990);

    parseObjectList(&list, "0,5,6,%", 1); // a smaller level leaves the rest untouched
    EXPECT_EQ(list.count, 1);
    // Still the x of entry 1 from the first parse: records at or beyond count are stale, not
    // cleared.
    EXPECT_EQ(list.records[1].x, 10);
}

TEST(ObjectListLimitsTest, FarPositionsAreLimited)
{
    static EnemyList list;
    // The x does not fit in 32 bits, and the y is the lowest 32-bit value, which has no positive
    // counterpart.
    parseObjectList(&list, "0,99999999999,-2147483648,%", 1);
    EXPECT_EQ(list.records[0].x, OBJECT_POSITION_LIMIT);
    EXPECT_EQ(list.records[0].y, -OBJECT_POSITION_LIMIT);
}

// Play starts from the level file's record: a level written with CR LF rows
// plays as its LF twin, and entries beyond the count are never placed.
TEST(LevelFilePlay, CrLfTwinsPlayAlikeAndUncountedEntriesAreNotPlaced)
{
    std::string rows;
    for (int r = 0; r < 15; ++r)
        rows += std::string(180, r >= 13 ? '3' : '0') + "\n";
    std::string crLfRows;
    for (char c : rows)
        crLfRows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string entries = "0,400,384,%3,700,366,%";
    // Both texts of a case must play the same; placed is the number of records expected from
    // either.
    const struct {
        const char* what;
        std::string text;
        std::string twin;
        int placed;
    } cases[] = {
        {"CR LF rows", crLfRows + "cap#2*" + entries + "\r\n", rows + "cap#2*" + entries + "\n", 2},
        {"count 1 of 2", rows + "cap#1*" + entries, rows + "cap#1*0,400,384,%", 1},
        {"count 0", rows + "cap#0*" + entries, rows + "cap#0*", 0},
    };
    for (const auto& c : cases) {
        auto play = std::make_unique<Play>(), twin = std::make_unique<Play>();
        ASSERT_EQ(startPlay(play.get(), c.text, PlayEntry{false, true}), 0) << c.what;
        ASSERT_EQ(startPlay(twin.get(), c.twin, PlayEntry{false, true}), 0) << c.what;
        EXPECT_EQ(play->enemyList.count, c.placed) << c.what;
        for (int frame = 0; frame < 90; ++frame) {
            // Holds right and presses jump for one frame in 20, at frames 0, 20, 40, 60 and 80.
            // Both plays get identical controls, so a difference can only come from the level
            // text.
            runPlayFrame(play.get(), PlayControls{false, true, frame % 20 == 0, false});
            runPlayFrame(twin.get(), PlayControls{false, true, frame % 20 == 0, false});
        }
        EXPECT_EQ(std::memcmp(play->levelMap.cells, twin->levelMap.cells, sizeof play->levelMap.cells), 0) << c.what;
        EXPECT_EQ(play->player.worldX, twin->player.worldX) << c.what;
        EXPECT_EQ(play->player.lives, twin->player.lives) << c.what;
        // The loop below reads both lists up to the first one's count, so unequal counts must end
        // the test here.
        ASSERT_EQ(play->enemyList.count, twin->enemyList.count) << c.what;
        for (int i = 0; i < play->enemyList.count; ++i) {
            EXPECT_EQ(play->enemyList.records[i].x, twin->enemyList.records[i].x) << c.what;
            EXPECT_EQ(play->enemyList.records[i].alive, twin->enemyList.records[i].alive) << c.what;
        }
    }
}

} // namespace
