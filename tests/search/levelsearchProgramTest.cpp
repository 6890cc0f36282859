// The levelsearch program as a user runs it: its one line and status on
// every shipped level (also for a player who hesitates), on made-up levels
// that cannot be finished, and on files and command lines it must refuse.
#include "replayText.h"

#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::string out; // standard output
};

// Runs levelsearch with `args` (already quoted where needed), in `folder`
// when one is given.
Outcome levelsearch(const std::string& args, const std::string& folder = "")
{
    const std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + std::string(BRINKO_DIST_DIR) +
                                "/levelsearch " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{-1, ""};
    if (!pipe)
        return outcome;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        outcome.out += buffer;
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string level(const std::string& name)
{
    return std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap";
}

// A temporary folder for the files of one test.
std::string scratchFolder()
{
    char folder[] = "/tmp/levelsearchTestXXXXXX";
    return mkdtemp(folder) ? folder : "/tmp";
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plain ground with the columns first .. last emptied (a pit) or filled
// from top to bottom (a wall).
std::string fixture(int first, int last, bool wall)
{
    std::string grid;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 181; ++c) {
            const bool inside = c >= first && c <= last;
            grid += (r >= 13 && !inside) || (wall && inside) ? '3' : '0';
        }
    return "a" + grid + "Fixture#0*";
}

// The shipped levels that a player who hesitates for 300 frames cannot
// finish yet (hesitatingFailures.txt, one name a line, # for comments).
std::set<std::string> knownHesitatingFailures()
{
    std::set<std::string> names;
    std::istringstream lines(readFile(std::string(SOURCE_DIR) + "/hesitatingFailures.txt"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    return names;
}

class ShippedLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, IsFinished)
{
    const std::string folder = scratchFolder();
    const Outcome outcome = levelsearch(level(GetParam()) + " --out " + folder + "/run.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    int frames = 0, lives = 0;
    ASSERT_EQ(std::sscanf(outcome.out.c_str(), "finished in %d frames, lives %d\n", &frames, &lives), 2) << outcome.out;
    EXPECT_EQ(lives, 5);
    std::vector<PlayControls> run;
    ASSERT_EQ(parseReplay(readFile(folder + "/run.txt"), &run), 0);
    EXPECT_EQ(static_cast<int>(run.size()), frames);
}

TEST_P(ShippedLevel, IsFinishedByAPlayerWhoHesitates)
{
    constexpr int idleFrames = 300;
    const std::string folder = scratchFolder();
    const Outcome outcome =
        levelsearch(level(GetParam()) + " --idle " + std::to_string(idleFrames) + " --out " + folder + "/run.txt");
    if (knownHesitatingFailures().count(GetParam())) {
        // Listed as not finished yet: once it is, the line goes from the list.
        EXPECT_EQ(outcome.status, 1) << GetParam() << " is finished now: remove it from hesitatingFailures.txt";
        return;
    }
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_EQ(outcome.out.rfind("finished in ", 0), 0u) << outcome.out;
    // The run really hesitates: no step left or right before the idle frames are over.
    std::vector<PlayControls> run;
    ASSERT_EQ(parseReplay(readFile(folder + "/run.txt"), &run), 0);
    ASSERT_GT(static_cast<int>(run.size()), idleFrames);
    for (int frame = 0; frame < idleFrames; ++frame)
        ASSERT_FALSE(run[frame].left || run[frame].right) << "frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(shippedLevelNames()),
                         [](const auto& info) { return info.param; });

TEST(Levelsearch, PrintsTheFurthestColumnAndCauseOfAnUnfinishedLevel)
{
    const struct {
        std::string level;
        const char* line;
    } cases[] = {
        // The player's right edge stops against the wall's left edge.
        {fixture(30, 30, true), "not finished: furthest column 29 (wall)\n"},
        // The longest jump from the start (x 90) or from the pit's edge
        // (column 20) ends in the pit.
        {fixture(0, 15, false), "not finished: furthest column 8 (pit)\n"},
        {fixture(20, 60, false), "not finished: furthest column 25 (pit)\n"},
    };
    const std::string folder = scratchFolder();
    for (const auto& c : cases) {
        writeFile(folder + "/fixture.peboMap", c.level);
        const Outcome outcome = levelsearch(folder + "/fixture.peboMap");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, c.line);
    }
}

TEST(Levelsearch, RefusesWhatItCannotUse)
{
    const std::string folder = scratchFolder();
    mkfifo((folder + "/pipe.peboMap").c_str(), 0600); // never opened for writing: reading it would block
    writeFile(folder + "/big.peboMap", fixture(30, 30, true) + std::string(1 << 20, '0'));
    writeFile(folder + "/garbage.peboMap", "not a level");
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {folder + "/missing.peboMap", 2},
        {folder, 2},
        {folder + "/pipe.peboMap", 2},
        {folder + "/big.peboMap", 2},
        {folder + "/garbage.peboMap", 2},
        {"", 2},
        {level("peboMap1") + " --idle", 2},
        {level("peboMap1") + " --idle -4", 2},
        {level("peboMap1") + " --idle 12x", 2},
        {level("peboMap1") + " --fast", 2},
        {level("peboMap1") + " " + level("peboMap2"), 2},
        {level("peboMap1") + " --out " + folder + "/no/such/folder/run.txt", 2},
        {level("peboMap1") + " --out ''", 2},
    };
    for (const auto& c : cases) {
        const Outcome outcome = levelsearch(c.args);
        EXPECT_EQ(outcome.status, c.status) << c.args;
        EXPECT_EQ(outcome.out, "") << c.args;
    }
    const Outcome help = levelsearch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: levelsearch LEVEL [--idle FRAMES] [--out RUN.txt]"), std::string::npos);
}

// The run never replaces the level it was found for, by whatever path the
// output names it; a level whose name begins with "-" is read after "--".
TEST(Levelsearch, NeverWritesOverItsLevel)
{
    const std::string folder = scratchFolder();
    const std::string levelText = fixture(30, 30, true);
    writeFile(folder + "/level.peboMap", levelText);
    ASSERT_EQ(link((folder + "/level.peboMap").c_str(), (folder + "/linked.peboMap").c_str()), 0);
    for (const std::string& out : {folder + "/level.peboMap", folder + "/./level.peboMap", folder + "/linked.peboMap"}) {
        const Outcome outcome = levelsearch(folder + "/level.peboMap --out " + out);
        EXPECT_EQ(outcome.status, 2) << out;
        EXPECT_EQ(readFile(folder + "/level.peboMap"), levelText) << out;
    }
    writeFile(folder + "/-dash.peboMap", levelText);
    const Outcome dashed = levelsearch("--out -run.txt -- -dash.peboMap", folder);
    EXPECT_EQ(dashed.status, 1);
    EXPECT_EQ(dashed.out, "not finished: furthest column 29 (wall)\n");
    EXPECT_FALSE(readFile(folder + "/-run.txt").empty());
    EXPECT_EQ(levelsearch("-dash.peboMap", folder).status, 2);
}

} // namespace
