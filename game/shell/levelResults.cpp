#include "levelResults.h"

#include "startup.h"
#include "levelLoader.h"
#include "player.h"
#include "regularFile.h"
#include "resultsFile.h"

#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// The level in play, as the frames see it.
struct LevelRun {
    bool started = false;
    int64_t frames = 0;
    int lastLives = 0;
    int lastCoins = 0;
    int livesLost = 0;
    int coins = 0;
};

// One thread that runs jobs in the order they were handed over. At the
// program's end it finishes the jobs waiting, so a record of a pass just
// before quitting is still written.
class Worker {
public:
    void post(std::function<void()> job)
    {
        std::lock_guard<std::mutex> hold(mutex);
        jobs.push_back(std::move(job));
        if (!thread.joinable())
            thread = std::thread([this] { runJobs(); });
        wake.notify_one();
    }

    ~Worker()
    {
        {
            std::lock_guard<std::mutex> hold(mutex);
            stopping = true;
            wake.notify_one();
        }
        if (thread.joinable())
            thread.join();
    }

private:
    void runJobs()
    {
        std::unique_lock<std::mutex> hold(mutex);
        for (;;) {
            wake.wait(hold, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            hold.unlock();
            job();
            hold.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;
};

LevelRun levelRun;
Worker worker;

// Written and read by the worker's jobs only: the level file as it was when
// its level started.
uint64_t startedLevelHash = 0;
bool startedLevelRead = false;

std::string absolutePath(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) + "/" + path : path;
}

void hashStartedLevel(const std::string& path)
{
    std::string bytes;
    startedLevelRead = readLevelFile(path, &bytes) == 0 && bytes.size() <= LEVEL_FILE_LIMIT;
    startedLevelHash = startedLevelRead ? levelHash(bytes) : 0;
}

void writeRecord(ResultRecord record)
{
    if (!startedLevelRead) {
        std::fprintf(stderr, "pebo: the result is not recorded: cannot read %s\n", record.levelPath.c_str());
        return;
    }
    record.levelHash = startedLevelHash;
    record.levelPath = absolutePath(record.levelPath);
    std::string notice, error;
    if (appendResult(brinkoDataFolder(), record, &notice, &error) != 0)
        std::fprintf(stderr, "pebo: the result is not recorded: %s\n", error.c_str());
    if (!notice.empty())
        std::fprintf(stderr, "pebo: %s\n", notice.c_str());
}

}  // namespace

void noteLevelFrame(LevelResult result, const Player* player)
{
    LevelRun* run = &levelRun;
    if (!run->started) {
        *run = LevelRun{};
        run->started = true;
        run->lastLives = player->lives;
        run->lastCoins = player->coins;
        worker.post([path = launchOptions.levelPath] { hashStartedLevel(path); });
    }
    run->frames += 1;
    if (player->lives < run->lastLives)
        run->livesLost += run->lastLives - player->lives;
    // The count starts again at 0 when a full set of coins became a life.
    if (player->coins > run->lastCoins)
        run->coins += player->coins - run->lastCoins;
    else if (player->coins < run->lastCoins && player->lives > run->lastLives)
        run->coins += player->coins + 1;
    run->lastLives = player->lives;
    run->lastCoins = player->coins;

    if (result == RESULT_CONTINUE)
        return;
    run->started = false;
    if (result != RESULT_PASSED)
        return;
    ResultRecord record;
    record.time = static_cast<int64_t>(std::time(nullptr));
    record.frames = run->frames;
    record.livesLeft = player->lives;
    record.livesLost = run->livesLost;
    record.coins = run->coins;
    record.shots = player->shotAllowance;
    record.levelPath = launchOptions.levelPath;
    worker.post([record] { writeRecord(record); });
}
