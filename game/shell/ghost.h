#pragma once
// The ghost to race: the hero of the player's best run of the level (the
// kept best run whose level hash is the level's), replayed in a second
// record of play beside the player's and drawn faint over the field. Its
// frames run with the sound bank muted and read and write nothing of the
// player's play, so play, sound and results are as without it. At the goal
// the side panel shows the time ahead of it or behind it.
#include "play.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct GhostState {
    bool racing = false;              // a best run is replayed in this level
    Play play;                        // the run's own record of play
    std::vector<PlayControls> frames; // the best run
    size_t next = 0;                  // the run's frame the next step takes
    bool leadShown = false;           // the player passed the level: the lead is shown
    int64_t leadFrames = 0;           // the run's frames less the player's: > 0 ahead of the ghost
};

// Starts the ghost for the level in `levelText` (its hash `levelHash`) from
// the best run kept in `runsFolder`. No best run means no ghost, silently;
// a run that cannot be used (damaged, hostile, another level's, not a
// level start) means no ghost and the reason in *notice. Returns true when
// the ghost races.
bool startGhost(GhostState* ghost, const std::string& runsFolder, const std::string& levelText, uint64_t levelHash,
                std::string* notice);

// One play frame of the run, unheard. Once the run is over the ghost
// stops and is no longer drawn.
void stepGhost(GhostState* ghost);

// True while the ghost's hero is on the field: a racing run not yet over,
// its hero in play.
bool ghostShown(const GhostState* ghost);

// Draws the ghost's hero faint where it stands in the level, seen through
// the player's camera (`cameraX`), within the playing field.
void drawGhost(const GhostState* ghost, int cameraX);

// The player reached the goal in `playerFrames`: notes the lead over the ghost.
void noteGhostLead(GhostState* ghost, int64_t playerFrames);

// The lead as the side panel shows it: "领先" or "落后" and the seconds at
// the game's own 30 ms a frame ("1.23秒", whole seconds from 100 on), or
// "持平" and "0.00秒".
void ghostLeadLines(int64_t leadFrames, std::string* word, std::string* seconds);

// Draws the lead on the side panel, above the caption, while it is shown.
void drawGhostLead(const GhostState* ghost);
