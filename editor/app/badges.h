// The badge on a block that holds something: a small round plate in the
// block's top right corner with the picture of what comes out when the block
// is struck (the coin, the grow item or the shot item), so that blocks that
// look alike in the game can be told apart in the palette and on the map.
#pragma once
#include <QRect>

class Pictures;
class QPainter;

// Draws the badge of tile `tileCharacter` over the block drawn in `cell` (in
// the painter's coordinates, one block); a tile that holds nothing gets none.
void paintBadge(QPainter* painter, const Pictures& pictures, char tileCharacter, const QRect& cell);
