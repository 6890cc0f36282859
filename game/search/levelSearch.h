#pragma once
// The level search: proves that a level can be finished by finding a run of
// controls that takes the player from the start to the goal post without
// being hurt, using the game's own play frames (no window, no sound). A
// beam search over held controls: every few frames each kept world is tried
// with each control, and the furthest distinct results go on (a few per
// stretch of level, so that slower ones that wait for a platform or an
// enemy survive too). A run it finds is played once more from the level's
// start through the real frames before it is reported, so a finished result
// is a proof. Deterministic: the same level and options give the same result.
//
// Users: the levelsearch program, the editor's "检查能否通关", the tests
// and findReplay (which writes the replays of the shipped levels).
#include "play.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// What stopped the furthest attempt of a search that found no run.
enum SearchCause {
    CAUSE_NONE,      // finished, or cancelled
    CAUSE_PIT,       // fell out of the level
    CAUSE_ENEMY,     // hurt by an enemy
    CAUSE_WALL,      // could get no further, unhurt
    CAUSE_TIME,      // still going on at the frame limit
    CAUSE_COUNT,
};

// A cause in words: the short English word levelsearch prints ("pit"), the
// Chinese name ("坑") and reason ("掉进了坑里") the editor shows; all empty
// for none.
// What stopped a search, in words: `word` is also its English name.
struct CauseWords {
    const char* word;
    const char* name;          // UTF-8
    const char* reason;        // UTF-8
    const char* englishReason;
};

const CauseWords& causeWords(SearchCause cause);

struct SearchProgress {
    int attempt;   // 0 the quick search near the front, 1 the whole beam
    int frame;     // frames searched so far (the deepest step)
    int furthestX; // the player's furthest level x so far
    int goalX;     // level x at which the goal is reached
};

struct SearchOptions {
    int idleFrames = 0;     // frames the player first stays at its start (standing or jumping in place)
    int beamWidth = 300;    // worlds kept after each step
    int framesPerStep = 4;  // frames a control is held in one step
    int frameLimit = 6000;  // no run longer than this after the idle frames (three minutes of play)
    // A search whose furthest point has not moved for this many frames gives up.
    int stallFrames = 900;
    // First search with only the worlds near the front (quick), and with the
    // whole beam only when that finds no run.
    bool narrowFirst = true;
    const std::atomic<bool>* cancel = nullptr;          // set to stop the search soon
    std::function<void(const SearchProgress&)> progress; // after every step
};

struct PathPoint {
    int x; // the player's level x (left edge)
    int y; // top edge
};

enum SearchOutcome {
    SEARCH_FINISHED,
    SEARCH_NOT_FINISHED,
    SEARCH_CANCELLED,
};

struct SearchResult {
    SearchOutcome outcome = SEARCH_NOT_FINISHED;
    // Finished: the run, frame by frame from the level's start (the idle
    // frames included), ending in the frame that reaches the goal. Not
    // finished: the run to the furthest point.
    std::vector<PlayControls> controls;
    std::vector<PathPoint> path; // the player after each frame of `controls`
    int lives = 0;               // the player's lives at the run's end
    int furthestX = 0;           // not finished: the furthest level x the player got to
    int furthestColumn = 0;      // its column (of the player's middle)
    SearchCause cause = CAUSE_NONE;
};

// Searches the level in `levelText` (a level file's bytes). Returns 0 with
// *result filled, or the loader's result (LEVEL_UNKNOWN_FORMAT) for a text
// that is not a level.
int searchLevel(const std::string& levelText, const SearchOptions& options, SearchResult* result);

// Plays `controls` from the start of the level in `levelText` through the
// real frames and records the player's path. Returns 0 when the last frame
// reaches the goal and the player was never hurt on the way, 1 when not, or
// the loader's result for a text that is not a level.
int playRun(const std::string& levelText, const std::vector<PlayControls>& controls, std::vector<PathPoint>* path,
            int* lives);
