#include "levelResults.h"

#include "player.h"

#include <cstdio>
#include <ctime>
#include <unistd.h>

void startLevelRun(LevelRun* run, const Player* player, const std::string& levelText)
{
    *run = LevelRun{};
    run->levelHash = levelHash(levelText);
    run->lastLives = player->lives;
    run->lastCoins = player->coins;
}

void countLevelFrame(LevelRun* run, const Player* player)
{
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
}

ResultRecord passedLevelRecord(const LevelRun* run, const Player* player)
{
    ResultRecord record;
    record.time = static_cast<int64_t>(std::time(nullptr));
    record.levelHash = run->levelHash;
    record.frames = run->frames;
    record.livesLeft = player->lives;
    record.livesLost = run->livesLost;
    record.coins = run->coins;
    record.shots = player->shotAllowance;
    return record;
}

static std::string absolutePath(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) + "/" + path : path;
}

// Returns false when the record could not be written.
static bool writeRecord(ResultRecord record)
{
    record.levelPath = absolutePath(record.levelPath);
    std::string notice, error;
    const bool written = appendResult(brinkoDataFolder(), record, &notice, &error) == 0;
    if (!written)
        std::fprintf(stderr, "pebo: 这次通关的成绩没能记下（%s）\n", error.c_str());
    if (!notice.empty())
        std::fprintf(stderr, "pebo: %s\n", notice.c_str());
    return written;
}

void ResultsWriter::post(ResultRecord record)
{
    std::lock_guard<std::mutex> hold(mutex);
    waiting.push_back(std::move(record));
    if (!thread.joinable())
        thread = std::thread([this] { run(); });
    wake.notify_one();
}

int ResultsWriter::finish()
{
    {
        std::lock_guard<std::mutex> hold(mutex);
        stopping = true;
        wake.notify_one();
    }
    if (thread.joinable())
        thread.join();
    return unwritten;
}

ResultsWriter::~ResultsWriter()
{
    finish();
}

void ResultsWriter::run()
{
    std::unique_lock<std::mutex> hold(mutex);
    for (;;) {
        wake.wait(hold, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty())
            return;
        ResultRecord record = std::move(waiting.front());
        waiting.pop_front();
        hold.unlock();
        const bool written = writeRecord(std::move(record));
        hold.lock();
        if (!written)
            ++unwritten;
    }
}
