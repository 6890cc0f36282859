// The player's runs folder: the best run of each level stays the fastest,
// the recent runs stay within their bound, and damaged or hostile files in
// the folder (garbage, huge, a FIFO, a directory, another level's run)
// change nothing they should not and hang nothing.
#include "keptRuns.h"
#include "runFile.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint64_t HASH = 0x0123456789abcdefu;

std::string scratchFolder()
{
    char folder[] = "/tmp/keptRunsTestXXXXXX";
    return mkdtemp(folder) ? std::string(folder) + "/runs" : "/nonexistent";
}

RunFile runOf(size_t frames, uint64_t hash = HASH)
{
    RunFile run;
    run.hasLevelHash = true;
    run.levelHash = hash;
    run.frames.assign(frames, PlayControls{false, true, false, false});
    run.frames.back().jump = true; // two stretches, so the text is not one line
    return run;
}

size_t keptFrames(const std::string& path)
{
    RunFile run;
    std::string error;
    return readRunFile(path, &run, &error) == 0 ? run.frames.size() : 0;
}

int countNames(const std::string& folder, const std::string& prefix)
{
    int count = 0;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name).rfind(prefix, 0) == 0)
            ++count;
    closedir(dir);
    return count;
}

TEST(KeptRuns, TheBestRunIsTheFastestAndASlowerOneDoesNotReplaceIt)
{
    const std::string folder = scratchFolder();
    std::string notice, error;
    struct Pass {
        size_t frames;
        size_t bestAfter;
    } const passes[] = {{900, 900}, {950, 900}, {900, 900}, {800, 800}, {1200, 800}};
    for (const Pass& pass : passes) {
        ASSERT_EQ(keepRun(folder, runOf(pass.frames), true, &notice, &error), 0) << error;
        EXPECT_EQ(keptFrames(bestRunPath(folder, HASH)), pass.bestAfter) << "after a pass of " << pass.frames;
        EXPECT_EQ(notice, "");
    }
    EXPECT_EQ(countNames(folder, "recent-"), 5);
    // A pass that may not give a best run (assisted) is only a recent one.
    ASSERT_EQ(keepRun(folder, runOf(10), false, &notice, &error), 0);
    EXPECT_EQ(keptFrames(bestRunPath(folder, HASH)), 800u);
    EXPECT_EQ(countNames(folder, "recent-"), 6);
}

TEST(KeptRuns, TheRecentRunsStayWithinTheirBound)
{
    const std::string folder = scratchFolder();
    std::string notice, error;
    for (int i = 0; i < RECENT_RUNS_KEPT + 7; ++i)
        ASSERT_EQ(keepRun(folder, runOf(100 + i, HASH + i), true, &notice, &error), 0) << error;
    EXPECT_EQ(countNames(folder, "recent-"), RECENT_RUNS_KEPT);
    EXPECT_EQ(countNames(folder, "best-"), RECENT_RUNS_KEPT + 7);
    // The newest are kept: the last run kept is among them.
    DIR* dir = opendir(folder.c_str());
    size_t newest = 0;
    while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name).rfind("recent-", 0) == 0)
            newest = std::max(newest, keptFrames(folder + "/" + entry->d_name));
    closedir(dir);
    EXPECT_EQ(newest, 100u + RECENT_RUNS_KEPT + 6);
}

enum class Planted { GARBAGE, HUGE_FILE, OTHER_LEVEL, FIFO, DIRECTORY };

struct HostileCase {
    const char* name;
    Planted what;
    bool replaced; // a regular file that is no run of this level gives way to the new best
};

class HostileBest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileBest, ChangesNothingElseAndHangsNothing)
{
    const std::string folder = scratchFolder();
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string best = bestRunPath(folder, HASH);
    switch (GetParam().what) {
    case Planted::GARBAGE:
        std::ofstream(best) << "\x01\x02 not a run\nR -5\n";
        break;
    case Planted::HUGE_FILE:
        std::ofstream(best) << std::string(RUN_FILE_LIMIT + 10, 'R');
        break;
    case Planted::OTHER_LEVEL:
        std::ofstream(best) << formatRunFile(runOf(5, HASH + 1));
        break;
    case Planted::FIFO:
        ASSERT_EQ(mkfifo(best.c_str(), 0644), 0);
        break;
    case Planted::DIRECTORY:
        ASSERT_EQ(mkdir(best.c_str(), 0755), 0);
        break;
    }
    // Reading it is refused at once (another level's run reads, but is not this level's).
    RunFile run;
    std::string error, notice;
    if (GetParam().what != Planted::OTHER_LEVEL) {
        EXPECT_EQ(readRunFile(best, &run, &error), -1);
        EXPECT_FALSE(error.empty());
    }

    const int result = keepRun(folder, runOf(700), true, &notice, &error);
    struct stat info;
    ASSERT_EQ(lstat(best.c_str(), &info), 0);
    if (GetParam().replaced) {
        EXPECT_EQ(result, 0) << error;
        EXPECT_NE(notice.find("replaced"), std::string::npos) << notice;
        EXPECT_EQ(keptFrames(best), 700u);
    } else {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(GetParam().what == Planted::FIFO, S_ISFIFO(info.st_mode));
        EXPECT_EQ(GetParam().what == Planted::DIRECTORY, S_ISDIR(info.st_mode));
    }
    // The recent run is kept whatever the best run's place holds.
    EXPECT_EQ(countNames(folder, "recent-"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileBest, testing::Values(
    HostileCase{"garbage", Planted::GARBAGE, true},
    HostileCase{"huge", Planted::HUGE_FILE, true},
    HostileCase{"otherLevel", Planted::OTHER_LEVEL, true},
    HostileCase{"fifo", Planted::FIFO, false},
    HostileCase{"directory", Planted::DIRECTORY, false}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(KeptRuns, AFolderThatIsAFileOrALockThatIsAFifoIsAnError)
{
    std::string notice, error;
    const std::string folder = scratchFolder();
    std::ofstream(folder) << "a file where the folder goes";
    EXPECT_EQ(keepRun(folder, runOf(10), true, &notice, &error), -1);

    const std::string other = scratchFolder();
    ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((other + "/runs.lock").c_str(), 0644), 0);
    EXPECT_EQ(keepRun(other, runOf(10), true, &notice, &error), -1);
    EXPECT_NE(error.find("runs.lock"), std::string::npos);
}

TEST(RunFileText, RoundTripsAndRefusesDamage)
{
    const RunFile run = runOf(42);
    RunFile back;
    std::string error;
    ASSERT_EQ(parseRunFile(formatRunFile(run), &back, &error), 0);
    EXPECT_TRUE(back.hasLevelHash);
    EXPECT_EQ(back.levelHash, HASH);
    EXPECT_EQ(back.frames.size(), 42u);
    // levelsearch --out's form, without comment lines, is a run of any level.
    ASSERT_EQ(parseRunFile("R 3\nRJ 2\n", &back, &error), 0);
    EXPECT_FALSE(back.hasLevelHash);
    EXPECT_EQ(back.frames.size(), 5u);

    std::string tooLong;
    for (size_t i = 0; i <= RUN_FRAME_LIMIT / 100000; ++i)
        tooLong += "R 100000\n";
    const char* damaged[] = {
        "R 0\n", "X 3\n", "R\n", "R -4\n", "# level 12zz\nR 3\n", "# level 0123456789ABCDEF\nR 3\n", "R 3 junk\nQ\n",
    };
    for (const char* text : damaged)
        EXPECT_EQ(parseRunFile(text, &back, &error), -1) << text;
    EXPECT_EQ(parseRunFile(tooLong, &back, &error), -1);
}

} // namespace
