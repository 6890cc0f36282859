// How unforgiving a level is along its replay: at every frame of the run,
// each other held control (run, jump, stand, jump in place, back, jump back)
// is held for SLIP_FRAMES frames in place of the replay's, then let go until
// the player stands again; a frame where one of them costs a life or the big
// form, or drops the player below the ground's surface into a pit, is a slip
// frame. Their number is the level's
// difficulty. Also printed: the run's length, the pit columns and enemies.
//
//   levelMeasure LEVEL.peboMap REPLAY.txt
//
// Deterministic: the same level and replay give the same numbers.
#include "reachSearch.h"
#include "replayScript.h"

#include "tileTable.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int SLIP_FRAMES = 8;
constexpr int SETTLE_FRAMES = 40;
constexpr int GROUND_SURFACE_Y = 13 * 32;

const PlayControls alternatives[] = {
    {false, true, false, false}, {false, true, true, false}, {false, false, false, false},
    {false, false, true, false}, {true, false, false, false}, {true, false, true, false},
};

bool sameMove(const PlayControls& a, const PlayControls& b)
{
    return a.left == b.left && a.right == b.right && a.jump == b.jump;
}

// Holding `controls` from `from` for SLIP_FRAMES frames, then letting go
// until the player is on its feet again, costs the player.
bool slips(const Play& from, const PlayControls& controls, Play* scratch)
{
    *scratch = from;
    const PlayControls letGo{false, false, false, false};
    for (int f = 0; f < SLIP_FRAMES + SETTLE_FRAMES; ++f) {
        if (f >= SLIP_FRAMES && !scratch->player.airborne)
            return false;
        runPlayFrame(scratch, f < SLIP_FRAMES ? controls : letGo);
        const Player& p = scratch->player;
        if (playerHurtSince(from.player, p) || p.y > GROUND_SURFACE_Y)
            return true;
        if (scratch->goal.reached)
            return false;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelMeasure LEVEL.peboMap REPLAY.txt\n");
        return 2;
    }
    auto play = std::make_unique<Play>();
    auto scratch = std::make_unique<Play>();
    std::vector<PlayControls> replay;
    if (startReplayLevel(play.get(), argv[1]) != 0 || readReplay(argv[2], &replay) != 0) {
        std::fprintf(stderr, "levelMeasure: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    int pitColumns = 0;
    for (int c = 0; c < LEVEL_COLUMNS; ++c)
        pitColumns += !tileSolid(play->levelMap.cells[13][c]) && !tileSolid(play->levelMap.cells[14][c]);
    const int enemies = play->enemyList.count;

    int slipFrames = 0;
    for (const PlayControls& controls : replay) {
        for (const PlayControls& other : alternatives) {
            if (!sameMove(other, controls) && slips(*play, other, scratch.get())) {
                ++slipFrames;
                break;
            }
        }
        runPlayFrame(play.get(), controls);
    }
    std::printf("slip frames %d, run %zu frames, pit columns %d, objects %d%s\n", slipFrames, replay.size(),
                pitColumns, enemies, play->goal.reached ? "" : " (the replay misses the goal)");
    return play->goal.reached ? 0 : 1;
}
