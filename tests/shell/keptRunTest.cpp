// A level passed in the game's own state machine leaves its run in the runs
// folder, and that run, checked as levelsearch --check checks it, finishes
// in the frames the results file records. A level begun with the form and
// lives of the last one is not kept: its run would not replay from the start.
#include "keptRuns.h"
#include "replayText.h"
#include "runCheck.h"
#include "stateFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KeptRunTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        char pattern[] = "/tmp/brinkoKeptRunXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        const char* saved = std::getenv("XDG_DATA_HOME");
        savedData = saved ? saved : "";
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        levelText = readText(levelPath);
        ASSERT_FALSE(levelText.empty());
        ASSERT_EQ(parseReplay(readText(REPLAY_DIR "/peboMap1.txt"), &replay), 0);
    }
    void TearDown() override { setenv("XDG_DATA_HOME", savedData.c_str(), 1); }

    // Plays the replay through the state machine's steps from a start of
    // play; returns the frames played when the level was passed, else 0.
    int64_t playToThePass()
    {
        for (size_t f = 0; f <= replay.size() + 1; ++f) {
            const PlayControls c = f < replay.size() ? replay[f] : PlayControls{};
            controls = InputState{c.jump, c.left, c.right, c.fire};
            if (step() != FRAME_GO_ON)
                return 0;
            if (lastAction.kind == ACTION_RECORD_PASS) {
                const int64_t frames = machine.levelRun.frames;
                carryOutAction(shell.get(), lastAction);
                return frames;
            }
        }
        return 0;
    }

    // The game's end: the writer finishes what waits.
    void endTheGame() { shell.reset(); }

    std::string root, savedData;
    std::string levelPath = std::string(BRINKO_DIST_DIR) + "/maps/peboMap1.peboMap";
    std::vector<PlayControls> replay;
};

TEST_F(KeptRunTest, APassedLevelLeavesItsRunWhichTheCheckFinishesInTheSameFrames)
{
    shell->options.levelPath = levelPath;
    const int64_t frames = playToThePass();
    ASSERT_GT(frames, 0);
    const std::string levelTextKept = levelText;
    endTheGame();

    const std::string best = bestRunPath(runsFolder(root + "/Brinko"), levelHash(levelTextKept));
    std::string line;
    EXPECT_EQ(checkRun(best, levelPath, &line), 0) << line;
    EXPECT_EQ(line, "finished in " + std::to_string(frames) + " frames, lives 5");
}

TEST_F(KeptRunTest, ALevelBegunWithTheLastLevelsFormIsNotKept)
{
    shell->options.levelPath = levelPath;
    shell->options.levelsBeforeFullReset = 2; // the window's launch line: the form goes on
    ASSERT_EQ(step(), FRAME_GO_ON);
    player.form = FORM_BIG;
    goal.reached = true;
    step();
    ASSERT_EQ(machine.gameState, STATE_LEVEL_PASSED);
    machine.gameState = STATE_PLAYING;
    machine.levelPhase = LEVEL_PENDING;
    ASSERT_GT(playToThePass(), 0);
    endTheGame();
    std::ifstream best(bestRunPath(runsFolder(root + "/Brinko"), levelHash(levelText)));
    EXPECT_FALSE(best.good());
}

} // namespace
