/*
 * Counts a level's figures frame by frame and writes them from a second thread. startLevelRun
 * notes the starting lives and coins, countLevelFrame adds each frame's changes, and passedLevel
 * copies the outcome into a record of its own. ResultsWriter queues these records, and its thread
 * writes them in the order posted. The mutex guards the queue and the stop flag.
 */
#include "levelResults.h"

#include "gameText.h"
#include "keptRuns.h"
#include "play.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

// A run replays only from the player a new game begins with, and without
// shots of the last level still in flight.
static bool startsAsNewGame(const Play* play)
{
    const Player& p = play->player;
    for (const Shot& shot : play->shotTable.shots)
        if (shot.active)
            return false;
    return p.form == FORM_SMALL && p.shotAllowance == 0 && p.lives == PLAYER_NEW_GAME_LIVES && p.coins == 0 &&
           !playerInvincible(&p);
}

void startLevelRun(LevelRun* run, const Play* play, const std::string& levelText)
{
    *run = LevelRun{};
    run->levelHash = levelHash(levelText);
    run->lastLives = play->player.lives;
    run->lastCoins = play->player.coins;
    run->startedAsNewGame = startsAsNewGame(play);
}

void countLevelFrame(LevelRun* run, const Player* player, const PlayControls& controls)
{
    // Frames go on counting past RUN_FRAME_LIMIT while the controls stop. The two then differ, and
    // passedLevel does not keep the cut run.
    run->frames += 1;
    if (run->controls.size() < RUN_FRAME_LIMIT)
        run->controls.push_back(controls);
    // A life gained does not cancel one lost: 3 to 4 adds 0, and 4 back to 3 adds 1.
    run->livesLost += std::max(0, run->lastLives - player->lives);
    // The count starts again at 0 when a full set of coins became a life.
    if (player->coins > run->lastCoins)
        run->coins += player->coins - run->lastCoins;
    else if (player->coins < run->lastCoins && player->lives > run->lastLives)
        run->coins += player->coins + 1;
    // Updated last, as the comparisons above need the previous frame's values. When a life is
    // gained and the coins fall to 0, 1 is added for the coin that filled the set.
    run->lastLives = player->lives;
    run->lastCoins = player->coins;
}

PassedLevel passedLevel(const LevelRun* run, const Player* player)
{
    PassedLevel pass;
    ResultRecord& record = pass.record;
    record.time = static_cast<int64_t>(std::time(nullptr));
    record.levelHash = run->levelHash;
    record.frames = run->frames;
    record.livesLeft = player->lives;
    record.livesLost = run->livesLost;
    record.coins = run->coins;
    record.shots = player->shotAllowance;
    pass.keepRun = run->startedAsNewGame && static_cast<int64_t>(run->controls.size()) == run->frames;
    if (pass.keepRun) {
        pass.run.hasLevelHash = true;
        pass.run.levelHash = run->levelHash;
        pass.run.frames = run->controls;
    }
    return pass;
}

// Returns false when the record could not be written.
static bool writePass(PassedLevel pass)
{
    const ResultRecord& record = pass.record;
    const std::string folder = brinkoDataFolder();
    std::string notice, error;
    const bool written = appendResult(folder, record, &notice, &error) == 0;
    if (!written)
        std::fprintf(stderr, "pebo: %s\n", userTextWith(TEXT_RESULT_NOT_KEPT, error).c_str());
    if (!notice.empty())
        std::fprintf(stderr, "pebo: %s\n", notice.c_str());
    // Tried even when the result was not written; the return value speaks for the result alone.
    if (pass.keepRun && !folder.empty()) {
        // Emptied so that the first notice is not printed twice.
        notice.clear();
        if (keepRun(runsFolder(folder), pass.run, !record.assisted, &notice, &error) != 0)
            std::fprintf(stderr, "pebo: the run is not kept: %s\n", error.c_str());
        if (!notice.empty())
            std::fprintf(stderr, "pebo: %s\n", notice.c_str());
    }
    return written;
}

void ResultsWriter::post(PassedLevel pass)
{
    std::lock_guard<std::mutex> hold(mutex);
    waiting.push_back(std::move(pass));
    // The thread starts with the first pass; it waits for the mutex until this call lets go of it.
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
    // Joined after the lock is released, because the thread needs the mutex to finish the queue. A
    // second call finds nothing to join.
    if (thread.joinable())
        thread.join();
    return unwritten;
}

ResultsWriter::~ResultsWriter()
{
    // Destroying a std::thread that is still joinable would end the program.
    finish();
}

void ResultsWriter::run()
{
    std::unique_lock<std::mutex> hold(mutex);
    for (;;) {
        wake.wait(hold, [this] { return stopping || !waiting.empty(); });
        // An empty queue here means stopping is set; passes still waiting are written before the
        // thread ends.
        if (waiting.empty())
            return;
        PassedLevel pass = std::move(waiting.front());
        waiting.pop_front();
        // Released during the file work so that post does not wait for the disk.
        hold.unlock();
        const bool written = writePass(std::move(pass));
        hold.lock();
        if (!written)
            ++unwritten;
    }
}
