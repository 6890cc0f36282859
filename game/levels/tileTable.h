#pragma once
// What every tile code means, written once: the level loader, tile drawing,
// bumped blocks, map collision, items and effects all read it.
#include <cstdint>

// What a block struck from below gives out.
enum TilePrize {
    PRIZE_NONE,
    PRIZE_COIN, // a coin pops out (effects)
    PRIZE_GROW, // a grow item jumps out (items)
    PRIZE_SHOT, // a shot item jumps out (items)
};

struct TileKind {
    int32_t code;          // the cell's code
    char fileCharacter;    // its character in a level file
    int slot;              // picture
    int piece;             // 32 x 32 piece of a pipe picture, row by row; -1 for the whole picture
    bool solid;            // stops actors
    bool bumps;            // jumps up when struck from below
    bool breaks;           // a big player breaks it from below; it also sounds when bumped
    TilePrize prize;       // what a strike from below releases
    int32_t codeAfterBump; // the cell's code once its bump is over
    int bumpSlot;          // picture of the bouncing copy
};

// The row of `code`, or nullptr for an empty cell, a bumping cell and codes
// no level file can give.
const TileKind* tileKind(int32_t code);

// The code of a level file character: 0 (empty) for characters without a row.
int32_t tileCodeOf(char fileCharacter);

// Every cell but an empty one stops actors, also a block in its bump and
// codes without a row.
bool tileSolid(int32_t code);
