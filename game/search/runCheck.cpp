/*
 * Plays a stored run on a level frame by frame and words the result as one line. checkRun reads
 * the run, then the level, compares the two by hash and starts the play; a failure at one of these
 * steps gives status 2 before a frame is played.
 */
#include "runCheck.h"

#include "levelLoader.h"
#include "play.h"
#include "resultsFile.h"
#include "runFile.h"

#include <memory>

int checkRun(const std::string& runPath, const std::string& levelPath, std::string* line)
{
    RunFile run;
    std::string error;
    if (readRunFile(runPath, &run, &error) != 0) {
        *line = "cannot use the run " + runPath + ": " + error;
        return 2;
    }
    std::string text;
    if (readLevelFile(levelPath, &text) != 0 || text.size() > LEVEL_FILE_LIMIT) {
        *line = "cannot read the level " + levelPath + " (missing, unreadable, or not a regular file)";
        return 2;
    }
    // A run without a level line skips this test and is played on whatever level is given.
    if (run.hasLevelHash && run.levelHash != levelHash(text)) {
        *line = "the run was played on another level (or on this one before it was changed)";
        return 2;
    }
    auto play = std::make_unique<Play>();
    if (startPlay(play.get(), text) != LEVEL_LOADED) {
        *line = levelPath + " is not a level file";
        return 2;
    }
    // As the game's playing step decides after each frame: no lives first, then the goal.
    for (size_t f = 0; f < run.frames.size(); ++f) {
        runPlayFrame(play.get(), run.frames[f]);
        const std::string frames = std::to_string(f + 1);
        // Looked at before the goal, so a frame that takes the last life and also reaches the goal
        // counts as a game over.
        if (play->player.lives == 0) {
            *line = "not finished: game over after " + frames + " frames";
            return 1;
        }
        if (play->goal.reached) {
            *line = "finished in " + frames + " frames, lives " + std::to_string(play->player.lives);
            return 0;
        }
    }
    *line = "not finished: the run ends after " + std::to_string(run.frames.size()) +
            " frames, short of the goal, at level x " + std::to_string(play->player.worldX);
    // Reached when the frames run out, which for an empty run is at once.
    return 1;
}
