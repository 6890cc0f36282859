// The level search on small made-up levels (what stopped it, and where), its
// options (hesitation, cancelling, progress, the frame limit), and the
// snapshots it runs on: a world saved and put back plays on exactly as one
// that was never interrupted.
#include "levelSearch.h"
#include "replayText.h"
#include "worldState.h"

#include "../shippedLevels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// A level of plain ground (rows 13 and 14) changed by `edit`, with the
// objects given as "kind,x,y,%" entries.
std::string levelText(void (*edit)(std::vector<std::string>*), const std::string& objects = "")
{
    std::vector<std::string> rows(LEVEL_ROWS, std::string(LEVEL_COLUMNS, '0'));
    rows[13] = rows[14] = std::string(LEVEL_COLUMNS, '3');
    if (edit)
        edit(&rows);
    std::string grid;
    for (const std::string& row : rows)
        grid += row;
    int count = 0;
    for (char c : objects)
        count += c == '%';
    return "a" + grid + "Fixture#" + std::to_string(count) + "*" + objects;
}

void clearColumns(std::vector<std::string>* rows, int first, int last)
{
    for (int r = 13; r < LEVEL_ROWS; ++r)
        for (int c = first; c <= last; ++c)
            (*rows)[static_cast<size_t>(r)][static_cast<size_t>(c)] = '0';
}

void wallAt30(std::vector<std::string>* rows)
{
    for (auto& row : *rows)
        row[30] = '3';
}
void pitUnderStart(std::vector<std::string>* rows) { clearColumns(rows, 0, 15); }
void widePit(std::vector<std::string>* rows) { clearColumns(rows, 20, 39); }

struct Case {
    const char* name;
    std::string level;
    int frameLimit;
    SearchCause cause;
    int firstColumn; // the furthest column lies in first .. last
    int lastColumn;
};

class UnfinishedLevel : public ::testing::TestWithParam<Case> {};

TEST_P(UnfinishedLevel, NamesTheFurthestColumnAndWhatStoppedIt)
{
    const Case& c = GetParam();
    SearchOptions options;
    options.frameLimit = c.frameLimit;
    SearchResult result;
    ASSERT_EQ(searchLevel(c.level, options, &result), 0);
    EXPECT_EQ(result.outcome, SEARCH_NOT_FINISHED);
    EXPECT_EQ(result.cause, c.cause) << causeWords(result.cause).word;
    EXPECT_GE(result.furthestColumn, c.firstColumn);
    EXPECT_LE(result.furthestColumn, c.lastColumn);
    // The run to the furthest point, played again, gets there.
    ASSERT_EQ(result.path.size(), result.controls.size());
    int furthest = 0;
    for (const PathPoint& p : result.path)
        furthest = std::max(furthest, p.x);
    if (c.cause != CAUSE_PIT && c.cause != CAUSE_ENEMY) {
        EXPECT_EQ(furthest, result.furthestX);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnfinishedLevel,
    ::testing::Values(
        // The player's right edge stops at the wall's left edge, x 960.
        Case{"wallFromTopToBottom", levelText(wallAt30), 6000, CAUSE_WALL, 29, 29},
        Case{"pitUnderTheStart", levelText(pitUnderStart), 6000, CAUSE_PIT, 2, 15},
        Case{"pitWiderThanAnyJump", levelText(widePit), 6000, CAUSE_PIT, 20, 39},
        Case{"runLongerThanTheLimit", levelText(nullptr), 200, CAUSE_TIME, 30, 34}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSearch, FindsARunThatReplaysToTheGoal)
{
    const std::string level = levelText([](std::vector<std::string>* rows) {
        clearColumns(rows, 40, 43); // a pit that a jump crosses
    }, "0,700,384,%");
    SearchResult result;
    ASSERT_EQ(searchLevel(level, SearchOptions{}, &result), 0);
    ASSERT_EQ(result.outcome, SEARCH_FINISHED);
    EXPECT_EQ(result.cause, CAUSE_NONE);
    ASSERT_EQ(result.path.size(), result.controls.size());
    std::vector<PathPoint> path;
    int lives = 0;
    EXPECT_EQ(playRun(level, result.controls, &path, &lives), 0);
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(path.back().x, result.path.back().x);
    // One frame less does not reach the goal: the run ends where it is reached.
    std::vector<PlayControls> shorter(result.controls.begin(), result.controls.end() - 1);
    EXPECT_EQ(playRun(level, shorter, &path, &lives), 1);

    // The same level and options give the same run.
    SearchResult again;
    ASSERT_EQ(searchLevel(level, SearchOptions{}, &again), 0);
    EXPECT_EQ(formatReplay(again.controls), formatReplay(result.controls));
}

TEST(LevelSearch, HesitatingPlayerStaysAtTheStartThenFinishes)
{
    // A walker comes at the start: standing still would be fatal, jumping
    // in place stomps it.
    const std::string level = levelText(nullptr, "0,352,384,%");
    SearchOptions options;
    options.idleFrames = 150;
    SearchResult result;
    ASSERT_EQ(searchLevel(level, options, &result), 0);
    ASSERT_EQ(result.outcome, SEARCH_FINISHED);
    ASSERT_GT(result.path.size(), 150u);
    for (size_t f = 0; f < 150; ++f) {
        EXPECT_FALSE(result.controls[f].left || result.controls[f].right) << "frame " << f;
        EXPECT_EQ(result.path[f].x, 90) << "frame " << f;
    }
}

TEST(LevelSearch, ReportsProgressAndStopsWhenCancelled)
{
    std::atomic<bool> cancel{false};
    std::vector<SearchProgress> seen;
    SearchOptions options;
    options.cancel = &cancel;
    options.progress = [&](const SearchProgress& p) {
        seen.push_back(p);
        if (seen.size() == 20)
            cancel = true;
    };
    SearchResult result;
    ASSERT_EQ(searchLevel(levelText(widePit), options, &result), 0);
    EXPECT_EQ(result.outcome, SEARCH_CANCELLED);
    ASSERT_EQ(seen.size(), 20u);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i].frame, seen[i - 1].frame);
        EXPECT_GE(seen[i].furthestX, seen[i - 1].furthestX);
    }
    EXPECT_GT(seen.back().furthestX, 90);
    EXPECT_EQ(seen.back().goalX, LEVEL_COLUMNS * 32 - 1 - 140 - 30);
}

