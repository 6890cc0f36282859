/*
 * Holds one constant row per tile code and answers lookups by code, by level file character and by
 * solidity. Small constexpr builders fill the rows, so each family of blocks states its shared
 * behaviour once. A code finds its row by subtraction, which works only while the rows stay in
 * code order without gaps; compile-time checks enforce that. Nothing here changes at run time, so
 * the returned row pointers stay valid for the whole program.
 */
#include "tileTable.h"

#include "catalogue.h"
#include "levelMap.h"

namespace {

constexpr int QUESTION_LOOK = SLOT_TEXTURE_FIRST;  // bmps/texture1.bmp
constexpr int BRICK_LOOK = SLOT_TEXTURE_FIRST + 1; // bmps/texture2.bmp
constexpr int USED_LOOK = SLOT_TEXTURE_FIRST + 4;  // bmps/texture5.bmp
constexpr int PIPE_2X2 = SLOT_PIPE_FIRST;
constexpr int PIPE_2X3 = SLOT_PIPE_FIRST + 1;
constexpr int PIPE_2X4 = SLOT_PIPE_FIRST + 2;

// A block that stays as it is when struck.
constexpr TileKind plain(int32_t code, char c, int slot)
{
    // Code and picture are repeated as the after-bump values, so such a block would come back
    // unchanged.
    return TileKind{code, c, slot, -1, true, false, false, PRIZE_NONE, code, slot};
}

constexpr TileKind pipe(int32_t code, char c, int slot, int piece)
{
    return TileKind{code, c, slot, piece, true, false, false, PRIZE_NONE, code, slot};
}

// Question-look blocks are used up by a bump; brick-look blocks stay bricks
// and break under a big player.
constexpr TileKind questionBlock(int32_t code, char c, TilePrize prize)
{
    // The cell becomes TILE_USED whatever the prize, so a block gives its prize only once.
    return TileKind{code, c, QUESTION_LOOK, -1, true, true, false, prize, TILE_USED, USED_LOOK};
}

constexpr TileKind brickBlock(int32_t code, char c, TilePrize prize)
{
    // A brick holding a prize, such as 206, turns into TILE_BRICK and keeps its look.
    return TileKind{code, c, BRICK_LOOK, -1, true, true, true, prize, TILE_BRICK, BRICK_LOOK};
}

constexpr TileKind TILES[] = {
    questionBlock(200, '1', PRIZE_COIN),
    brickBlock(201, '2', PRIZE_NONE),
    plain(202, '3', SLOT_TEXTURE_FIRST + 2),
    plain(203, '4', SLOT_TEXTURE_FIRST + 3),
    plain(204, '5', USED_LOOK),
    questionBlock(205, '6', PRIZE_GROW),
    brickBlock(206, '7', PRIZE_SHOT),
    questionBlock(207, '8', PRIZE_SHOT),
    brickBlock(208, '9', PRIZE_GROW),
    pipe(209, 'a', PIPE_2X2, 0), pipe(210, 'b', PIPE_2X2, 1), pipe(211, 'c', PIPE_2X2, 2), pipe(212, 'd', PIPE_2X2, 3),
    pipe(213, 'e', PIPE_2X3, 0), pipe(214, 'f', PIPE_2X3, 1), pipe(215, 'g', PIPE_2X3, 2), pipe(216, 'h', PIPE_2X3, 3),
    pipe(217, 'i', PIPE_2X3, 4), pipe(218, 'j', PIPE_2X3, 5),
    pipe(219, 'k', PIPE_2X4, 0), pipe(220, 'l', PIPE_2X4, 1), pipe(221, 'm', PIPE_2X4, 2), pipe(222, 'n', PIPE_2X4, 3),
    pipe(223, 'o', PIPE_2X4, 4), pipe(224, 'p', PIPE_2X4, 5), pipe(225, 'q', PIPE_2X4, 6), pipe(226, 'r', PIPE_2X4, 7),
};

constexpr int32_t FIRST_CODE = 200;
constexpr int TILE_COUNT = sizeof TILES / sizeof TILES[0];

// The table is indexed by code - 200.
constexpr bool codesRunInOrder()
{
    for (int i = 0; i < TILE_COUNT; ++i)
        if (TILES[i].code != FIRST_CODE + i)
            return false;
    return true;
}
static_assert(codesRunInOrder());
// Spot checks tie the named codes to their rows; an index outside the table would also stop the
// build.
static_assert(TILES[TILE_QUESTION - FIRST_CODE].prize == PRIZE_COIN && TILES[TILE_PIPE_LAST - FIRST_CODE].piece == 7);

} // namespace

const TileKind* tileKind(int32_t code)
{
    // Code 209 gives row 9, the first pipe piece; 227 is already past the end.
    if (code < FIRST_CODE || code >= FIRST_CODE + TILE_COUNT)
        return nullptr;
    return &TILES[code - FIRST_CODE];
}

int32_t tileCodeOf(char fileCharacter)
{
    for (const TileKind& tile : TILES)
        if (tile.fileCharacter == fileCharacter)
            return tile.code;
    return TILE_EMPTY;
}

bool tileSolid(int32_t code)
{
    const TileKind* tile = tileKind(code);
    // A code without a row is still solid unless it is empty, which keeps a bumping block from
    // letting actors through.
    return tile ? tile->solid : code != TILE_EMPTY;
}
