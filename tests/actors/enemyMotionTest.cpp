// How each kind of enemy sets off from where the level places it: its first
// three steps on the ground (sideways speed, direction, a hopper's jump, a
// bobber's rise) and in the air (what gravity does to it), through the
// object list and the enemy step as play runs them; and where a falling
// enemy leaves play.
#include "actorFixture.h"

#include <string>

namespace {

struct Motion {
    char kind;   // object-list character
    int groundY; // top edge standing on the ground (row 13 starts at y 416)
    int dx[3];   // x change of each of the first three steps on the ground
    int dy[3];   // y change of each step on the ground
    int fall[3]; // y change of each of the first three steps high in the air
};

const Motion MOTIONS[] = {
    // walker: walks left 3 a frame, falls 1, 2, 3
    {'0', 384, {-3, -3, -3}, {0, 0, 0}, {1, 2, 3}},
    // shelled: walks left 2 a frame
    {'1', 366, {-2, -2, -2}, {0, 0, 0}, {1, 2, 3}},
    // bobber: no sideways motion and no gravity, rises 5 a frame wherever it is
    {'2', 366, {0, 0, 0}, {-5, -5, -5}, {-5, -5, -5}},
    // hopper: walks left 2 a frame and jumps at once at 15 wherever it is
    // placed, slowed by gravity
    {'3', 366, {-2, -2, -2}, {-15, -14, -13}, {-15, -14, -13}},
    // platform: slides left 5 a frame, never falls
    {'4', 300, {-5, -5, -5}, {0, 0, 0}, {0, 0, 0}},
};

class EnemyMotion : public ActorTest, public ::testing::WithParamInterface<Motion> {};

TEST_P(EnemyMotion, SetsOffAsItsKindDoes)
{
    const Motion& m = GetParam();
    ground();
    Enemy* onGround = placeEnemy(m.kind, 300, m.groundY);
    Enemy* inAir = placeEnemy(m.kind, 400, 40);
    for (int step = 0; step < 3; ++step) {
        const int x = onGround->x, y = onGround->y, airY = inAir->y;
        updateEnemies(&enemyList, &levelMap);
        EXPECT_EQ(onGround->x - x, m.dx[step]) << "step " << step;
        EXPECT_EQ(onGround->y - y, m.dy[step]) << "step " << step;
        EXPECT_EQ(inAir->y - airY, m.fall[step]) << "step " << step;
    }
    EXPECT_EQ(onGround->dir, m.dx[0] < 0 ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyMotion, ::testing::ValuesIn(MOTIONS),
                         [](const auto& info) { return std::string("kind") + info.param.kind; });

using EnemyFall = ActorTest;

// A walker falling without ground falls 1 pixel in its first step: it is
// still in play at y 480, the picture's bottom edge, and gone at 481.
TEST_F(EnemyFall, LeavesPlayOnceBelowThePicturesBottomEdge)
{
    for (const auto& [startY, inPlay] : {std::pair{479, true}, std::pair{480, false}}) {
        Enemy* walker = placeEnemy('0', 300, 40);
        walker->y = startY;
        updateEnemies(&enemyList, &levelMap);
        EXPECT_EQ(walker->y, startY + 1);
        EXPECT_EQ(walker->active, inPlay) << "from y " << startY;
        EXPECT_EQ(walker->alive, inPlay) << "from y " << startY;
    }
}

} // namespace
