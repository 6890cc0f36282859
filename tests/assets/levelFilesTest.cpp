// The shipped levels, read by the game's own loader and object list parser:
// each fills the 15 × 181 grid with its caption and enemies standing where
// they can, and together they show every tile and every enemy kind.
#include "enemies.h"
#include "levelLoader.h"
#include "levelMap.h"
#include "objectList.h"

#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::vector<std::string> shippedLevels = shippedLevelNames();

// Ground rows: the player starts standing on row 13 (lowest pixel row 415).
constexpr int GROUND_ROW = 13;

std::string levelPath(const std::string& name)
{
    return std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap";
}

bool solidAt(const LevelMap& map, int x, int y)
{
    if (x < 0 || y < 0 || x >= LEVEL_COLUMNS * 32 || y >= LEVEL_ROWS * 32) {
        return false;
    }
    return map.cells[y / 32][x / 32] != TILE_EMPTY;
}

// Whether any cell under the box x..x+w-1, y..y+h-1 is solid.
bool boxHitsTiles(const LevelMap& map, int x, int y, int w, int h)
{
    for (int row = y / 32; row <= (y + h - 1) / 32; ++row) {
        for (int column = x / 32; column <= (x + w - 1) / 32; ++column) {
            if (solidAt(map, column * 32, row * 32)) {
                return true;
            }
        }
    }
    return false;
}

struct LoadedLevel {
    LevelMap map;
    EnemyList enemies;
};

void loadShipped(const std::string& name, LoadedLevel* level)
{
    initLevelMap(&level->map);
    LevelFile file;
    ASSERT_EQ(loadLevel(&level->map, levelPath(name), &file), LEVEL_LOADED) << name;
    placeObjects(&level->enemies, file.objects);
}

class ShippedLevelTest : public ::testing::TestWithParam<std::string> {
protected:
    static LoadedLevel level; // large; one at a time
};
LoadedLevel ShippedLevelTest::level;

TEST_P(ShippedLevelTest, FillsTheGridWithAGroundToStartAndEndOn)
{
    ASSERT_NO_FATAL_FAILURE(loadShipped(GetParam(), &level));
    const LevelMap& map = level.map;
    EXPECT_FALSE(map.caption.empty());
    for (int r = 0; r < MAP_ROWS; ++r) {
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            int code = map.cells[r][c];
            if (r >= LEVEL_ROWS || c >= LEVEL_COLUMNS) {
                EXPECT_EQ(code, TILE_EMPTY) << r << "," << c;
            } else {
                EXPECT_TRUE(code == TILE_EMPTY || (code >= TILE_QUESTION && code <= TILE_PIPE_LAST)) << r << "," << c;
            }
        }
    }
    // Every column is filled, the last one too, so rows run without line breaks.
    EXPECT_NE(map.cells[GROUND_ROW][LEVEL_COLUMNS - 1], TILE_EMPTY);
    // The player starts at x 90 on the ground with room above; the goal post
    // (x 5651 to 5702) stands on ground too.
    for (int x : {90, 119, 5651, 5702}) {
        EXPECT_TRUE(solidAt(map, x, GROUND_ROW * 32)) << x;
    }
    EXPECT_FALSE(boxHitsTiles(map, 90, 415 - 63, 30, 64));
}

TEST_P(ShippedLevelTest, PlacesEnemiesInTheOpenAndWalkersOnAFloor)
{
    ASSERT_NO_FATAL_FAILURE(loadShipped(GetParam(), &level));
    const EnemyList& enemies = level.enemies;
    ASSERT_GT(enemies.count, 0);
    for (int i = 0; i < enemies.count; ++i) {
        const Enemy& enemy = enemies.records[i];
        SCOPED_TRACE("object " + std::to_string(i) + " at " + std::to_string(enemy.x) + "," + std::to_string(enemy.y));
        ASSERT_TRUE(enemy.active);
        ASSERT_GE(enemy.kind, ENEMY_WALKER);
        ASSERT_LE(enemy.kind, ENEMY_PLATFORM);
        const int w = enemy.frameWidth[0];
        const int h = enemy.frameHeight[0];
        EXPECT_GE(enemy.x, 0);
        EXPECT_LE(enemy.x + w, LEVEL_COLUMNS * 32);
        EXPECT_GE(enemy.y, 0);
        EXPECT_FALSE(boxHitsTiles(level.map, enemy.x, enemy.y, w, h)) << "starts inside a wall";
        if (enemy.kind != ENEMY_BOBBER && enemy.kind != ENEMY_PLATFORM) {
            bool onFloor = false;
            for (int x = enemy.x; x < enemy.x + w; ++x) {
                onFloor = onFloor || solidAt(level.map, x, enemy.y + h);
            }
            EXPECT_TRUE(onFloor) << "walking enemies start standing";
        }
    }
}

// The second half of a level holds about as much to do as the first: blocks,
// pipes, pit columns and enemies counted alike, up to the last stair before
// the goal (columns 156 on are left out).
TEST_P(ShippedLevelTest, SecondHalfIsAsRichAsTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(loadShipped(GetParam(), &level));
    constexpr int HALF = 78;
    int features[2] = {0, 0};
    for (int c = 0; c < 2 * HALF; ++c) {
        for (int r = 0; r < GROUND_ROW; ++r)
            features[c >= HALF] += level.map.cells[r][c] != TILE_EMPTY;
        features[c >= HALF] += level.map.cells[GROUND_ROW][c] == TILE_EMPTY;  // a pit column
    }
    for (int i = 0; i < level.enemies.count; ++i)
        if (level.enemies.records[i].x < 2 * HALF * 32)
            features[level.enemies.records[i].x >= HALF * 32] += 4;
    EXPECT_GE(features[1] * 4, features[0] * 3) << "first half " << features[0] << ", second " << features[1];
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelTest, ::testing::ValuesIn(shippedLevels));

TEST(ShippedLevels, TogetherUseEveryTileAndEveryEnemyKind)
{
    static LoadedLevel level;
    std::set<int> tiles;
    std::set<int> kinds;
    for (const std::string& name : shippedLevels) {
        ASSERT_NO_FATAL_FAILURE(loadShipped(name, &level));
        for (int r = 0; r < LEVEL_ROWS; ++r) {
            for (int c = 0; c < LEVEL_COLUMNS; ++c) {
                tiles.insert(level.map.cells[r][c]);
            }
        }
        for (int i = 0; i < level.enemies.count; ++i) {
            kinds.insert(level.enemies.records[i].kind);
        }
    }
    for (int code = TILE_QUESTION; code <= TILE_PIPE_LAST; ++code) {
        EXPECT_TRUE(tiles.count(code)) << "tile code " << code << " is in no level";
    }
    for (int kind = ENEMY_WALKER; kind <= ENEMY_PLATFORM; ++kind) {
        EXPECT_TRUE(kinds.count(kind)) << "enemy kind " << kind << " is in no level";
    }
}

} // namespace
