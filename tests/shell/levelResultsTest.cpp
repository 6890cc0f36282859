// What the game records of a passed level, counted frame by frame from the
// level's start: frames, lives left and lost, coins (also across a full set
// that became a life) and shots; and the writer that appends the records to
// the results file without holding up a frame.
#include "keptRuns.h"
#include "levelResults.h"
#include "play.h"
#include "resultsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

// XDG_DATA_HOME pointed at a fresh folder for one test, and put back after.
struct PrivateDataHome {
    std::string root;
    std::string saved;
    bool wasSet;

    PrivateDataHome()
    {
        char pattern[] = "/tmp/brinkoLevelResultsXXXXXX";
        root = mkdtemp(pattern) ? pattern : "";
        const char* old = std::getenv("XDG_DATA_HOME");
        wasSet = old != nullptr;
        saved = old ? old : "";
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    ~PrivateDataHome()
    {
        if (!root.empty())
            fs::remove_all(root);
        if (wasSet)
            setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
};

TEST(LevelResults, APassIsCountedFromTheLevelsStart)
{
    Play play{};
    Player& player = play.player;
    player.lives = 5;
    player.coins = 8;
    const std::string levelText = "a level's bytes";
    LevelRun run;
    startLevelRun(&run, &play, levelText);

    struct Frame {
        int lives, coins;
    } const frames[] = {
        {5, 8}, {5, 9}, {6, 0},  // the tenth coin became a life: two coins
        {6, 0}, {5, 0},          // a life lost
        {5, 3},                  // three coins at once
        {4, 3},                  // another life lost
        {4, 3},                  // the frame that reached the goal
    };
    for (const Frame& f : frames) {
        player.lives = f.lives;
        player.coins = f.coins;
        countLevelFrame(&run, &player, PlayControls{});
    }
    player.shotAllowance = 2;
    const ResultRecord record = passedLevel(&run, &player).record;
    EXPECT_EQ(record.frames, 8);
    EXPECT_EQ(record.livesLeft, 4);
    EXPECT_EQ(record.livesLost, 2);
    EXPECT_EQ(record.coins, 5);
    EXPECT_EQ(record.shots, 2);
    EXPECT_EQ(record.levelHash, levelHash(levelText));

    // The same level again: a new count.
    startLevelRun(&run, &play, levelText);
    countLevelFrame(&run, &player, PlayControls{});
    EXPECT_EQ(passedLevel(&run, &player).record.frames, 1);
    EXPECT_EQ(passedLevel(&run, &player).record.livesLost, 0);
}

TEST(LevelResults, TheWriterKeepsEveryRecordInOrderUpToTheProgramsEnd)
{
    PrivateDataHome home;
    const std::string& root = home.root;

    {
        ResultsWriter writer;
        for (int frames : {100, 200, 300}) {
            PassedLevel pass;
            pass.record.frames = frames;
            pass.record.levelPath = root + "/level.peboMap";
            writer.post(pass);
        }
        // Leaving the scope is the program's end: what waits is written.
    }
    std::vector<ResultRecord> records;
    readResults(root + "/Brinko", &records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].frames, 100);
    EXPECT_EQ(records[2].frames, 300);
    EXPECT_EQ(records[1].levelPath, root + "/level.peboMap");

}

// A record that cannot be written (the data folder's place is taken by a
// file, or another game holds the lock past the bounded wait) is counted,
// so that the game ends with EXIT_RESULTS_UNWRITTEN; the game still ends.
TEST(LevelResults, TheWriterCountsTheRecordsItCouldNotWrite)
{
    PrivateDataHome home;
    const std::string& root = home.root;

    {
        std::ofstream(root + "/Brinko", std::ios::binary) << "a file where the folder belongs";
        ResultsWriter writer;
        PassedLevel pass;
        pass.record.frames = 100;
        pass.record.levelPath = "/level.peboMap";
        writer.post(pass);
        writer.post(pass);
        EXPECT_EQ(writer.finish(), 2);
        EXPECT_EQ(writer.finish(), 2) << "a second finish changes nothing";
    }
    {
        fs::remove(root + "/Brinko");
        fs::create_directories(root + "/Brinko");
        const int lock = open((root + "/Brinko/results.lock").c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(flock(lock, LOCK_EX), 0); // another game that never lets go
        ResultsWriter writer;
        PassedLevel pass;
        pass.record.levelPath = "/level.peboMap";
        writer.post(pass);
        EXPECT_EQ(writer.finish(), 1);
        close(lock);
        EXPECT_FALSE(fs::exists(root + "/Brinko/results.txt"));
    }

}

// With the pass's run asked for, the writer keeps it beside the record: as
// the level's best unless assisted; a run it cannot keep is said on standard
// error and the record is still written.
TEST(LevelResults, TheWriterKeepsTheRunAndSaysWhenItCannot)
{
    const struct {
        const char* name;
        bool assisted;
        bool runsFolderTaken; // a file where the runs folder belongs
        bool bestKept;
    } cases[] = {{"passed", false, false, true}, {"assisted", true, false, false}, {"runsFolderTaken", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateDataHome home;
        ASSERT_FALSE(home.root.empty());
        const std::string runs = runsFolder(home.root + "/Brinko");
        if (c.runsFolderTaken) {
            fs::create_directories(home.root + "/Brinko");
            std::ofstream(runs) << "not a folder";
        }
        PassedLevel pass;
        pass.record.frames = 2;
        pass.record.assisted = c.assisted;
        pass.record.levelPath = home.root + "/level.peboMap";
        pass.keepRun = true;
        pass.run.hasLevelHash = true;
        pass.run.levelHash = 0x1234;
        pass.run.frames = {PlayControls{false, true, false, false}, PlayControls{true, true, false, false}};
        testing::internal::CaptureStderr();
        {
            ResultsWriter writer;
            writer.post(pass);
            EXPECT_EQ(writer.finish(), 0);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("the run is not kept") != std::string::npos, c.runsFolderTaken) << said;
        std::vector<ResultRecord> records;
        readResults(home.root + "/Brinko", &records);
        EXPECT_EQ(records.size(), 1u);
        RunFile best;
        std::string error;
        EXPECT_EQ(readRunFile(bestRunPath(runs, 0x1234), &best, &error) == 0, c.bestKept) << error;
        if (c.bestKept) {
            EXPECT_EQ(best.frames.size(), 2u);
        }
    }
}