// The editor's bar fills its first half from the quick attempt (0) and the
// rest from the whole beam (1): a level the quick attempt cannot finish
// reports 0 first, then 1, and nothing else.
TEST(LevelSearch, ProgressNamesTheQuickAttemptThenTheWholeBeam)
{
    for (bool narrowFirst : {true, false}) {
        SCOPED_TRACE(narrowFirst ? "quick attempt first" : "whole beam only");
        std::vector<int> attempts;
        SearchOptions options;
        options.frameLimit = 120;
        options.narrowFirst = narrowFirst;
        options.progress = [&](const SearchProgress& p) {
            if (attempts.empty() || attempts.back() != p.attempt)
                attempts.push_back(p.attempt);
        };
        SearchResult result;
        ASSERT_EQ(searchLevel(levelText(widePit), options, &result), 0);
        EXPECT_EQ(result.outcome, SEARCH_NOT_FINISHED);
        EXPECT_EQ(attempts, (narrowFirst ? std::vector<int>{0, 1} : std::vector<int>{1}));
    }
}

// The run to the furthest point ends in the step that first got there: a
// player that never left the start (only idle frames were searched) has
// nothing to replay.
TEST(LevelSearch, APlayerThatNeverLeftTheStartHasAnEmptyRun)
{
    SearchOptions options;
    options.idleFrames = 40;
    options.frameLimit = 0;
    SearchResult result;
    ASSERT_EQ(searchLevel(levelText(nullptr), options, &result), 0);
    EXPECT_EQ(result.outcome, SEARCH_NOT_FINISHED);
    EXPECT_EQ(result.furthestX, 90);
    EXPECT_TRUE(result.controls.empty()) << result.controls.size() << " frames";
    EXPECT_TRUE(result.path.empty());
}

TEST(LevelSearch, RefusesTextThatIsNotALevel)
{
    SearchResult result;
    EXPECT_EQ(searchLevel("not a level", SearchOptions{}, &result), LEVEL_UNKNOWN_FORMAT);
}

// A world saved, disturbed by other frames and put back plays on exactly as
// the same world played without a break, along each shipped level's replay.
class Snapshots : public ::testing::TestWithParam<std::string> {};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expectSameWorld(const Play& a, const Play& b, int frame)
{
    ASSERT_EQ(std::memcmp(a.levelMap.cells, b.levelMap.cells, sizeof a.levelMap.cells), 0) << "frame " << frame;
    ASSERT_EQ(a.levelMap.cameraX, b.levelMap.cameraX) << "frame " << frame;
    ASSERT_EQ(std::memcmp(&a.player, &b.player, PLAYER_HEAD), 0) << "frame " << frame;
    ASSERT_EQ(std::memcmp(&a.player.form, &b.player.form, sizeof(Player) - PLAYER_TAIL), 0) << "frame " << frame;
    ASSERT_EQ(a.enemyList.count, b.enemyList.count);
    for (int i = 0; i < a.enemyList.count; ++i) {
        const Enemy& x = a.enemyList.records[i];
        const Enemy& y = b.enemyList.records[i];
        ASSERT_EQ(std::memcmp(&x, &y, ENEMY_HEAD), 0) << "enemy " << i << " frame " << frame;
        ASSERT_EQ(std::memcmp(&x.frame, &y.frame, sizeof(Enemy) - ENEMY_TAIL), 0) << "enemy " << i << " frame " << frame;
    }
    ASSERT_EQ(std::memcmp(&a.itemTable, &b.itemTable, sizeof a.itemTable), 0) << "frame " << frame;
    ASSERT_EQ(std::memcmp(&a.shotTable, &b.shotTable, sizeof a.shotTable), 0) << "frame " << frame;
    ASSERT_EQ(std::memcmp(&a.effectTable, &b.effectTable, sizeof a.effectTable), 0) << "frame " << frame;
    ASSERT_EQ(std::memcmp(&a.bumpTable, &b.bumpTable, sizeof a.bumpTable), 0) << "frame " << frame;
}

