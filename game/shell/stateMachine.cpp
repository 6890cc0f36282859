#include "gameState.h"

#include "caption.h"
#include "hud.h"
#include "input.h"
#include "levelLoader.h"
#include "levelResults.h"
#include "screens.h"
#include "soundBank.h"
#include "startup.h"

StateMachine stateMachine;

void initStateMachine(StateMachine* machine)
{
    machine->gameState = STATE_PLAYING;
    machine->levelPhase = LEVEL_PENDING;
    machine->levelCounter = 0;
    machine->lastLevelResult = LevelResult{};
    machine->play = Play{};
}

LevelResult checkLevelResult(const Player* player, Goal* goal)
{
    if (player->lives == 0)
        return RESULT_GAME_OVER;
    if (goal->reached) {
        goal->reached = false;
        return RESULT_PASSED;
    }
    return RESULT_CONTINUE;
}

PlayControls playControls(const InputState* input)
{
    return PlayControls{input->left != 0, input->right != 0, input->jump != 0, input->fire != 0};
}

// First playing step of each start of play: the level file is read anew.
// Returns STEP_END_FRAME when it cannot be used.
static int startLevel(StateMachine* machine)
{
    std::string levelText;
    int loaded = readLevelFile(launchOptions.levelPath, &levelText);
    if (loaded == LEVEL_LOADED)
        loaded = startPlay(&machine->play, levelText);
    if (loaded == LEVEL_UNKNOWN_FORMAT) {
        machine->gameState = STATE_NEW_VERSION;
        return STEP_END_FRAME;
    }
    if (loaded != LEVEL_LOADED) {
        machine->gameState = STATE_NO_LEVEL;
        return STEP_END_FRAME;
    }
    // The caption is rendered here once; the frames only copy it.
    PrepareCaption(machine->play.levelMap.caption);
    machine->levelPhase = LEVEL_RUNNING;
    PlaySoundById(SOUND_MUSIC, 0);
    return STEP_GO_ON;
}

static int playingStep(StateMachine* machine)
{
    if (machine->levelPhase == LEVEL_PENDING && startLevel(machine) == STEP_END_FRAME)
        return STEP_END_FRAME;

    Play* play = &machine->play;
    runPlayFrame(play, playControls(&inputState));
    // Over the background that the frame drew first.
    drawPlay(play);
    DrawHud(play->player.lives, play->player.shotAllowance, machine->levelCounter + 1);

    Player* player = &play->player;
    LevelMap* map = &play->levelMap;
    machine->lastLevelResult = checkLevelResult(player, &play->goal);
    noteLevelFrame(machine->lastLevelResult, player);
    switch (machine->lastLevelResult) {
    case RESULT_GAME_OVER:
        StopSoundById(SOUND_MUSIC);
        resetPlayer(player, map, PLAYER_RESET_GAME);
        machine->levelCounter = 0;
        machine->gameState = STATE_GAME_OVER;
        break;
    case RESULT_PASSED:
        // The music plays on through the pass screen.
        resetPlayer(player, map, PLAYER_RESET_LEVEL);
        machine->gameState = STATE_LEVEL_PASSED;
        machine->levelCounter += 1;
        if (machine->levelCounter >= launchOptions.levelsBeforeFullReset)
            resetPlayer(player, map, PLAYER_RESET_GAME);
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
        resetPlayer(&machine->play.player, &machine->play.levelMap, PLAYER_RESET_GAME);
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
