/*
 * Steps the player through a level, with position, speeds, form and timers held in one Player
 * record and the camera in the map. In updatePlayer gravity comes first, then the frame, then the
 * tile test on the speeds, and only then the move. Death happens in two stages: hurtPlayer clears
 * alive, and updatePlayer clears inPlay once the body has dropped below the screen, which is what
 * the respawn check waits for. The frame number carries both size and facing, so form and frame
 * have to change together.
 */
#include "player.h"

#include "catalogue.h"
#include "draw.h"
#include "levelMap.h"
#include "mapCollision.h"
#include "scrolling.h"
#include "soundBank.h"

namespace {

constexpr int SMALL_HEIGHT = 34;
constexpr int BIG_HEIGHT = 64;
constexpr int PLAYER_WIDTH = 30;

// Position, speeds and flags shared by every reset and the respawn.
void placeAtStart(Player* p, LevelMap* map)
{
    map->cameraX = 0;
    p->screenX = map->startScreenX;
    p->worldX = map->cameraX + p->screenX;
    // Puts the bottom pixel row on the floor row, so the frame must be set before the call: floor
    // 400 and height 34 give y 367, and 367 + 34 - 1 = 400.
    p->y = map->startFloorY - p->frameHeight[p->frame] + 1;
    p->leftThreshold = SCROLL_LEFT_X;
    p->rightThreshold = SCROLL_RIGHT_X;
    p->vx = 0;
    p->vy = 0;
    p->gravity = 1;
    p->airborne = false;
    p->alive = true;
    p->inPlay = true;
    p->firePose = false;
}

// The running and standing frames, from the current frame and vx.
int nextFrame(int form, int f, int vx)
{
    if (form == FORM_SMALL) {
        if (vx > 0) {
            f += 1;
            // Frames 0 to 5 run right: 5 wraps to 0, while a left-facing 8 becomes 9 and so enters
            // the cycle at 1.
            return f == 6 ? 0 : (f > 6 ? 1 : f);
        }
        if (vx < 0) {
            f += 1;
            return f < 6 ? 8 : (f > 10 ? 6 : f);
        }
        return f < 6 ? 0 : 6;
    }
    if (vx > 0) {
        f += 1;
        return f == 18 ? 12 : (f > 18 ? 13 : f);
    }
    if (vx < 0) {
        f += 1;
        return f < 18 ? 20 : (f > 22 ? 18 : f);
    }
    return f < 18 ? 12 : 18;
}

} // namespace

void initPlayer(Player* p, LevelMap* map)
{
    for (int f = 0; f < PLAYER_FRAME_TABLE; ++f) {
        // 24 frames of running and standing, small then big; then the dying ones.
        int slot = SLOT_PEBO_LAST, height = SMALL_HEIGHT;
        if (f < 24) {
            // Two frames share a picture, so each picture lasts two steps of a run: frames 0 and 1
            // use the first slot, 22 and 23 the twelfth.
            slot = SLOT_PEBO_FIRST + f / 2;
            height = f < 12 ? SMALL_HEIGHT : BIG_HEIGHT;
        }
        p->frameSlot[f] = slot;
        p->frameWidth[f] = PLAYER_WIDTH;
        p->frameHeight[f] = height;
        makeBoxOutline(&p->frameOutline[f], PLAYER_WIDTH, height);
    }
    resetPlayer(p, map, PLAYER_RESET_GAME);
}

void initGoal(Goal* g, const LevelMap* map)
{
    g->x = map->levelRight - 140;
    g->y = 130 - 2 * map->tileHeight;
    g->width = 52;
    g->height = 350;
    g->slot = SLOT_GOAL;
    g->reached = false;
}

