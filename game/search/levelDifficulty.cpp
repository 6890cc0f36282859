/*
 * Replays a run frame by frame and, before each frame, tries other controls on a copy of the game
 * to see whether a short mistake there would hurt the player. measureLevel advances the real game,
 * slips plays the trial on the scratch copy, and playerHurtSince compares the player before and
 * after.
 */
#include "levelDifficulty.h"

#include "tileTable.h"

#include <memory>

namespace {

constexpr int SETTLE_FRAMES = 40;
constexpr int GROUND_SURFACE_Y = 13 * 32;

const PlayControls alternatives[] = {
    {false, true, false, false}, {false, true, true, false}, {false, false, false, false},
    {false, false, true, false}, {true, false, false, false}, {true, false, true, false},
};

// Fire is left out, so a control differing only in fire is no alternative.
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
        // Tested before the frame is played: a player on the ground after the 8 held frames ends
        // the trial at once. One still airborne after all 48 frames counts as unhurt.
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

// The form is compared by order, so growing is not a hurt.
bool playerHurtSince(const Player& before, const Player& after)
{
    return !after.alive || after.lives < before.lives || after.form < before.form;
}

LevelDifficulty measureLevel(Play* play, const std::vector<PlayControls>& run, std::vector<int>* slipXs)
{
    LevelDifficulty d{0, static_cast<int>(run.size()), 0, play->enemyList.count, false};
    for (int c = 0; c < LEVEL_COLUMNS; ++c)
        d.pitColumns += !tileSolid(play->levelMap.cells[13][c]) && !tileSolid(play->levelMap.cells[14][c]);
    auto scratch = std::make_unique<Play>();
    for (const PlayControls& controls : run) {
        for (const PlayControls& other : alternatives) {
            // The trial starts from the state before the run's own frame. The first costly control
            // settles it, so a frame counts once however many would hurt.
            if (!sameMove(other, controls) && slips(*play, other, scratch.get())) {
                ++d.slipFrames;
                if (slipXs)
                    slipXs->push_back(play->player.worldX);
                break;
            }
        }
        runPlayFrame(play, controls);
    }
    d.reachedGoal = play->goal.reached;
    return d;
}
