/*
 * Starts, advances and draws a level held in one Play record. startPlay loads the map first, since
 * the decorations and the player's reset work from it. runPlayFrame then moves everything before
 * testing contacts, so those tests compare positions from the same frame. drawPlay takes the
 * record as const and can be skipped or repeated without changing play.
 */
#include "play.h"

#include "levelLoader.h"
#include "mapCollision.h"
#include "objectList.h"
#include "tileDrawing.h"

// Play calls this from a member initialiser, so levelMap has to stay declared before player there.
Player newPlayer(LevelMap* map)
{
    Player player{};
    initPlayer(&player, map);
    return player;
}

Goal newGoal(const LevelMap* map)
{
    Goal goal{};
    initGoal(&goal, map);
    return goal;
}

ItemTable newItemTable()
{
    ItemTable items;
    initItems(&items);
    return items;
}

ShotTable newShotTable()
{
    ShotTable shots;
    initShots(&shots);
    return shots;
}

int startPlay(Play* play, const std::string& levelText, PlayEntry entry)
{
    LevelFile level;
    int loaded = loadLevelText(&play->levelMap, levelText, &level);
    // Leaving here keeps enemies, items, goal and player as they were.
    if (loaded != LEVEL_LOADED)
        return loaded;
    placeObjects(&play->enemyList, level.objects);
    layOutDecorations(&play->decorationTable, &play->levelMap);
    resetItems(&play->itemTable);
    if (entry.afterPass)
        play->goal.reached = false;
    // A new game's reset covers everything the next level's reset does.
    if (entry.newGame)
        resetPlayer(&play->player, &play->levelMap, PLAYER_RESET_GAME);
    else if (entry.afterPass)
        resetPlayer(&play->player, &play->levelMap, PLAYER_RESET_LEVEL);
    return LEVEL_LOADED;
}

void steerPlayer(Player* player, ShotTable* shots, const PlayControls& controls)
{
    if (!player->alive)
        return;
    if (controls.left)
        player->vx = -PLAYER_RUN_SPEED;
    else if (controls.right)
        player->vx = PLAYER_RUN_SPEED;
    else
        player->vx = 0;
    if (controls.jump && !player->airborne) {
        // Set at once, so a held jump button cannot start a second jump in mid-air.
        player->airborne = true;
        player->vy = PLAYER_JUMP_SPEED;
    }
    if (controls.fire)
        fireShot(shots, player);
}

void strikeBlocks(Play* play, const TileHit& hit)
{
    LevelMap* map = &play->levelMap;
    // Goes first so that it reads the block codes as they were when struck.
    releaseItems(&play->itemTable, map, hit);
    blockHitEffects(&play->effectTable, map, &play->enemyList, &play->player, hit);
    startBump(&play->bumpTable, map, hit.row, hit.firstColumn, map->tileWidth, map->tileHeight);
    // When both head edges are over one cell, that cell is bumped only once.
    if (hit.lastColumn != hit.firstColumn)
        startBump(&play->bumpTable, map, hit.row, hit.lastColumn, map->tileWidth, map->tileHeight);
}

void runPlayFrame(Play* play, const PlayControls& controls)
{
    LevelMap* map = &play->levelMap;
    Player* player = &play->player;
    steerPlayer(player, &play->shotTable, controls);

    resetPlayer(player, map, PLAYER_RESPAWN_CHECK);
    const TileHits hits = updatePlayer(player, &play->goal, map);
    // Reactions run after the player's step but before the other updates, so a fresh bump or item
    // already advances in this frame.
    for (int i = 0; i < hits.count; ++i)
        strikeBlocks(play, hits.hits[i]);
    advanceBumps(&play->bumpTable, map);
    updateEnemies(&play->enemyList, map);
    updateItems(&play->itemTable, map);
    updateShots(&play->shotTable, player->shotAllowance, map);
    updateEffects(&play->effectTable);

    playerVsEnemies(player, &play->enemyList, map->cameraX);
    bumpsVsEnemies(&play->bumpTable, &play->enemyList);
    enemiesVsEnemies(&play->enemyList, map->cameraX);
    // Follows the enemy test: a player no longer alive after it collects nothing, and growing
    // cannot affect that test until the next frame.
    playerVsItems(player, &play->itemTable, map);
    shotsVsEnemies(&play->shotTable, &play->enemyList, map->cameraX);
}

void drawPlay(const Play* play)
{
    const LevelMap* map = &play->levelMap;
    const int cameraX = map->cameraX;
    drawDecorations(&play->decorationTable, map);
    drawTiles(map);
    drawGoal(&play->goal, cameraX);
    drawPlayer(&play->player);
    drawEnemies(&play->enemyList, cameraX);
    drawBumps(&play->bumpTable, map);
    drawItems(&play->itemTable, cameraX);
    drawShots(&play->shotTable, play->player.shotAllowance, cameraX);
    drawEffects(&play->effectTable, cameraX);
}
