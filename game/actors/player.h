#pragma once
// The player and the goal post, both part of the record of play (Play): a
// fresh record fills the frame tables (initPlayer) and the goal (initGoal);
// the play frame applies the controls, then calls resetPlayer(902) and
// updatePlayer, and draws the goal and the player.
// Readers: the state machine (alive, vx, vy, airborne, lives, Goal.reached),
// the heads-up display (lives, shotAllowance), the scroll step (screenX,
// worldX, thresholds), enemies, items and shots (position, frame, form).
#include "mapCollision.h"
#include "outline.h"
#include "screenLayout.h"

struct LevelMap;

enum PlayerResetMode {
    PLAYER_RESET_GAME = 900,    // a new game: everything back to the start
    PLAYER_RESET_LEVEL = 901,   // the next level: keeps form, lives, shots and coins
    PLAYER_RESPAWN_CHECK = 902, // every play frame: respawn or count invincibility down
};

enum PlayerForm {
    FORM_SMALL = 700,
    FORM_BIG = 701,
};

constexpr int PLAYER_FRAME_DEAD = 25;
constexpr int PLAYER_FRAME_TABLE = PLAYER_FRAME_DEAD + 1; // the dead frame is the last
constexpr int PLAYER_JUMP_SPEED = -17;
constexpr int PLAYER_NEW_GAME_LIVES = 5;
constexpr int PLAYER_RUN_SPEED = 5;
constexpr int PLAYER_INVINCIBLE_FRAMES = 30;

// The player's screen x beyond which the view scrolls with it, left and right.
constexpr int SCROLL_LEFT_X = 60;
constexpr int SCROLL_RIGHT_X = 260;

struct Player {
    int screenX;        // left edge on the playing field
    int worldX;         // left edge in the level: cameraX + screenX
    int y;              // top edge
    int leftThreshold;  // SCROLL_LEFT_X: the scroll step follows the player left of this
    int rightThreshold; // SCROLL_RIGHT_X: ... and right of this
    int vx;             // pixels per frame; set by the controls, shortened by the tile test
    int vy;             // pixels per frame, negative upwards
    int gravity;        // 1
    bool airborne;      // set every step, cleared on a floor; jumps start only while clear
    bool alive;         // responds to controls and contacts; cleared at death
    bool inPlay;        // in the level and drawn; cleared once the dead player left the screen
    int frame;          // animation frame, 0 to 25
    int frameSlot[PLAYER_FRAME_TABLE];   // surface slot of each frame
    int frameWidth[PLAYER_FRAME_TABLE];  // 30
    int frameHeight[PLAYER_FRAME_TABLE]; // 34 small, 64 big
    Outline frameOutline[PLAYER_FRAME_TABLE];
    PlayerForm form;     // FORM_SMALL or FORM_BIG
    bool firePose;       // a shot was thrown: the next standing frame shows the throw
    int shotAllowance;   // shot records the player may use, 0 to 5
    int lives;           // 5 at a new game
    int invincibleTimer; // frames left in which enemy hits are ignored
    int coins;           // coins since the last extra life
};

struct Goal {
    int x;        // level x of its left edge: levelRight - 140
    int y;        // top edge: 130 - 2 * tileHeight
    int width;    // 52
    int height;   // 350
    int slot;     // picture
    bool reached; // set by updatePlayer; cleared when the next level starts after a pass
};

// Fills the frame tables and outlines, then resets as for a new game at the
// map's start (which puts its camera back to 0).
void initPlayer(Player* player, LevelMap* map);

// The goal post at the map's right end.
void initGoal(Goal* goal, const LevelMap* map);

// Resets (which also put the camera back to 0) or the respawn check.
void resetPlayer(Player* player, LevelMap* map, PlayerResetMode mode);

// The player's step: gravity, animation, tile test, fall, goal and
// scrolling. Returns the ceilings the tile test struck, whose blocks the
// play frame then sets off.
TileHits updatePlayer(Player* player, Goal* goal, LevelMap* map);

// Enemy hits are ignored while frames of invincibility are left.
bool playerInvincible(const Player* player);

// Struck by an enemy (force false) or fallen out of the level (force true):
// dies, shrinks, or nothing while invincible.
void hurtPlayer(Player* player, bool force);

// Returns 0, or -1 when the drawing call failed.
int drawPlayer(const Player* player);
int drawGoal(const Goal* goal, int cameraX);

// The player's top edge has passed the picture's bottom: it fell into a pit.
inline bool fellIntoPit(const Player& player)
{
    return player.y >= SCREEN_HEIGHT;
}
