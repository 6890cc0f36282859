/*
 * Collects plays in a map under a mutex, while one background thread regularly hands the whole map
 * to the store. startPlayCounter must come before any flush, since it sets the store, and the
 * counter must outlive the thread that stopPlayCounter joins.
 */
#include "playCounter.h"

#include <chrono>

void countPlay(PlayCounter* counter, int64_t levelId)
{
    std::lock_guard<std::mutex> lock(counter->mutex);
    ++counter->pending[levelId];
}

int flushPlays(PlayCounter* counter)
{
    std::map<int64_t, int64_t> plays;
    {
        std::lock_guard<std::mutex> lock(counter->mutex);
        // Takes the counts out under the lock, so countPlay need not wait for the database write.
        plays.swap(counter->pending);
    }
    if (plays.empty())
        return STORE_OK;
    const int result = counter->store->addPlays(plays);
    if (result != STORE_OK) {
        // Added, not assigned: new plays may have come in during the write.
        std::lock_guard<std::mutex> lock(counter->mutex);
        for (const auto& [id, count] : plays)
            counter->pending[id] += count;
    }
    return result;
}

void startPlayCounter(PlayCounter* counter, Store* store)
{
    counter->store = store;
    counter->flusher = std::thread([counter] {
        std::unique_lock<std::mutex> lock(counter->mutex);
        while (!counter->stopping) {
            counter->wake.wait_for(lock, std::chrono::milliseconds(PLAY_FLUSH_MS),
                                   [counter] { return counter->stopping; });
            // flushPlays takes the same mutex, which is not recursive.
            lock.unlock();
            flushPlays(counter);
            lock.lock();
        }
    });
}

void stopPlayCounter(PlayCounter* counter)
{
    if (!counter->flusher.joinable())
        return;
    {
        // Set under the lock, so the flusher cannot miss the wake between its check and its wait.
        std::lock_guard<std::mutex> lock(counter->mutex);
        counter->stopping = true;
    }
    counter->wake.notify_one();
    counter->flusher.join();
    // Catches plays counted after the thread's last flush.
    flushPlays(counter);
}
