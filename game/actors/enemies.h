#pragma once
// Enemies and moving platforms: the records parseObjectList fills at each
// level load, their step, drawing and contact tests. A record acts only
// while it is in the visible band (enemyVisible) and is frozen outside it.
#include "enemyKinds.h"
#include "levelFile.h"
#include "outline.h"

constexpr int ENEMY_FRAME_FLAT = 12;    // squashed, or the shell
constexpr int ENEMY_FRAME_KNOCKED = 13; // knocked over
constexpr int ENEMY_LIST_SIZE = LEVEL_OBJECT_LIMIT;

struct Enemy {
    EnemyKind kind; // ENEMY_WALKER .. ENEMY_PLATFORM
    int homeX;   // a platform's travel is measured from here
    int homeY;   // a bobber's travel is measured from here
    int x;       // level x of the left edge
    int y;       // top edge
    int vx;      // pixels per frame
    int vy;      // pixels per frame, negative upwards
    int gravity; // added to vy each frame
    int frameSlot[ENEMY_FRAMES];
    int frameWidth[ENEMY_FRAMES];
    int frameHeight[ENEMY_FRAMES];
    Outline frameOutline[ENEMY_FRAMES];
    int frame;           // 0-5 right (or bobbing), 6-11 left, 12 flat/shell, 13 knocked
    bool airborne;       // cleared on landing; a bobber's "moving down"
    int dir;             // +1 right, -1 left, 0 for a bobber
    bool alive;          // not yet stomped or knocked over
    bool active;         // takes part in the game
    bool shellResting;   // a shell lying still (also set on enemies a shell or shot knocked)
    bool touchingPlayer; // this shell touched the player at the last contact test
};

// Records 0 .. count-1 are the loaded level's; parseObjectList refills them.
struct EnemyList {
    Enemy records[ENEMY_LIST_SIZE];
    int count;
};

struct Player;
struct BumpTable;
struct LevelMap;

// A shelled enemy flattened into its shell (moving or resting).
bool isShell(const Enemy* enemy);
bool isMovingShell(const Enemy* enemy);

// Active, not a platform, and alive or a shell: what bumps, shells, shots
// and broken bricks can knock over.
bool knockable(const Enemy* enemy);

// inView (levelMap.h) at the width of its frame.
bool enemyVisible(const Enemy* enemy, int cameraX);
int enemySpeed(const Enemy* enemy);

// Thrown up and out of play: the caller adds the sound where it wants one.
void knockOut(Enemy* enemy);

void updateEnemies(EnemyList* list, const LevelMap* map);
// Returns 0, or -1 at the first failed drawing call.
int drawEnemies(const EnemyList* list, int cameraX);

// Contact tests, run after every actor's step in this order.
void playerVsEnemies(Player* player, EnemyList* list, int cameraX);
void bumpsVsEnemies(const BumpTable* bumps, EnemyList* list);
void enemiesVsEnemies(EnemyList* list, int cameraX);