void resetPlayer(Player* p, LevelMap* map, PlayerResetMode mode)
{
    if (mode == PLAYER_RESET_GAME) {
        p->frame = 0;
        placeAtStart(p, map);
        p->form = FORM_SMALL;
        p->shotAllowance = 0;
        p->lives = PLAYER_NEW_GAME_LIVES;
        p->invincibleTimer = 0;
        p->coins = 0;
        return;
    }
    if (mode == PLAYER_RESPAWN_CHECK) {
        // Waits for inPlay rather than alive, so the death fall plays to its end; without lives
        // the player stays out.
        if (!p->inPlay && p->lives > 0) {
            p->frame = 0;
            placeAtStart(p, map);
            p->form = FORM_SMALL;
            p->shotAllowance = 0;
            p->invincibleTimer = PLAYER_INVINCIBLE_FRAMES;
        } else if (p->invincibleTimer > 0) {
            p->invincibleTimer -= 1;
        }
        return;
    }
    // The form survives, so its standing frame has to be chosen before placeAtStart reads the
    // height.
    p->frame = p->form == FORM_SMALL ? 0 : 12;
    placeAtStart(p, map);
    p->invincibleTimer = 0;
}

TileHits updatePlayer(Player* p, Goal* goal, LevelMap* map)
{
    TileHits hits;
    if (!p->inPlay)
        return hits;
    p->vy += p->gravity;
    p->airborne = true;
    if (p->alive) {
        p->frame = nextFrame(p->form, p->frame, p->vx);
        if (p->vx == 0 && p->firePose) {
            // Standing has just set 0, 6, 12 or 18, so this shows 2, 8, 14 or 20 for one step; the
            // next standing step drops back to the same facing.
            p->frame += 2;
            p->firePose = false;
        }
        hits = playerVsTiles(p, map);
    }

    // A dead player skips the tile test and therefore falls through floors.
    p->y += p->vy;
    if (fellIntoPit(*p) && p->alive)
        hurtPlayer(p, true);
    else if (p->y > SCREEN_HEIGHT)
        p->inPlay = false;

    p->worldX += p->vx;
    int d = p->screenX + p->vx;
    int width = p->frameWidth[p->frame];
    // d is where the player would stand on the screen; the scrolling decides.
    if (p->worldX > goal->x - width) {
        // The test is strict, so a player resting at this clamped position does not reach the goal
        // again.
        p->worldX = goal->x - width;
        d = PLAYFIELD_WIDTH - goal->width - width - 100;
        goal->reached = true;
        PlaySoundById(SOUND_GOAL, 1);
    } else if (p->worldX < 0) {
        p->worldX = 0;
        d = 0;
    }
    p->screenX = scrollStep(map, p->worldX, p->leftThreshold, p->rightThreshold, d);
    return hits;
}

bool playerInvincible(const Player* p)
{
    return p->invincibleTimer > 0;
}

// Each fatal call takes a life, so alive must be tested beforehand, as updatePlayer does.
void hurtPlayer(Player* p, bool force)
{
    if (force || (!playerInvincible(p) && p->form == FORM_SMALL)) {
        p->alive = false;
        PlaySoundById(SOUND_DEATH, 1);
        p->frame = PLAYER_FRAME_DEAD;
        // A hop before the fall: gravity makes the next steps 19, 18, 17 and so on, 190 pixels up
        // in all.
        p->vy = -20;
        p->vx = 0;
        p->lives -= 1;
        return;
    }
    if (!playerInvincible(p) && p->form == FORM_BIG) {
        PlaySoundById(SOUND_SHRINK, 1);
        p->form = FORM_SMALL;
        int small = p->frame >= 18 ? 6 : 0;
        // Keeps the feet in place and needs the old frame still set: 64 - 34 moves the top edge
        // down by 30.
        p->y += p->frameHeight[p->frame] - p->frameHeight[small];
        p->frame = small;
        p->invincibleTimer = PLAYER_INVINCIBLE_FRAMES;
    }
}

int drawPlayer(const Player* p)
{
    if (!p->inPlay)
        return 0;
    return DrawSlot(p->screenX, p->y, nullptr, p->frameSlot[p->frame], true) == 0 ? 0 : -1;
}

int drawGoal(const Goal* g, int cameraX)
{
    int s = g->x - cameraX;
    if (s < 0 || s > PLAYFIELD_WIDTH)
        return 0;
    return DrawSlot(s, g->y, nullptr, g->slot, true) == 0 ? 0 : -1;
}
