#include "gameState.h"

#include "actorFrame.h"
#include "bumpedBlocks.h"
#include "caption.h"
#include "decorations.h"
#include "effects.h"
#include "enemies.h"
#include "hud.h"
#include "input.h"
#include "items.h"
#include "levelLoader.h"
#include "objectList.h"
#include "player.h"
#include "screens.h"
#include "shots.h"
#include "soundBank.h"
#include "startup.h"
#include "tileDrawing.h"

StateMachine stateMachine;


void initStateMachine(StateMachine* machine)
{
    machine->gameState = STATE_PLAYING;
    machine->levelPhase = LEVEL_PENDING;
    machine->levelCounter = 0;
    machine->lastLevelResult = 0;
}

int checkLevelResult(const Player* player, Goal* goal)
{
    if (player->lives == 0)
        return RESULT_GAME_OVER;
    if (goal->reached) {
        goal->reached = false;
        return RESULT_PASSED;
    }
    return RESULT_CONTINUE;
}

void applyControls(Player* player, const InputState* controls)
{
    steerPlayer(player, controls->left, controls->right, controls->jump, controls->fire);
}

// First playing step of each start of play: the level file is read anew.
// Returns STEP_END_FRAME when it cannot be used.
static int startLevel(StateMachine* machine)
{
    int loaded = loadLevel(&levelMap, launchOptions.levelPath);
    if (loaded == LEVEL_UNKNOWN_FORMAT) {
        machine->gameState = STATE_NEW_VERSION;
        return STEP_END_FRAME;
    }
    if (loaded != LEVEL_LOADED) {
        machine->gameState = STATE_NO_LEVEL;
        return STEP_END_FRAME;
    }
    // The level loader keeps the object list's text; the enemies are made from it here.
    parseObjectList(&enemyList, levelMap.objectListText, levelMap.entryCount);
    layOutDecorations(&decorationTable, &levelMap);
    // The caption is rendered here once; the frames only copy it.
    PrepareCaption(levelMap.caption);
    machine->levelPhase = LEVEL_RUNNING;
    resetItems(&itemTable);
    PlaySoundById(SOUND_MUSIC, 0);
    return STEP_GO_ON;
}

// Back to front, over the background that the frame drew first. A failed
// drawing call does not stop the others.
static void drawScene(const StateMachine* machine)
{
    drawDecorations(&decorationTable, &levelMap);
    drawTiles(&levelMap);
    drawGoal(&goal);
    drawPlayer(&player);
    drawEnemies(&enemyList);
    drawBumps(&bumpTable, &levelMap);
    drawItems(&itemTable);
    drawShots(&shotTable, player.shotAllowance);
    drawEffects(&effectTable);
    DrawHud(player.lives, player.shotAllowance, machine->levelCounter + 1);
}

static int playingStep(StateMachine* machine)
{
    if (machine->levelPhase == LEVEL_PENDING && startLevel(machine) == STEP_END_FRAME)
        return STEP_END_FRAME;

    applyControls(&player, &inputState);
    updateActors();
    drawScene(machine);

    machine->lastLevelResult = checkLevelResult(&player, &goal);
    switch (machine->lastLevelResult) {
    case RESULT_GAME_OVER:
        StopSoundById(SOUND_MUSIC);
        resetPlayer(&player, PLAYER_RESET_GAME);
        machine->levelCounter = 0;
        machine->gameState = STATE_GAME_OVER;
        break;
    case RESULT_PASSED:
        // The music plays on through the pass screen.
        resetPlayer(&player, PLAYER_RESET_LEVEL);
        machine->gameState = STATE_LEVEL_PASSED;
        machine->levelCounter += 1;
        if (machine->levelCounter >= launchOptions.levelsBeforeFullReset)
            resetPlayer(&player, PLAYER_RESET_GAME);
        break;
    default:
        break;
    }
    return STEP_GO_ON;
}

int stateStep()
{
    StateMachine* machine = &stateMachine;
    switch (machine->gameState) {
    case STATE_BEGIN:
        drawBeginScreen();
        break;
    case STATE_PLAYING:
        return playingStep(machine);
    case STATE_RESTART:
        resetPlayer(&player, PLAYER_RESET_GAME);
        StopSoundById(SOUND_MUSIC);
        machine->gameState = STATE_BEGIN;
        break;
    case STATE_GAME_OVER:
        if (slideScreen(&screens.endScreen))
            machine->gameState = STATE_BEGIN;
        break;
    case STATE_LEVEL_PASSED:
        if (slideScreen(&screens.passScreen)) {
            machine->levelCounter = 0;
            machine->gameState = STATE_BEGIN;
        }
        break;
    case STATE_NO_LEVEL:
        screens.getLevelsPanel.visible = 1;
        drawPanelIfVisible(&screens.getLevelsPanel);
        break;
    case STATE_NEW_VERSION:
        screens.newVersionPanel.visible = 1;
        drawPanelIfVisible(&screens.newVersionPanel);
        break;
    default:
        break;
    }
    return STEP_GO_ON;
}
