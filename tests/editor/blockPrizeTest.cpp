// The badge a tile gets in the editor: what the game releases from it.
#include "blockPrize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BlockPrizeTest, EveryTileGetsThePrizeTheGameReleasesFromIt)
{
    struct Case {
        char tile;
        TilePrize prize;
    };
    const Case cases[] = {
        {'1', PRIZE_COIN}, // question look, a coin
        {'6', PRIZE_GROW}, // question look, the grow item
        {'8', PRIZE_SHOT}, // question look, the shot item
        {'7', PRIZE_SHOT}, // brick look, the shot item
        {'9', PRIZE_GROW}, // brick look, the grow item
        {'2', PRIZE_NONE}, // a plain brick
        {'3', PRIZE_NONE}, {'4', PRIZE_NONE}, {'5', PRIZE_NONE}, // stone, ground, used block
        {'0', PRIZE_NONE}, // empty
        {'z', PRIZE_NONE}, {'#', PRIZE_NONE}, {'\0', PRIZE_NONE}, // no such tile
    };
    for (const Case& c : cases)
        EXPECT_EQ(blockPrize(c.tile), c.prize) << "tile '" << c.tile << "'";
    // No pipe piece holds anything.
    for (char pipe = 'a'; pipe <= 'r'; ++pipe)
        EXPECT_EQ(blockPrize(pipe), PRIZE_NONE) << "pipe piece '" << pipe << "'";
}

} // namespace
