// The ghost to race: the best run replayed beside the player. Two games
// play the same controls, one racing the ghost: the player's record of
// play, its sounds and its results are the same frame by frame; the
// ghost's hero stands where a plain replay of the run puts it; a run file
// that cannot be used means no ghost and a line on standard error.
#include "ghost.h"
#include "keptRuns.h"
#include "nullSound.h"
#include "replayText.h"
#include "soundBank.h"
#include "stateFixture.h"
#include "worldState.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string levelPath = std::string(BRINKO_DIST_DIR) + "/maps/peboMap1.peboMap";

// One game: its shell with the level path set, the ghost asked for or not.
std::unique_ptr<Shell> newGame(bool ghost)
{
    auto shell = std::make_unique<Shell>();
    initGameRecords(shell.get());
    shell->options.levelPath = levelPath;
    shell->settings.ghost = ghost;
    return shell;
}

// One frame's state step with `controls`, the level started as the frame
// starts it (the ghost with it); a pass's record is not written. Returns
// the step's action.
ShellAction frame(Shell* shell, const PlayControls& controls)
{
    shell->input.controls = InputState{controls.jump, controls.left, controls.right, controls.fire};
    EXPECT_EQ(startPendingLevel(shell), 0);
    return stateStep(shell);
}

// Forgets the sounds written down, keeping the bank as it stands (muted or not).
void clearSounds()
{
    soundLog.played.clear();
    soundLog.looped.clear();
    soundLog.stopped.clear();
}

// Everything of the player's play a frame changes, as bytes.
std::string playerBytes(const Play& play)
{
    const char* p = reinterpret_cast<const char*>(&play.player);
    return std::string(p, PLAYER_HEAD) + std::string(p + PLAYER_TAIL, sizeof(Player) - PLAYER_TAIL) +
           std::to_string(play.levelMap.cameraX);
}

class GhostTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/brinkoGhostXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        const char* saved = std::getenv("XDG_DATA_HOME");
        savedData = saved ? saved : "";
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        levelText = readText(levelPath);
        ASSERT_FALSE(levelText.empty());
        ASSERT_EQ(parseReplay(readText(REPLAY_DIR "/peboMap1.txt"), &replay), 0);
        folder = runsFolder(root + "/Brinko");
        bestPath = bestRunPath(folder, levelHash(levelText));
    }
    void TearDown() override
    {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        std::system(("rm -rf '" + root + "'").c_str());
    }

    // The replay kept as the level's best run.
    void keepReplayAsBest()
    {
        RunFile run;
        run.hasLevelHash = true;
        run.levelHash = levelHash(levelText);
        run.frames = replay;
        std::string notice, error;
        ASSERT_EQ(keepRun(folder, run, true, &notice, &error), 0) << error;
    }

    std::string root, savedData, levelText, folder, bestPath;
    std::vector<PlayControls> replay;
};

TEST_F(GhostTest, RacingTheGhostChangesNoFrameOfThePlayersPlaySoundsOrResult)
{
    keepReplayAsBest();
    // The player is slower than its best: the replay, ten frames late.
    std::vector<PlayControls> late(10, PlayControls{});
    late.insert(late.end(), replay.begin(), replay.end());

    // Each game in turn, as the sound bank is the process's one: every
    // frame's player, sounds and action written down.
    struct Frame {
        std::string player;
        std::vector<int> played, looped, stopped;
        ShellActionKind action;
    };
    auto playAll = [&late](Shell* game) {
        std::vector<Frame> frames;
        for (size_t f = 0; f < late.size() + 5; ++f) {
            clearSounds();
            const ShellAction action = frame(game, late[f < late.size() ? f : 0]);
            frames.push_back(Frame{playerBytes(game->machine.play), soundLog.played, soundLog.looped, soundLog.stopped,
                                   action.kind});
            if (action.kind == ACTION_RECORD_PASS)
                break;
        }
        return frames;
    };
    auto alone = newGame(false);
    const std::vector<Frame> aloneFrames = playAll(alone.get());
    auto racing = newGame(true);
    const std::vector<Frame> racingFrames = playAll(racing.get());
    ASSERT_EQ(aloneFrames.back().action, ACTION_RECORD_PASS);
    ASSERT_EQ(aloneFrames.back().played, std::vector<int>{SOUND_GOAL}) << "the player's pass is heard";
    ASSERT_EQ(racingFrames.size(), aloneFrames.size());
    for (size_t f = 0; f < aloneFrames.size(); ++f) {
        ASSERT_EQ(racingFrames[f].player, aloneFrames[f].player) << "frame " << f;
        ASSERT_EQ(racingFrames[f].played, aloneFrames[f].played) << "frame " << f;
        ASSERT_EQ(racingFrames[f].looped, aloneFrames[f].looped) << "frame " << f;
        ASSERT_EQ(racingFrames[f].stopped, aloneFrames[f].stopped) << "frame " << f;
        ASSERT_EQ(racingFrames[f].action, aloneFrames[f].action) << "frame " << f;
    }
    ASSERT_TRUE(racing->ghost.racing);
    EXPECT_GT(racing->ghost.next, replay.size() - 1) << "the ghost did not run alongside";
    const PassedLevel aloneRecord = passedLevel(&alone->machine.levelRun, &alone->machine.play.player);
    const PassedLevel racingRecord = passedLevel(&racing->machine.levelRun, &racing->machine.play.player);
    EXPECT_EQ(racingRecord.record.frames, aloneRecord.record.frames);
    EXPECT_EQ(racingRecord.record.livesLost, aloneRecord.record.livesLost);
    EXPECT_EQ(racingRecord.record.coins, aloneRecord.record.coins);
    EXPECT_EQ(racingRecord.run.frames.size(), aloneRecord.run.frames.size());
    // Ten frames behind the ghost.
    EXPECT_TRUE(racing->ghost.leadShown);
    EXPECT_EQ(racing->ghost.leadFrames, -10);
}

