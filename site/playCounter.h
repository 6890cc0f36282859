#pragma once
// Plays counted in memory and added to the database at most once a second,
// in one transaction, so that a level download waits for no database write
// (SQLite has one writer; a proof's commit may hold it). Plays are a
// statistic, not anything a player made: a count may show up to a second
// late, and a killed process (kill -9) loses at most the last second's plays.
// Counts are added (plays = plays + n), so instances sharing one database
// add up.
#include "store.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

constexpr int PLAY_FLUSH_MS = 1000;

struct PlayCounter {
    Store* store = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::map<int64_t, int64_t> pending; // level id -> plays not written yet
    bool stopping = false;
    std::thread flusher;
};

void startPlayCounter(PlayCounter* counter, Store* store);
void countPlay(PlayCounter* counter, int64_t levelId);
// Writes the pending plays; when the database fails they stay pending for the next flush.
int flushPlays(PlayCounter* counter);
// Stops the flusher and writes the last plays (a clean shutdown).
void stopPlayCounter(PlayCounter* counter);
