/*
 * Checks scrollStep, which takes the player's world position and proposed screen position, returns
 * the screen position to use and moves the camera. The table tests single steps around both
 * thresholds and both ends of the level. The walk feeds each returned position into the next step,
 * so errors that build up would show.
 */
#include "scrolling.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int LEFT = 60;
constexpr int RIGHT = 260;
// A following step may pass either end and the next one brings the camera back: 3 goes to 58 - 60
// = -2, then to 0.
constexpr int CAMERA_MAX = 5215;

struct ScrollCase {
    const char* name;
    int cameraBefore;
    int worldX;
    // The last argument of scrollStep; the walk below passes screenX + vx. It comes back unchanged
    // unless the camera follows, when the threshold is returned instead.
    int d;
    int screenX;
    int cameraAfter;
    friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
};

class ScrollTable : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTable, MovesCameraOnlyOutsideTheDeadZone)
{
    const ScrollCase& c = GetParam();
    LevelMap map;
    initLevelMap(&map);
    map.cameraX = c.cameraBefore;
    EXPECT_EQ(scrollStep(&map, c.worldX, LEFT, RIGHT, c.d), c.screenX);
    EXPECT_EQ(map.cameraX, c.cameraAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollTable,
    ::testing::Values(
        ScrollCase{"insideDeadZone", 1000, 1150, 150, 150, 1000},
        ScrollCase{"startWalkingLeftToEdge", 0, 0, 0, 0, 0},
        ScrollCase{"startBelowLeftThreshold", 0, 40, 40, 40, 0},
        ScrollCase{"startReachingRightThreshold", 0, 260, 260, 260, 0},
        ScrollCase{"followRight", 0, 265, 265, 260, 5},
        ScrollCase{"followLeft", 1000, 1055, 55, 60, 995},
        ScrollCase{"followLeftOvershootsStart", 3, 58, 55, 60, -2},
        ScrollCase{"clampsBelowZero", -2, 55, 57, 57, 0},
        ScrollCase{"endWalkingRight", CAMERA_MAX, 5715, 500, 500, CAMERA_MAX},
        ScrollCase{"followRightOvershootsEnd", 5213, 5478, 265, 260, 5218},
        ScrollCase{"clampsBeyondEnd", 5218, 5478, 260, 260, CAMERA_MAX},
        ScrollCase{"endWalkingLeftPastThreshold", CAMERA_MAX, 5270, 55, 60, 5210}),
    [](const auto& info) { return std::string(info.param.name); });

// Walking right across the level as the player's step does it: the player
// moves on screen up to 260, the level then scrolls, and the view stops at
// its end while the player walks on.
TEST(ScrollWalk, RightAcrossTheLevel)
{
    LevelMap map;
    initLevelMap(&map);
    int worldX = 90, screenX = 90, vx = 7;
    int previousCamera = 0;
    while (worldX < 5700) {
        worldX += vx;
        screenX = scrollStep(&map, worldX, LEFT, RIGHT, screenX + vx);
        if (worldX <= RIGHT) {
            ASSERT_EQ(map.cameraX, 0) << "at worldX " << worldX;
        }
        // At or past the end the camera no longer follows, so the player may then go beyond RIGHT.
        if (map.cameraX < CAMERA_MAX) {
            ASSERT_LE(screenX, RIGHT) << "at worldX " << worldX;
        }
        // The camera may step back only from an overshoot: here it goes from 5213 to 5480 - 260 =
        // 5220, then returns to 5215.
        ASSERT_GE(map.cameraX, std::min(previousCamera, CAMERA_MAX));
        ASSERT_LE(map.cameraX, CAMERA_MAX + vx);
        previousCamera = map.cameraX;
    }
    EXPECT_EQ(map.cameraX, CAMERA_MAX);
    EXPECT_GT(screenX, 400);
}

} // namespace
