// levelsearch --check as a user runs it: a shipped level's replay finishes,
// a run on the wrong level does not, and runs or levels that cannot be used
// (garbage, another level's hash, a FIFO, a directory, huge) give status 2
// at once.
#include "keptRuns.h"
#include "resultsFile.h"
#include "runFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::string out;
};

Outcome check(const std::string& run, const std::string& level)
{
    const std::string command =
        std::string(BRINKO_DIST_DIR) + "/levelsearch --check '" + run + "' '" + level + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{-1, ""};
    if (!pipe)
        return outcome;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        outcome.out += buffer;
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string level(int number)
{
    return std::string(BRINKO_DIST_DIR) + "/maps/peboMap" + std::to_string(number) + ".peboMap";
}

TEST(RunCheckProgram, FinishesPassesOnlyTheRightLevelAndRefusesWhatCannotBeUsed)
{
    char pattern[] = "/tmp/runCheckTestXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string replay = std::string(REPLAY_DIR) + "/peboMap1.txt";

    // The replay as the game keeps it: with the level's hash.
    RunFile run;
    std::string error;
    ASSERT_EQ(parseRunFile(readText(replay), &run, &error), 0);
    run.hasLevelHash = true;
    run.levelHash = levelHash(readText(level(1)));
    std::ofstream(folder + "/kept.peboRun") << formatRunFile(run);
    run.levelHash += 1;
    std::ofstream(folder + "/otherHash.peboRun") << formatRunFile(run);
    std::ofstream(folder + "/garbage.peboRun") << "\x7f" "ELF garbage\n";
    std::ofstream(folder + "/huge.peboRun") << std::string(RUN_FILE_LIMIT + 1, '#');
    ASSERT_EQ(mkfifo((folder + "/fifo.peboRun").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((folder + "/directory.peboRun").c_str(), 0755), 0);

    struct Case {
        std::string run, level;
        int status;
        std::string start; // the output's beginning
    } const cases[] = {
        {replay, level(1), 0, "finished in "},
        {folder + "/kept.peboRun", level(1), 0, "finished in "},
        {replay, level(2), 1, "not finished: "},
        {folder + "/otherHash.peboRun", level(1), 2, "levelsearch: the run was played on another level"},
        {folder + "/garbage.peboRun", level(1), 2, "levelsearch: cannot use the run"},
        {folder + "/huge.peboRun", level(1), 2, "levelsearch: cannot use the run"},
        {folder + "/fifo.peboRun", level(1), 2, "levelsearch: cannot use the run"},
        {folder + "/directory.peboRun", level(1), 2, "levelsearch: cannot use the run"},
        {replay, folder + "/fifo.peboRun", 2, "levelsearch: cannot read the level"},
        {replay, folder + "/garbage.peboRun", 2, "levelsearch: "},
    };
    for (const Case& c : cases) {
        const Outcome outcome = check(c.run, c.level);
        EXPECT_EQ(outcome.status, c.status) << c.run << " on " << c.level << ": " << outcome.out;
        EXPECT_EQ(outcome.out.rfind(c.start, 0), 0u) << outcome.out;
    }
    // The kept run and the bare replay take the same frames.
    EXPECT_EQ(check(replay, level(1)).out, check(folder + "/kept.peboRun", level(1)).out);
}

} // namespace
