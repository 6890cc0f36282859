/*
 * Replays a kept run in its own Play record, one recorded frame per step, and draws its hero over
 * the player's field. startGhost has to succeed first, because stepping, drawing and noting the
 * lead all do nothing while racing is false. stepGhost moves next through the frames, and
 * ghostShown reads the same position to tell when the run is over. The lead noted at the goal
 * stays on the panel until startGhost clears it.
 */
#include "ghost.h"

#include "faintDraw.h"
#include "frameTime.h"
#include "gameText.h"
#include "keptRuns.h"
#include "runFile.h"
#include "screenLayout.h"
#include "soundBank.h"
#include "draw.h"

#include <cinttypes>
#include <cstdio>
#include <sys/stat.h>

// Two text lines in the panel's free band between the level number and
// the caption.
constexpr int LEAD_Y = 281;
constexpr int LEAD_LINE_HEIGHT = 17;
constexpr uint32_t LEAD_COLOUR = 0xFFFFFF; // white, as the panel's numbers

bool startGhost(GhostState* ghost, const std::string& runsFolder, const std::string& levelText, uint64_t levelHash,
                std::string* notice)
{
    // Cleared before the checks, so an early return leaves no ghost or lead of the level before.
    ghost->racing = false;
    ghost->leadShown = false;
    ghost->frames.clear();
    ghost->next = 0;
    notice->clear();
    const std::string path = bestRunPath(runsFolder, levelHash);
    struct stat info;
    if (runsFolder.empty() || lstat(path.c_str(), &info) != 0)
        return false; // no best run yet
    RunFile run;
    std::string error;
    if (readRunFile(path, &run, &error) != 0) {
        *notice = "the best run " + path + " cannot be raced: " + error;
        return false;
    }
    // The file's own hash has to match too, as its place under this level's path does not prove
    // what it holds.
    if (!run.hasLevelHash || run.levelHash != levelHash || run.frames.empty()) {
        *notice = "the best run " + path + " cannot be raced: it is not a run of this level";
        return false;
    }
    // A kept run replays from the level's start with a new game's player.
    ghost->play = Play{};
    if (startPlay(&ghost->play, levelText) != LEVEL_LOADED)
        return false;
    ghost->frames = std::move(run.frames);
    ghost->racing = true;
    return true;
}

void stepGhost(GhostState* ghost)
{
    if (!ghost->racing || ghost->next >= ghost->frames.size())
        return;
    // Muted for this one frame only, so that the player's own frames are heard.
    MuteSoundBank(true);
    runPlayFrame(&ghost->play, ghost->frames[ghost->next++]);
    MuteSoundBank(false);
}

bool ghostShown(const GhostState* ghost)
{
    // A run of 3 frames is shown while next is 0 to 2; the step that takes the last frame makes it
    // 3 and the hero goes.
    return ghost->racing && ghost->next < ghost->frames.size() && ghost->play.player.inPlay;
}

void drawGhost(const GhostState* ghost, int cameraX)
{
    if (!ghostShown(ghost))
        return;
    const Player& hero = ghost->play.player;
    DrawSlotFaint(hero.worldX - cameraX, hero.y, hero.frameSlot[hero.frame], SIDE_PANEL_X);
}

void noteGhostLead(GhostState* ghost, int64_t playerFrames)
{
    if (!ghost->racing)
        return;
    ghost->leadShown = true;
    // Uses the run's whole length, not next, so the ghost need not have finished: 1000 frames
    // against the player's 959 give 41.
    ghost->leadFrames = static_cast<int64_t>(ghost->frames.size()) - playerFrames;
}

void ghostLeadLines(int64_t leadFrames, std::string* word, std::string* seconds)
{
    *word = userText(leadFrames > 0 ? TEXT_AHEAD : leadFrames < 0 ? TEXT_BEHIND : TEXT_EVEN);
    // The word carries the sign, so 41 and -41 both give 1230 ms, shown as 1.23.
    const int64_t milliseconds = (leadFrames < 0 ? -leadFrames : leadFrames) * FRAME_MILLISECONDS;
    // The panel has room for five cells and the glyph: from 100 seconds on
    // the hundredths go.
    char text[40];
    // 3333 frames are 99990 ms and print 99.99; 3334 are 100020 ms and print 100. The hundredths
    // are padded, so 1020 ms prints 1.02.
    if (milliseconds < 100000)
        std::snprintf(text, sizeof text, "%" PRId64 ".%02d", milliseconds / 1000,
                      static_cast<int>(milliseconds % 1000 / 10));
    else
        std::snprintf(text, sizeof text, "%" PRId64, milliseconds / 1000);
    *seconds = userTextWith(TEXT_SECONDS, text);
}

void drawGhostLead(const GhostState* ghost)
{
    if (!ghost->leadShown)
        return;
    std::string word, seconds;
    ghostLeadLines(ghost->leadFrames, &word, &seconds);
    DrawTextLine(word, SIDE_PANEL_X + SIDE_PANEL_CAPTION_LEFT, LEAD_Y, LEAD_COLOUR, TARGET_BACK_BUFFER);
    DrawTextLine(seconds, SIDE_PANEL_X + SIDE_PANEL_CAPTION_LEFT, LEAD_Y + LEAD_LINE_HEIGHT, LEAD_COLOUR, TARGET_BACK_BUFFER);
}
