/*
 * Sets up the shared play records and runs one frame of them. steerPlayer sets the player's speeds
 * from the controls, and updateActors then moves everything and tests contacts, so steering
 * belongs before it in a frame.
 */
#include "actorFrame.h"

#include "bumpedBlocks.h"
#include "effects.h"
#include "enemies.h"
#include "items.h"
#include "levelMap.h"
#include "player.h"
#include "shots.h"

void initPlayRecords()
{
    initLevelMap(&levelMap);
    initPlayer(&player);
    initGoal(&goal);
    initItems(&itemTable);
    initShots(&shotTable);
    initEffects(&effectTable);
    resetBumps(&bumpTable);
}

void steerPlayer(Player* player, bool left, bool right, bool jump, bool fire)
{
    if (!player->alive)
        return;
    if (left)
        player->vx = -PLAYER_RUN_SPEED;
    else if (right)
        player->vx = PLAYER_RUN_SPEED;
    else
        player->vx = 0;
    if (jump && !player->airborne) {
        // Set at once, so a held jump key cannot start a second jump in the air.
        player->airborne = true;
        player->vy = PLAYER_JUMP_SPEED;
    }
    if (fire)
        fireShot(&shotTable, player);
}

void updateActors()
{
    resetPlayer(&player, PLAYER_RESPAWN_CHECK);
    updatePlayer(&player);
    advanceBumps(&bumpTable, &levelMap);
    updateEnemies(&enemyList);
    updateItems(&itemTable);
    updateShots(&shotTable, player.shotAllowance);
    updateEffects(&effectTable);
    // The contact tests follow all the moves, so they compare positions of the same frame. The
    // player comes first: an enemy it stomps flat is no longer there for a bump to knock, unless
    // it became a shell.
    playerVsEnemies(&player, &enemyList);
    bumpsVsEnemies(&bumpTable, &enemyList);
    enemiesVsEnemies(&enemyList);
    playerVsItems(&player, &itemTable);
    shotsVsEnemies(&shotTable, &enemyList);
}
