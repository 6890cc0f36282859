#include "gameState.h"

#include "decorations.h"
#include "bumpedBlocks.h"
#include "hud.h"
#include "input.h"
#include "levelLoader.h"
#include "playerAndGoal.h"
#include "screens.h"
#include "soundBank.h"
#include "startup.h"
#include "tileDrawing.h"

StateMachine stateMachine;

constexpr int SOUND_MUSIC = 110;  // the background music, looped during play
constexpr int RUN_SPEED = 5;      // pixels per frame, left or right
constexpr int JUMP_SPEED = -17;   // vertical speed at the start of a jump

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
    if (goal->reached == 1) {
        goal->reached = 0;
        return RESULT_PASSED;
    }
    return RESULT_CONTINUE;
}

void applyControls(Player* player, const InputState* controls)
{
    if (player->alive != 1)
        return;
    if (controls->left)
        player->vx = -RUN_SPEED;
    else if (controls->right)
        player->vx = RUN_SPEED;
    else
        player->vx = 0;
    if (controls->jump && player->airborne == 0) {
        player->airborne = 1;
        player->vy = JUMP_SPEED;
    }
    // Fire asks the actors for a shot on every frame it is held.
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
    layOutDecorations(&decorationTable, &levelMap);
    machine->levelPhase = LEVEL_RUNNING;
    // The items are cleared here once the actors exist.
    PlaySoundById(SOUND_MUSIC, 0);
    return STEP_GO_ON;
}

// The actors (player step and respawn, enemies, items, shots, effects and
// their contact tests) are not built yet; their places in the order are
// marked below.
static int playingStep(StateMachine* machine)
{
    if (machine->levelPhase == LEVEL_PENDING && startLevel(machine) == STEP_END_FRAME)
        return STEP_END_FRAME;

    applyControls(&player, &inputState);

    // Updates: the player's respawn check and step come before the bumps;
    // enemies, items, shots, effects and the contact tests after them.
    advanceBumps(&bumpTable, &levelMap);

    // Drawing, back to front: goal, player and enemies go between the tiles
    // and the bumps; items, shots and effects between the bumps and the panel.
    drawDecorations(&decorationTable, &levelMap);
    drawTiles(&levelMap);
    drawBumps(&bumpTable, &levelMap);
    DrawHud(player.lives, player.shotAllowance, machine->levelCounter + 1, levelMap.caption);

    machine->lastLevelResult = checkLevelResult(&player, &goal);
    switch (machine->lastLevelResult) {
    case RESULT_GAME_OVER:
        StopSoundById(SOUND_MUSIC);
        // The player is reset for a new game here once the actors exist.
        machine->levelCounter = 0;
        machine->gameState = STATE_GAME_OVER;
        break;
    case RESULT_PASSED:
        // The player is reset for the next level here, and for a new game as
        // well when levelCounter has reached levelsBeforeFullReset.
        machine->gameState = STATE_LEVEL_PASSED;
        machine->levelCounter += 1;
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
        // The player is reset for a new game here once the actors exist.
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
