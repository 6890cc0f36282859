#pragma once
// Sound ids the actors play once each (the sound bank's table names them).
constexpr int SOUND_COIN = 100;          // a coin comes out of a block
constexpr int SOUND_BRICK_BREAK = 101;   // a brick breaks into pieces
constexpr int SOUND_ITEM_OUT = 102;      // an item comes out of a block
constexpr int SOUND_ITEM_TAKEN = 103;    // the player takes an item
constexpr int SOUND_SHOT = 104;          // the player throws a shot
constexpr int SOUND_ENEMY_DEFEATED = 105;
constexpr int SOUND_SHRINK = 107;        // the big player is hurt and becomes small
constexpr int SOUND_GOAL = 108;
constexpr int SOUND_DEATH = 109;
