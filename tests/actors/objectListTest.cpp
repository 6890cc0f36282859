#include "enemies.h"
#include "objectList.h"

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
    int entryCount;
    std::vector<Placed> expected; // the active records, in order
};

class ObjectListTest : public ::testing::TestWithParam<ListCase> {
protected:
    void SetUp() override { std::memset(&list, 0, sizeof list); }
    static EnemyList list;
};
EnemyList ObjectListTest::list;

TEST_P(ObjectListTest, PlacesEachEntry)
{
    const ListCase& c = GetParam();
    EXPECT_EQ(parseObjectList(&list, c.text, c.entryCount), 0);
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
    ASSERT_TRUE(list.records[1].active);
    for (const char* text : {"00,5,6,%x,5,6,%", " 1,5,6,% 1,5,6,%", ",,%,,%", "", "9,1,2,%5,1,2,%"}) {
        parseObjectList(&list, text, 2);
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
    parseObjectList(&list, text, 150);
    EXPECT_EQ(list.count, ENEMY_LIST_SIZE);
    EXPECT_EQ(list.records[99].x, 990);

    parseObjectList(&list, "0,5,6,%", 1); // a smaller level leaves the rest untouched
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.records[1].x, 10);
}

TEST(ObjectListLimitsTest, FarPositionsAreLimited)
{
    static EnemyList list;
    parseObjectList(&list, "0,99999999999,-2147483648,%", 1);
    EXPECT_EQ(list.records[0].x, OBJECT_POSITION_LIMIT);
    EXPECT_EQ(list.records[0].y, -OBJECT_POSITION_LIMIT);
}

} // namespace
