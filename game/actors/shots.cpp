/*
 * Runs the player's shots in a fixed table whose records are reused through their active flag.
 * fireShot claims a free record, updateShots moves it and clears the flag when it leaves play, and
 * shotsVsEnemies clears it on a hit. Throwing also sets the player's firePose, which updatePlayer
 * turns into a throwing frame.
 */
#include "shots.h"

#include "screenLayout.h"
#include "catalogue.h"
#include "draw.h"
#include "enemies.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "player.h"
#include "soundBank.h"

#include <algorithm>

namespace {

constexpr int SHOT_SIZE = 16;

int limitToTable(int n)
{
    return std::clamp(n, 0, SHOT_COUNT);
}

// Follows the frame layout of player.cpp: 0 to 5 small and 12 to 17 big face right.
bool facesRight(int frame)
{
    return (frame >= 0 && frame <= 5) || (frame >= 12 && frame <= 17);
}

} // namespace

void initShots(ShotTable* shots)
{
    for (Shot& shot : shots->shots) {
        shot = Shot{};
        shot.slot = SLOT_SHIELD;
        shot.width = SHOT_SIZE;
        shot.height = SHOT_SIZE;
        shot.gravity = 1;
        makeBoxOutline(&shot.outline, SHOT_SIZE, SHOT_SIZE);
    }
}

void fireShot(ShotTable* shots, Player* p)
{
    if (!p->alive)
        return;
    int allowance = limitToTable(p->shotAllowance);
    for (int i = 0; i < allowance; ++i) {
        Shot& shot = shots->shots[i];
        if (shot.active)
            continue;
        shot.active = true;
        if (facesRight(p->frame)) {
            // Records 0 to 4 get speeds 12 down to 8, so shots thrown together drift apart. None
            // starts at 0, which updateShots reads as a wall hit.
            shot.vx = 12 - i;
            // The shot's right edge meets the player's: 30 - 16 puts it 14 pixels in.
            shot.x = p->worldX + p->frameWidth[p->frame] - 16;
        } else {
            shot.vx = i - 12;
            shot.x = p->worldX;
        }
        shot.y = p->y + p->frameHeight[p->frame] / 2;
        shot.vy = 0;
        p->firePose = true;
        PlaySoundById(SOUND_SHOT, 1);
        return;
    }
}

bool shotVisible(const Shot* shot, int cameraX)
{
    return inView(shot->x, shot->width, cameraX);
}

void updateShots(ShotTable* shots, int n, const LevelMap* map)
{
    n = limitToTable(n);
    for (int i = 0; i < n; ++i) {
        Shot& shot = shots->shots[i];
        if (!shot.active)
            continue;
        shot.vy += shot.gravity;
        // Must be set before the tile test, which clears it on a floor.
        shot.airborne = true;
        shotVsTiles(&shot, map);
        // The bounce rises 5 + 4 + 3 + 2 + 1 = 15 pixels before gravity turns it.
        if (!shot.airborne)
            shot.vy = -5; // bounce up from the floor
        shot.y += shot.vy;
        if (shot.y > SCREEN_HEIGHT)
            shot.active = false;
        if (shot.vx == 0)
            shot.active = false; // hit a wall
        shot.x += shot.vx;
        if (!shotVisible(&shot, map->cameraX))
            shot.active = false;
    }
}

int drawShots(const ShotTable* shots, int n, int cameraX)
{
    n = limitToTable(n);
    for (int i = 0; i < n; ++i) {
        const Shot& shot = shots->shots[i];
        if (!shot.active)
            continue;
        if (DrawSlot(shot.x - cameraX, shot.y, nullptr, shot.slot, true) != 0)
            return -1;
    }
    return 0;
}

void shotsVsEnemies(ShotTable* shots, EnemyList* list, int cameraX)
{
    for (Shot& shot : shots->shots) {
        if (!shot.active)
            continue;
        // Once per shot is enough, since shots do not move in here; the enemy's outline belongs to
        // its current frame and is placed for each test.
        placeOutline(&shot.outline, shot.x, shot.y);
        // The shot goes on testing after a hit: one shot can knock over
        // every enemy it touches in this frame.
        for (int i = 0; i < list->count; ++i) {
            Enemy* e = &list->records[i];
            if (!knockable(e) || !enemyVisible(e, cameraX))
                continue;
            Outline* theirs = &e->frameOutline[e->frame];
            placeOutline(theirs, e->x, e->y);
            if (!outlinesOverlap(&shot.outline, theirs))
                continue;
            // Cleared before the shell check, so a shell uses up the shot too.
            shot.active = false;
            if (isMovingShell(e))
                continue; // a moving shell absorbs the shot
            knockOut(e);
            PlaySoundById(SOUND_ENEMY_DEFEATED, 1);
            e->shellResting = true;
        }
    }
}
