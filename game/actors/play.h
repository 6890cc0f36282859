#pragma once
// The record of play: everything a level in play consists of, and its three
// entry points. The game's state machine, the replays, the replay search,
// the fuzzers and the tests all start, run and draw play through these.
// A fresh record (Play{}) is a new game before any level: resetting play is
// assigning one.
#include "bumpedBlocks.h"
#include "decorations.h"
#include "effects.h"
#include "enemies.h"
#include "items.h"
#include "levelLoader.h"
#include "levelMap.h"
#include "player.h"
#include "shots.h"

#include <string>

// The four controls of one frame.
struct PlayControls {
    bool left;
    bool right;
    bool jump;
    bool fire;
};

Player newPlayer(LevelMap* map);
Goal newGoal(const LevelMap* map);
ItemTable newItemTable();
ShotTable newShotTable();

struct Play {
    LevelMap levelMap;                      // tile grid, camera, caption and object list
    Player player = newPlayer(&levelMap);   // as at a new game
    Goal goal = newGoal(&levelMap);
    EnemyList enemyList{};                  // filled from the object list at each start
    ItemTable itemTable = newItemTable();
    ShotTable shotTable = newShotTable();
    EffectTable effectTable{};
    BumpTable bumpTable{};
    DecorationTable decorationTable{};      // laid out at each start
};

// How the player comes into the level that startPlay starts: what the end of
// the last level asked for. The game's state machine notes it when a level
// ends; replays and tests start with the player as it is.
struct PlayEntry {
    bool afterPass; // the last level was passed: its goal flag is cleared and the
                    //   player placed at the start, keeping form, lives, shots and coins
    bool newGame;   // the player of a new game: five lives, small, no shots, no coins
};

// Starts the level in `levelText` (a level file's bytes, see loadLevelText):
// the grid, caption and enemies come from the text, the decorations are laid
// out and the items cleared. Then the player enters as `entry` asks; with no
// entry the player, goal, shots, effects and bumps go on as they are. Shots,
// effects and bumps always go on. Returns LEVEL_LOADED (0) or
// LEVEL_UNKNOWN_FORMAT (-5); a level that cannot be started changes no player.
int startPlay(Play* play, const std::string& levelText, PlayEntry entry = {});

// One play frame: the controls applied to the player, then every step in its
// fixed order (player respawn check, player step with tile collision and
// scrolling, the reactions of the blocks it struck, bumped blocks, enemies,
// items, shots, effects) and the contact tests (player and enemies, bumps
// and enemies, enemies among themselves, player and items, shots and enemies).
void runPlayFrame(Play* play, const PlayControls& controls);

// Draws the scene back to front: decorations, tiles, goal, player, enemies,
// bumped blocks, items, shots, effects. A failed drawing call does not stop
// the others. The heads-up display is the caller's.
void drawPlay(const Play* play);

// The reactions of a block struck from below, in their order: the item it
// hides, its effect (a coin, or a brick the big player breaks), then its
// bump, for the cells under the head's two edges.
void strikeBlocks(Play* play, const TileHit& hit);

// The controls applied to the player, only while it is alive: left wins over
// right, a jump starts only from the ground, fire asks for a shot on every
// frame in which it is held.
void steerPlayer(Player* player, ShotTable* shots, const PlayControls& controls);
