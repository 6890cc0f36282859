/*
 * Looks up a character's tile kind; a character without one holds no prize.
 */
#include "blockPrize.h"

TilePrize blockPrize(char tileCharacter)
{
    const TileKind* kind = tileKind(tileCodeOf(tileCharacter));
    return kind ? kind->prize : PRIZE_NONE;
}
