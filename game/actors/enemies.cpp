/*
 * Moves, draws and collides the level's enemies and platforms. updateEnemies passes each active,
 * visible record of a known kind to stepEnemy, which settles its speed, tests tiles and then moves
 * it; the contact tests run afterwards on the new positions. An enemy's state is spread over
 * alive, active, frame and shellResting: a stomped shelled enemy is not alive but stays in play as
 * a shell, while a knocked one falls until it leaves the screen and becomes inactive. A vx of 0
 * also serves as the signal to turn round.
 */
#include "enemies.h"

#include "screenLayout.h"
#include "bumpedBlocks.h"
#include "draw.h"
#include "enemyKinds.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "player.h"
#include "soundBank.h"

namespace {

// Alive enemies and shells take part in contacts; squashed or knocked ones don't.
bool touchable(const Enemy* e)
{
    return e->active && (e->alive || isShell(e));
}

// Moves the outline stored for the current frame to the enemy and returns that same object. Call
// it again after x, y or frame changes, since the outline does not follow.
Outline* placed(Enemy* e)
{
    Outline* o = &e->frameOutline[e->frame];
    placeOutline(o, e->x, e->y);
    return o;
}

void animate(Enemy* e)
{
    if (e->kind == ENEMY_BOBBER || e->vx > 0) {
        // Frames 0 to 5; a walker turning right from a left-facing frame
        // starts the cycle again at 0.
        e->frame = e->frame + 1 >= 6 ? 0 : e->frame + 1;
    } else if (e->vx < 0) {
        int f = e->frame + 1;
        // Any frame outside 6 to 11 starts the left cycle at 6: a right-facing 3 gives 4 and so 6,
        // and 11 gives 12 and so 6.
        e->frame = (f < 6 || f > 11) ? 6 : f;
    } else {
        // Without sideways speed the enemy keeps facing the way it did, in the first frame of that
        // side.
        e->frame = e->frame < 6 ? 0 : 6;
    }
}

// A bobber moves between homeY - 95 and homeY + 95 (it turns where the next
// step would take it `travel` from home); airborne means "down". Turning up
// needs only airborne cleared: that sets the speed below, whatever vy was.
void bob(Enemy* e, const EnemyKindRow& k)
{
    int next = e->y + e->vy;
    if (next <= 0)
        e->vy = 0;
    else if (next >= SCREEN_HEIGHT - e->frameHeight[e->frame])
        e->airborne = false;
    // Computed again because the screen limits above may have set vy to 0.
    next = e->y + e->vy;
    if (next - e->homeY <= -k.travel)
        e->vy = 0;
    else if (next - e->homeY >= k.travel)
        e->airborne = false;
    // The limits above only leave signals: vy 0 with airborne set starts the way down, airborne
    // cleared starts the way up, and otherwise vy stays as it was.
    if (e->vy == 0 && e->airborne)
        e->vy = k.bobSpeed;
    else if (!e->airborne)
        e->vy = -k.bobSpeed;
}

void stepEnemy(Enemy* e, const EnemyKindRow& k, const LevelMap* map)
{
    e->vy += e->gravity;
    // airborne still holds the result of the last step here, so a hopper that has landed jumps
    // again at once.
    if (e->kind == ENEMY_HOPPER && !e->airborne)
        e->vy = k.jumpSpeed;
    if (e->kind == ENEMY_BOBBER) {
        if (e->alive)
            bob(e, k);
        else
            e->gravity = 1; // knocked over: it falls like the others
    }
    if (e->kind == ENEMY_PLATFORM) {
        // Tests where the next step would lead: with a travel of 60, a platform at offset 58
        // moving by 2 would reach 60, so it turns at 58.
        int offset = e->x + e->vx - e->homeX;
        if (offset <= -k.travel || offset >= k.travel)
            e->vx = 0; // turned round below
    }
    // Set before the tile test, which clears it on landing; an enemy with no ground under it so
    // counts as falling.
    e->airborne = true;
    if (e->alive)
        animate(e);
    // Squashed and knocked enemies skip the tile test, so the ground does not hold them and they
    // drop out of the level.
    bool moves = e->alive || isShell(e);
    if (moves)
        enemyVsTiles(e, map);

    e->y += e->vy;
    if (e->y > SCREEN_HEIGHT) {
        e->alive = false;
        e->active = false;
        return;
    }
    if (e->kind == ENEMY_BOBBER || !moves)
        return;

    int s = enemySpeed(e);
    // A vx of 0 means turn round, with the new direction taken from dir. A resting shell is
    // excepted, or it would set off by itself.
    if (e->vx == 0 && !e->shellResting) {
        if (e->dir > 0) {
            e->dir = -1;
            e->vx = -s;
        } else {
            e->dir = 1;
            e->vx = s;
        }
    }
    e->x += e->vx;
    int rightmost = map->levelRight - e->frameWidth[e->frame];
    if (e->x > rightmost) {
        e->x = rightmost;
        e->dir = -1;
        e->vx = -s;
    } else if (e->x < 0) {
        e->x = 0;
        e->dir = 1;
        e->vx = s;
    }
    // updateEnemies skips records out of view, so a shell that slid off would stay frozen there
    // and move again when the view returned; it is removed instead.
    if (isMovingShell(e) && !enemyVisible(e, map->cameraX)) {
        e->alive = false;
        e->active = false;
    }
}

// The player lands on a platform it falls onto from above.
void standOnPlatform(Player* p, const Enemy* platform)
{
    int height = p->frameHeight[p->frame];
    // Taking vy back gives the height before this fall. With the platform at 200, a player 32 high
    // at y 172 and vy 6 had its lowest row at 166 + 31 = 197, above the top, so it lands at y 168.
    if ((p->y - p->vy) + height - 1 < platform->y) {
        p->y = platform->y - height;
        p->vy = 0;
        p->airborne = false;
    }
}

void kickShell(const Player* p, Enemy* shell)
{
    shell->shellResting = false;
    int playerCentre = p->worldX + p->frameWidth[p->frame] / 2;
    int shellCentre = shell->x + shell->frameWidth[shell->frame] / 2;
    // Kicked away from the player.
    int speed = enemyKindRow(shell->kind)->shellSpeed;
    // Equal centres send the shell to the right.
    if (playerCentre > shellCentre) {
        shell->vx = -speed;
        shell->dir = -1;
    } else {
        shell->vx = speed;
        shell->dir = 1;
    }
}

bool stomps(const Player* p, const Enemy* e)
{
    // Falling is not enough: the player's bottom edge must also be above the enemy's. A player
    // bottom of 202 against an enemy bottom of 212 is a stomp.
    return p->airborne && p->vy > 0 && p->y + p->frameHeight[p->frame] < e->y + e->frameHeight[e->frame];
}

void stomp(Player* p, Enemy* e)
{
    e->vx = 0;
    // Keeps the bottom edge in place: going from a height of 32 to a flat 16 moves y down by 16.
    // It must run before frame changes, because it reads the old frame's height.
    e->y += e->frameHeight[e->frame] - e->frameHeight[ENEMY_FRAME_FLAT];
    e->frame = ENEMY_FRAME_FLAT;
    p->vy = -6;
    e->alive = false;
    PlaySoundById(SOUND_ENEMY_DEFEATED, 1);
    // Without this, stepEnemy would take the vx of 0 as a turn and start the shell moving.
    if (e->kind == ENEMY_SHELLED)
        e->shellResting = true;
}

} // namespace