TEST_F(GhostTest, TheGhostsHeroStandsWhereAPlainReplayOfTheRunPutsIt)
{
    keepReplayAsBest();
    auto racing = newGame(true);
    auto plain = std::make_unique<Play>();
    ASSERT_EQ(startPlay(plain.get(), levelText), LEVEL_LOADED);
    // The player stands still; the ghost runs the level.
    frame(racing.get(), PlayControls{});
    ASSERT_TRUE(racing->ghost.racing);
    runPlayFrame(plain.get(), replay[0]);
    for (size_t f = 1; f < replay.size(); ++f) {
        const Player& ghostHero = racing->ghost.play.player;
        ASSERT_EQ(ghostHero.worldX, plain->player.worldX) << "frame " << f;
        ASSERT_EQ(ghostHero.y, plain->player.y) << "frame " << f;
        ASSERT_EQ(ghostHero.frame, plain->player.frame) << "frame " << f;
        ASSERT_TRUE(ghostShown(&racing->ghost)) << "frame " << f;
        frame(racing.get(), PlayControls{});
        runPlayFrame(plain.get(), replay[f]);
    }
    EXPECT_TRUE(racing->ghost.play.goal.reached);
    // The run is over: the ghost is no longer drawn.
    EXPECT_FALSE(ghostShown(&racing->ghost));
}

TEST_F(GhostTest, ARunFileThatCannotBeUsedMeansNoGhostAndALine)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& path, const std::string& levelText);
        bool told; // a line on standard error
    };
    const Case cases[] = {
        {"no best run", [](const std::string&, const std::string&) {}, false},
        {"garbage", [](const std::string& path, const std::string&) { std::ofstream(path) << "\x01\x02 garbage\nR x\n"; }, true},
        {"another level's run",
         [](const std::string& path, const std::string&) {
             std::ofstream(path) << "# BrinkoRun 1\n# level 0123456789abcdef\nR 30\n";
         },
         true},
        {"too large",
         [](const std::string& path, const std::string&) { std::ofstream(path) << std::string(RUN_FILE_LIMIT + 10, '#'); },
         true},
        {"a folder", [](const std::string& path, const std::string&) { mkdir(path.c_str(), 0755); }, true},
        {"a FIFO", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0644); }, true},
    };
    for (const Case& c : cases) {
        std::system(("rm -rf '" + folder + "'").c_str());
        mkdir((root + "/Brinko").c_str(), 0755);
        mkdir(folder.c_str(), 0755);
        c.make(bestPath, levelText);
        auto racing = newGame(true);
        testing::internal::CaptureStderr();
        frame(racing.get(), PlayControls{true, false, false, false});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(racing->ghost.racing) << c.name;
        EXPECT_EQ(said.find("cannot be raced") != std::string::npos, c.told) << c.name << ": " << said;
        // Play goes on as without the setting.
        EXPECT_EQ(racing->machine.levelPhase, LEVEL_RUNNING) << c.name;
    }
}

TEST_F(GhostTest, WithoutTheSettingABestRunRacesNoOne)
{
    keepReplayAsBest();
    auto game = newGame(false);
    testing::internal::CaptureStderr();
    frame(game.get(), PlayControls{});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(game->ghost.racing);

    // Nor does the last start's ghost once the setting is turned off.
    auto racing = newGame(true);
    frame(racing.get(), PlayControls{});
    ASSERT_TRUE(racing->ghost.racing);
    racing->settings.ghost = false;
    racing->machine.levelPhase = LEVEL_PENDING;
    frame(racing.get(), PlayControls{});
    EXPECT_EQ(racing->machine.levelPhase, LEVEL_RUNNING);
    EXPECT_FALSE(racing->ghost.racing);
}

TEST(GhostLead, TheSidePanelSaysAheadOrBehindInSeconds)
{
    struct Case {
        int64_t frames;
        const char* word;
        const char* seconds;
    };
    const Case cases[] = {{10, "领先", "0.30秒"}, {-100, "落后", "3.00秒"}, {0, "持平", "0.00秒"}, {-1, "落后", "0.03秒"},
                          {3333, "领先", "99.99秒"}, {4001, "领先", "120秒"}};
    for (const Case& c : cases) {
        std::string word, seconds;
        ghostLeadLines(c.frames, &word, &seconds);
        EXPECT_EQ(word, c.word) << c.frames;
        EXPECT_EQ(seconds, c.seconds) << c.frames;
    }
}

} // namespace
