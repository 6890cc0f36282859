#pragma once
// The actors' part of a play frame, in its fixed order: used by the playing
// state and by replays that drive the game frame by frame.

struct Player;

// The records of play at their start-up values: the level map's constants,
// the player's frame tables and the goal, empty item, shot, effect and
// bumped-block tables.
void initPlayRecords();

// Applies the four controls to the player, only while it is alive: left wins
// over right, a jump starts only from the ground, fire asks for a shot on
// every frame in which it is held.
void steerPlayer(Player* player, bool left, bool right, bool jump, bool fire);

// Every actor's step, then the contact tests: player (with its respawn
// check, tile collision and scrolling), bumped blocks, enemies, items,
// shots, effects; player and enemies, bumps and enemies, enemies among
// themselves, player and items, shots and enemies.
void updateActors();