bool isShell(const Enemy* e)
{
    // The kind is needed because other squashed enemies use the flat frame too. Once knocked, a
    // shell has another frame and stops being one.
    return e->kind == ENEMY_SHELLED && e->frame == ENEMY_FRAME_FLAT;
}

bool isMovingShell(const Enemy* e)
{
    return isShell(e) && !e->shellResting;
}

bool knockable(const Enemy* e)
{
    return e->kind != ENEMY_PLATFORM && touchable(e);
}

bool enemyVisible(const Enemy* e, int cameraX)
{
    return inView(e->x, e->frameWidth[e->frame], cameraX);
}

int enemySpeed(const Enemy* e)
{
    const EnemyKindRow* k = enemyKindRow(e->kind);
    if (!k)
        return 0;
    return isShell(e) ? k->shellSpeed : k->speed;
}

void knockOut(Enemy* e)
{
    // active stays set, so stepEnemy goes on moving the enemy up and then down until it is below
    // the screen.
    e->alive = false;
    e->vx = 0;
    e->frame = ENEMY_FRAME_KNOCKED;
    e->vy = -7;
}

void updateEnemies(EnemyList* list, const LevelMap* map)
{
    for (int i = 0; i < list->count; ++i) {
        Enemy* e = &list->records[i];
        const EnemyKindRow* k = enemyKindRow(e->kind);
        if (k && e->active && enemyVisible(e, map->cameraX))
            stepEnemy(e, *k, map);
    }
}

