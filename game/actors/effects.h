#pragma once
// Short-lived pictures: the pieces of a broken brick and the coin that jumps
// out of a coin block. blockHitEffects, a head-hit reaction, creates them
// and counts the player's coins.

enum EffectKind {
    EFFECT_DEBRIS = 800,
    EFFECT_COIN = 801,
};
constexpr int EFFECT_COUNT = 50;
constexpr int EFFECT_FRAMES = 4;

struct Effect {
    int x;        // level x of the left edge
    int y;        // top edge
    int vx;       // pixels per frame
    int vy;       // pixels per frame, negative upwards
    int gravity;  // added to vy each frame
    int width;    // 16
    int height;   // 16 debris, 32 coin
    int frameSlot[EFFECT_FRAMES];
    int frame;    // 0 to 3
    EffectKind kind; // EFFECT_DEBRIS or EFFECT_COIN
    bool active;  // shown
};

struct EffectTable {
    Effect effects[EFFECT_COUNT];
};

struct Player;
struct EnemyList;
struct LevelMap;
struct TileHit;

// Every record inactive.
void initEffects(EffectTable* effects);

// Head-hit reaction for the struck cells of `hit`: a big player breaks
// brick-look blocks (201, 206, 208) into four pieces, emptying the cell and
// knocking over enemies on it; a coin block (200) pops a coin and counts it,
// every tenth coin giving an extra life.
void blockHitEffects(EffectTable* effects, LevelMap* map, EnemyList* enemies, Player* player, const TileHit& hit);

// Knocks over (silently) every enemy touching the cell-sized box one pixel
// above (x, y).
void knockAboveBlock(const LevelMap* map, int x, int y, EnemyList* list);

void updateEffects(EffectTable* effects);
int drawEffects(const EffectTable* effects, int cameraX); // 0, or -1 at the first failed draw
