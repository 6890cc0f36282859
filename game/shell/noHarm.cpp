/*
 * Keeps the last place the player stood and, when a play frame ends with fewer lives than it began
 * with, puts back both the lives and that place.
 */
#include "noHarm.h"

#include "play.h"

void noteSafeGround(SafeGround* ground, const Play* play)
{
    const Player& p = play->player;
    // In the air or dead, the older place stays noted, so a fall returns to ground.
    if (!p.alive || p.airborne)
        return;
    *ground = SafeGround{true, p.worldX, p.screenX, p.y, play->levelMap.cameraX};
}

void undoHarm(Play* play, const SafeGround* ground, int livesBefore)
{
    Player* p = &play->player;
    if (p->lives >= livesBefore)
        return;
    p->lives = livesBefore;
    if (ground->known) {
        // The camera goes back too, since screenX was noted together with this cameraX.
        play->levelMap.cameraX = ground->cameraX;
        p->worldX = ground->worldX;
        p->screenX = ground->screenX;
        p->y = ground->y;
        p->vx = 0;
        p->vy = 0;
        p->airborne = false;
        p->alive = true;
        p->inPlay = true;
        p->frame = p->form == FORM_SMALL ? 0 : 12;
    } else {
        resetPlayer(p, &play->levelMap, PLAYER_RESET_LEVEL);
    }
    p->invincibleTimer = PLAYER_INVINCIBLE_FRAMES;
}