int drawEnemies(const EnemyList* list, int cameraX)
{
    for (int i = 0; i < list->count; ++i) {
        const Enemy* e = &list->records[i];
        if (!e->active || !enemyVisible(e, cameraX))
            continue;
        if (DrawSlot(e->x - cameraX, e->y, nullptr, e->frameSlot[e->frame], true) != 0)
            return -1;
    }
    return 0;
}

void playerVsEnemies(Player* p, EnemyList* list, int cameraX)
{
    if (!p->alive)
        return;
    Outline* mine = &p->frameOutline[p->frame];
    placeOutline(mine, p->worldX, p->y);
    for (int i = 0; i < list->count; ++i) {
        Enemy* e = &list->records[i];
        if (!touchable(e) || !enemyVisible(e, cameraX))
            continue;
        if (!outlinesOverlap(mine, placed(e))) {
            // Contact has ended, so this shell can hurt the player at the next touch.
            e->touchingPlayer = false;
            continue;
        }
        if (e->kind == ENEMY_PLATFORM) {
            standOnPlatform(p, e);
            // Platforms do not end the search: the player can stand on one and still meet an enemy
            // in the same frame.
            continue;
        }
        // At most one enemy other than platforms is dealt with per frame.
        if (isShell(e)) {
            // Touching a resting shell kicks it; a moving one hurts only at a new touch, because
            // touchingPlayer stays set while the two overlap.
            if (e->shellResting)
                kickShell(p, e);
            else if (!e->touchingPlayer)
                hurtPlayer(p, false);
            e->touchingPlayer = true; // a kicked shell passes through until they separate
        } else if (stomps(p, e)) {
            stomp(p, e);
        } else {
            hurtPlayer(p, false);
        }
        return;
    }
}

void bumpsVsEnemies(const BumpTable* bumps, EnemyList* list)
{
    Outline box;
    for (const BumpedBlock& bump : bumps->blocks) {
        if (!bump.active)
            continue;
        makeBoxOutline(&box, bump.width, bump.height);
        placeOutline(&box, bump.x, bump.y);
        for (int i = 0; i < list->count; ++i) {
            Enemy* e = &list->records[i];
            // A knocked enemy is no longer knockable, so a second bump touching it neither knocks
            // it again nor repeats the sound.
            if (knockable(e) && outlinesOverlap(&box, placed(e))) {
                knockOut(e);
                PlaySoundById(SOUND_ENEMY_DEFEATED, 1);
            }
        }
    }
}

void enemiesVsEnemies(EnemyList* list, int cameraX)
{
    for (int a = 0; a < list->count; ++a) {
        Enemy* ea = &list->records[a];
        if (!ea->active || !enemyVisible(ea, cameraX))
            continue;
        if (isMovingShell(ea)) {
            // Placed once: A keeps testing with it even after being knocked itself.
            Outline* shell = placed(ea);
            for (int b = 0; b < list->count; ++b) {
                Enemy* eb = &list->records[b];
                if (b == a || !knockable(eb))
                    continue;
                if (!outlinesOverlap(shell, placed(eb)))
                    continue;
                // Two moving shells knock each other out, with one sound for each.
                if (isMovingShell(eb)) {
                    knockOut(ea);
                    PlaySoundById(SOUND_ENEMY_DEFEATED, 1);
                }
                knockOut(eb);
                PlaySoundById(SOUND_ENEMY_DEFEATED, 1);
                eb->shellResting = true;
            }
        } else if (ea->alive && ea->kind != ENEMY_BOBBER && ea->kind != ENEMY_PLATFORM) {
            Outline* walker = placed(ea);
            for (int b = 0; b < list->count; ++b) {
                Enemy* eb = &list->records[b];
                if (b == a || eb->kind == ENEMY_PLATFORM || !eb->active || !eb->alive)
                    continue;
                // Only enemies with the same direction react, and just the first turns: if A and B
                // both have dir 1, A gets -1, and on B's turn the directions differ, so B walks
                // on. Enemies that meet head-on pass through each other.
                if (outlinesOverlap(walker, placed(eb)) && ea->dir == eb->dir) {
                    ea->vx = -ea->vx;
                    ea->dir = -ea->dir;
                }
            }
        }
    }
}
