// Moving planks stop while they are out of view, so a plank can be left
// where the player never sees it again. Over every plank of every shipped
// level: the player walks to the launch edge of the pit the plank ferries
// over (on the way its replay takes), waits there, and must still get to
// the ground beyond the pit, on the plank or by any other way over.
#include "reachSearch.h"
#include "replayScript.h"

#include "../shippedLevels.h"
#include "tileTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Columns without ground are a pit; x of its first column and of the first
// ground column after it.
struct Pit {
    int startX;
    int endX;
};

std::vector<Pit> pitsOf(const LevelMap& map)
{
    std::vector<Pit> pits;
    auto open = [&](int c) { return !tileSolid(map.cells[13][c]) && !tileSolid(map.cells[14][c]); };
    for (int c = 0; c < LEVEL_COLUMNS; ++c) {
        if (!open(c))
            continue;
        int end = c;
        while (end < LEVEL_COLUMNS && open(end))
            ++end;
        pits.push_back(Pit{c * map.tileWidth, end * map.tileWidth});
        c = end;
    }
    return pits;
}

// The pit under the plank's middle at its start, or the nearest one.
Pit pitOfPlank(const std::vector<Pit>& pits, const Enemy& plank)
{
    const int middle = plank.homeX + plank.frameWidth[0] / 2;
    Pit best = pits.front();
    int bestDistance = 1 << 30;
    for (const Pit& pit : pits) {
        int distance = middle < pit.startX ? pit.startX - middle : (middle >= pit.endX ? middle - pit.endX + 1 : 0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = pit;
        }
    }
    return best;
}

constexpr PlayControls STAND{false, false, false, false};
constexpr int PLAYER_WIDTH = 30;

struct Case {
    std::string level;
    int plank; // index in the enemy list
    Pit pit;
};

std::vector<Case> plankCases()
{
    std::vector<Case> cases;
    for (const std::string& name : shippedLevelNames()) {
        auto play = std::make_unique<Play>();
        if (startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + name + ".peboMap") != 0) {
            cases.push_back(Case{name, -1, {}}); // fails below with the loader's word
            continue;
        }
        const std::vector<Pit> pits = pitsOf(play->levelMap);
        for (int i = 0; i < play->enemyList.count; ++i)
            if (play->enemyList.records[i].kind == ENEMY_PLATFORM && !pits.empty())
                cases.push_back(Case{name, i, pitOfPlank(pits, play->enemyList.records[i])});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.level << " plank " << c.plank << " over x " << c.pit.startX << ".." << c.pit.endX;
}

class PlankCrossingTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlankCrossingTest, PlayerWhoWaitsAtTheEdgeStillGetsAcross)
{
    const Case& c = GetParam();
    auto play = std::make_unique<Play>();
    ASSERT_EQ(startReplayLevel(play.get(), std::string(BRINKO_DIST_DIR) + "/maps/" + c.level + ".peboMap"), 0);
    std::vector<PlayControls> replay;
    ASSERT_EQ(readReplay(std::string(REPLAY_DIR) + "/" + c.level + ".txt", &replay), 0);

    // Along the replay, the last moment on the ground shortly before the edge.
    const int edgeX = c.pit.startX - PLAYER_WIDTH;
    std::unique_ptr<Play> approach;
    for (const PlayControls& controls : replay) {
        if (play->player.worldX > edgeX)
            break;
        if (!play->player.airborne && play->player.worldX >= edgeX - 320)
            approach = std::make_unique<Play>(*play);
        runPlayFrame(play.get(), controls);
    }
    ASSERT_TRUE(approach) << "the replay never stands on the ground before the pit at x " << c.pit.startX;

    // From there to the edge, past any enemy on the way, and stop.
    std::vector<PlayControls> toEdge;
    ASSERT_GE(searchReach(
                  *approach,
                  [&](const Play& p) {
                      return !p.player.airborne && p.player.worldX >= edgeX - 8 && p.player.worldX <= edgeX;
                  },
                  ReachSearchLimits{}, &toEdge),
              0)
        << "no way to the edge at x " << edgeX << " from x " << approach->player.worldX;
    const Player start = approach->player;
    for (const PlayControls& controls : toEdge)
        runPlayFrame(approach.get(), controls);
    runPlayFrame(approach.get(), STAND);
    ASSERT_FALSE(playerHurtSince(start, approach->player));
    ASSERT_FALSE(approach->player.airborne);

    for (int wait : {0, 100, 300}) {
        auto waited = std::make_unique<Play>(*approach);
        for (int f = 0; f < wait; ++f)
            runPlayFrame(waited.get(), STAND);
        ASSERT_FALSE(playerHurtSince(start, waited->player)) << "hurt while waiting " << wait << " frames";
        const Enemy& plank = waited->enemyList.records[c.plank];
        const int frames = searchReach(
            *waited,
            [&](const Play& p) {
                return p.player.alive && !p.player.airborne && p.player.worldX >= c.pit.endX;
            },
            ReachSearchLimits{});
        EXPECT_GE(frames, 0) << "after waiting " << wait << " frames at x " << waited->player.worldX
                             << " (camera " << waited->levelMap.cameraX << "), no way over the pit at x "
                             << c.pit.startX << ".." << c.pit.endX << "; the plank from x " << plank.homeX
                             << " stands at x " << plank.x
                             << (enemyVisible(&plank, waited->levelMap.cameraX) ? "" : ", out of view");
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlankCrossingTest, ::testing::ValuesIn(plankCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.level + "_plank" + std::to_string(info.param.plank);
                         });

} // namespace
