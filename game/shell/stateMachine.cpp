/*
 * Runs the game's screens as a state machine, one step at a time. stateStep looks at gameState,
 * draws that screen and may move on to another state; while playing it goes through playingStep,
 * which plays one frame and turns the outcome into the next state. Resets of the player are only
 * noted in nextEntry along the way, and startLevel hands them to startPlay. stateStep does not
 * look at levelPhase, so a pending level must go through startLevel before the playing state is
 * stepped.
 */
#include "gameState.h"

#include "caption.h"
#include "hud.h"
#include "levelResults.h"
#include "shell.h"
#include "soundBank.h"

void initStateMachine(StateMachine* machine)
{
    machine->gameState = STATE_PLAYING;
    machine->levelPhase = LEVEL_PENDING;
    machine->levelCounter = 0;
    machine->lastLevelResult = LevelResult{};
    machine->nextEntry = PlayEntry{};
    machine->play = Play{};
    // runGame sets noHarm from the settings after initGame has run this; the other way round the
    // setting would be lost.
    machine->noHarm = false;
    machine->safeGround = SafeGround{};
}

bool levelInPlay(const StateMachine* machine)
{
    return machine->gameState == STATE_PLAYING && machine->levelPhase == LEVEL_RUNNING;
}

bool levelIsPending(const StateMachine* machine)
{
    return machine->gameState == STATE_PLAYING && machine->levelPhase == LEVEL_PENDING;
}

LevelResult checkLevelResult(const Player* player, const Goal* goal)
{
    // Lives are tested first, so losing the last one in the frame that reaches the goal is a game
    // over, not a pass.
    if (player->lives == 0)
        return RESULT_GAME_OVER;
    if (goal->reached)
        return RESULT_PASSED;
    return RESULT_CONTINUE;
}

PlayControls playControls(const InputState* input)
{
    return PlayControls{input->left != 0, input->right != 0, input->jump != 0, input->fire != 0};
}

int startLevel(StateMachine* machine, int readResult, const std::string& levelText)
{
    int loaded = readResult;
    if (loaded == LEVEL_LOADED)
        loaded = startPlay(&machine->play, levelText, machine->nextEntry);
    if (loaded == LEVEL_UNKNOWN_FORMAT) {
        machine->gameState = STATE_NEW_VERSION;
        return -1;
    }
    if (loaded != LEVEL_LOADED) {
        machine->gameState = STATE_NO_LEVEL;
        return -1;
    }
    // Cleared only after a successful start: on the failures above, the noted resets stay for the
    // next attempt.
    machine->nextEntry = PlayEntry{};
    startLevelRun(&machine->levelRun, &machine->play, levelText);
    machine->safeGround = SafeGround{};
    // The caption is rendered here once; the frames only copy it.
    PrepareCaption(machine->play.levelMap.caption);
    machine->levelPhase = LEVEL_RUNNING;
    // 0 asks for the loop: music still running from the pass screen goes on unbroken, and music
    // stopped by a game over resumes at its kept position.
    PlaySoundById(SOUND_MUSIC, 0);
    return 0;
}

static ShellAction playingStep(StateMachine* machine, const InputState* controls, int levelsBeforeFullReset)
{
    Play* play = &machine->play;
    const PlayControls frameControls = playControls(controls);
    // Taken before the frame runs, because undoHarm needs the count from before any loss. The undo
    // comes ahead of the drawing and the result check, so both work on the player as the undo
    // leaves him.
    const int livesBefore = play->player.lives;
    if (machine->noHarm)
        noteSafeGround(&machine->safeGround, play);
    runPlayFrame(play, frameControls);
    if (machine->noHarm)
        undoHarm(play, &machine->safeGround, livesBefore);
    // Over the background that the frame drew first.
    drawPlay(play);
    DrawHud(play->player.lives, play->player.shotAllowance, machine->levelCounter + 1);

    // The player's resets for what follows are noted here and made when
    // the next level starts; nothing reads the player in between.
    machine->lastLevelResult = checkLevelResult(&play->player, &play->goal);
    countLevelFrame(&machine->levelRun, &play->player, frameControls);
    switch (machine->lastLevelResult) {
    case RESULT_GAME_OVER:
        StopSoundById(SOUND_MUSIC);
        machine->nextEntry.newGame = true;
        machine->levelCounter = 0;
        machine->gameState = STATE_GAME_OVER;
        break;
    case RESULT_PASSED:
        // The music plays on through the pass screen.
        machine->nextEntry.afterPass = true;
        machine->gameState = STATE_LEVEL_PASSED;
        machine->levelCounter += 1;
        if (machine->levelCounter >= levelsBeforeFullReset)
            machine->nextEntry.newGame = true;
        return {ACTION_RECORD_PASS};
    default:
        break;
    }
    return {};
}

ShellAction stateStep(Shell* shell)
{
    StateMachine* machine = &shell->machine;
    Screens* screens = &shell->screens;
    switch (machine->gameState) {
    case STATE_BEGIN:
        drawBeginScreen();
        break;
    case STATE_PLAYING:
        if (shell->pause.paused) {
            // The scene as it stands, no frame of play.
            drawPlay(&machine->play);
            DrawHud(machine->play.player.lives, machine->play.player.shotAllowance, machine->levelCounter + 1);
            drawGhost(&shell->ghost, machine->play.levelMap.cameraX);
            DrawPauseNotice();
            break;
        }
        // Reached only when not paused, so a pause uses up none of the run's frames.
        if (shell->watch.watching) {
            const PlayControls c = nextWatchedControls(&shell->watch);
            // The two types take their values in different orders: jump is first here but third in
            // playControls.
            shell->input.controls = InputState{c.jump, c.left, c.right, c.fire};
        }
        {
            const ShellAction action = playingStep(machine, &shell->input.controls, shell->options.levelsBeforeFullReset);
            // The ghost runs its own frame after the player's and is drawn over the field.
            stepGhost(&shell->ghost);
            drawGhost(&shell->ghost, machine->play.levelMap.cameraX);
            if (action.kind == ACTION_RECORD_PASS)
                noteGhostLead(&shell->ghost, machine->levelRun.frames);
            return action;
        }
    // Lasts a single step and draws nothing; the begin screen is drawn from the next step on.
    case STATE_RESTART:
        machine->nextEntry.newGame = true;
        StopSoundById(SOUND_MUSIC);
        machine->gameState = STATE_BEGIN;
        break;
    case STATE_GAME_OVER:
        if (slideScreen(&screens->endScreen))
            machine->gameState = STATE_BEGIN;
        break;
    case STATE_LEVEL_PASSED:
        // Racing the ghost, the side panel stays through the pass screen with the lead on it.
        if (shell->ghost.leadShown) {
            // No + 1 here, because the pass has already raised the counter: the first level shows
            // 0 + 1 = 1 in play and 1 again on this screen.
            DrawHud(machine->play.player.lives, machine->play.player.shotAllowance, machine->levelCounter);
            drawGhostLead(&shell->ghost);
        }
        if (slideScreen(&screens->passScreen)) {
            machine->levelCounter = 0;
            machine->gameState = STATE_BEGIN;
        }
        break;
    case STATE_NO_LEVEL:
        screens->getLevelsPanel.visible = 1;
        drawPanelIfVisible(&screens->getLevelsPanel);
        break;
    case STATE_NEW_VERSION:
        screens->newVersionPanel.visible = 1;
        drawPanelIfVisible(&screens->newVersionPanel);
        break;
    default:
        break;
    }
    return {};
}
