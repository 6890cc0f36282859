#pragma once
// Recording passed levels in the player's results file (resultsFile.h).
// startLevel begins a level's count; every playing step counts its frame and
// notes lives and coins; a pass fills the record, which the frame hands to
// the results writer. The level text is hashed when play starts (a few
// kilobytes, microseconds); the results file is written by the writer's
// thread, so a slow disk or another game holding the file never delays a frame.
#include "resultsFile.h"
#include "runFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct Play;
struct Player;

// The level in play, as the frames see it.
struct LevelRun {
    uint64_t levelHash = 0; // of the level text play started from
    int64_t frames = 0;     // playing steps since the level's start
    int lastLives = 0;      // the player's lives and coins at the last step
    int lastCoins = 0;
    int livesLost = 0;      // in this level
    int coins = 0;          // collected in this level
    // The controls of every playing step, kept as the level's run. Only a
    // level begun with a new game's player is kept: the run then replays
    // from the level's start (levelsearch --check, pebo --watch).
    std::vector<PlayControls> controls;
    bool startedAsNewGame = false;
};

// A pass handed to the writer: the results line and, when it can be
// replayed, the run.
struct PassedLevel {
    ResultRecord record;
    bool keepRun = false;
    RunFile run;
};

// A new count for the level just started from `levelText` in `play`.
void startLevelRun(LevelRun* run, const Play* play, const std::string& levelText);

// Counts one playing step run with `controls`: lives lost and coins
// collected since the last.
void countLevelFrame(LevelRun* run, const Player* player, const PlayControls& controls);

// The record of a level passed now (time, hash, frames, lives, coins, shots;
// the path is the caller's) and its run.
PassedLevel passedLevel(const LevelRun* run, const Player* player);

// The game's exit status when it ended well but a passed level's record
// could not be written: the launcher shows what the game said about it.
constexpr int EXIT_RESULTS_UNWRITTEN = 3;

// One thread that appends records to the results file in the order they
// were handed over, and keeps their runs in the runs folder. It starts with
// the first record; at the program's end it writes the records still
// waiting, so a pass just before quitting is kept. Each write waits for
// another game's lock a bounded time, so a game that was ended always ends;
// a record that cannot be written is told on standard error, in the
// player's words.
class ResultsWriter {
public:
    void post(PassedLevel pass);
    // Writes what is waiting and stops the thread. Returns how many records
    // of this run could not be written.
    int finish();
    ~ResultsWriter();

private:
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<PassedLevel> waiting;
    bool stopping = false;
    int unwritten = 0;
    std::thread thread;
};