// Plays `script` on two worlds of the same start: one straight, one put back
// from its last snapshot before every frame, after frames of another attempt
// were played and thrown away. They must stay the same.
void expectSnapshotsPlayOn(Play* straight, Play* broken, const std::vector<PlayControls>& script)
{
    auto base = std::make_unique<SnapshotBase>();
    takeStartGrid(broken, base.get());
    WorldState saved, parent;
    saveWorld(broken, nullptr, base.get(), &parent);
    const PlayControls jumpRightFiring{false, true, true, true};
    for (size_t f = 0; f < script.size(); ++f) {
        restoreWorld(&parent, base.get(), broken);
        forgetLiveWorld(base.get());
        for (int k = 0; k < 6; ++k) // frames of another attempt, thrown away
            runPlayFrame(broken, jumpRightFiring);
        restoreWorld(&parent, base.get(), broken);
        forgetLiveWorld(base.get());
        runPlayFrame(broken, script[f]);
        runPlayFrame(straight, script[f]);
        saveWorld(broken, &parent, base.get(), &saved);
        std::swap(saved, parent);
        expectSameWorld(*straight, *broken, static_cast<int>(f));
    }
}

TEST_P(Snapshots, PutBackWorldPlaysOnAsIfNeverInterrupted)
{
    const std::string name = GetParam();
    const std::string level = readFile(std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap");
    std::vector<PlayControls> script;
    ASSERT_EQ(parseReplay(readFile(std::string(REPLAY_DIR) + "/" + name + ".txt"), &script), 0);
    auto straight = std::make_unique<Play>();
    auto broken = std::make_unique<Play>();
    ASSERT_EQ(startPlay(straight.get(), level), 0);
    ASSERT_EQ(startPlay(broken.get(), level), 0);
    expectSnapshotsPlayOn(straight.get(), broken.get(), script);
    EXPECT_TRUE(broken->goal.reached);
}

// Shots in flight while nothing else in the tables changes.
TEST(SnapshotTables, ShotsInFlightComeBack)
{
    auto straight = std::make_unique<Play>();
    auto broken = std::make_unique<Play>();
    for (Play* play : {straight.get(), broken.get()}) {
        ASSERT_EQ(startPlay(play, levelText(nullptr)), 0);
        play->player.shotAllowance = 2;
    }
    std::vector<PlayControls> script;
    for (int f = 0; f < 40; ++f)
        script.push_back(PlayControls{false, f > 20, false, f % 10 == 0});
    expectSnapshotsPlayOn(straight.get(), broken.get(), script);
    int shotsFired = 0;
    for (const Shot& shot : straight->shotTable.shots)
        shotsFired += shot.active;
    EXPECT_GT(shotsFired, 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Snapshots, ::testing::ValuesIn(shippedLevelNames()),
                         [](const auto& info) { return info.param; });

// Cells changed at the grid's corners are kept by a snapshot and put back by
// it, over a map that changed elsewhere or over the start grid.
TEST(SnapshotCells, ChangesAtTheGridsEdgesComeBack)
{
    auto play = std::make_unique<Play>();
    ASSERT_EQ(startPlay(play.get(), readFile(std::string(BRINKO_DIST_DIR) + "/maps/peboMap1.peboMap")), 0);
    auto base = std::make_unique<SnapshotBase>();
    takeStartGrid(play.get(), base.get());
    WorldState start, changed;
    saveWorld(play.get(), nullptr, base.get(), &start);
    const int corners[][2] = {{0, 0}, {0, MAP_COLUMNS - 1}, {LEVEL_ROWS - 1, 0}, {LEVEL_ROWS - 1, MAP_COLUMNS - 1}};
    for (const auto& corner : corners)
        play->levelMap.cells[corner[0]][corner[1]] = base->cells[corner[0]][corner[1]] + 1;
    saveWorld(play.get(), nullptr, base.get(), &changed);

    restoreWorld(&start, base.get(), play.get());
    for (const auto& corner : corners)
        EXPECT_EQ(play->levelMap.cells[corner[0]][corner[1]], base->cells[corner[0]][corner[1]]) << corner[0] << "," << corner[1];
    for (int pass = 0; pass < 2; ++pass) { // from the live start cells, then from a forgotten map
        restoreWorld(&changed, base.get(), play.get());
        for (const auto& corner : corners)
            EXPECT_EQ(play->levelMap.cells[corner[0]][corner[1]], base->cells[corner[0]][corner[1]] + 1)
                << corner[0] << "," << corner[1] << " pass " << pass;
        forgetLiveWorld(base.get());
    }
}

} // namespace
