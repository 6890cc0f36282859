/*
 * Looks for controls that bring the player to an accepted state by running real play frames from
 * many saved worlds side by side. Each step restores every world kept so far, holds each move on
 * it for a few frames and drops the results in which the player was hurt. The rest are sorted by
 * how far right they are, thinned of duplicates and crowding, and become the worlds of the next
 * step. A single working Play is reused throughout, so a world must be restored into it before it
 * is run or examined.
 */
#include "reachSearch.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// What a play frame changes; the enemy list is copied only as far as the
// level fills it, so a beam of these stays small.
struct Snapshot {
    int32_t cells[LEVEL_ROWS][MAP_COLUMNS];
    int cameraX;
    Player player;
    Goal goal;
    std::vector<Enemy> enemies;
    ItemTable items;
    ShotTable shots;
    EffectTable effects;
    BumpTable bumps;
};

void save(const Play& play, Snapshot* s)
{
    std::memcpy(s->cells, play.levelMap.cells, sizeof s->cells);
    s->cameraX = play.levelMap.cameraX;
    s->player = play.player;
    s->goal = play.goal;
    s->enemies.assign(play.enemyList.records, play.enemyList.records + play.enemyList.count);
    s->items = play.itemTable;
    s->shots = play.shotTable;
    s->effects = play.effectTable;
    s->bumps = play.bumpTable;
}

// The target must be a copy of the same start, since whatever a snapshot leaves out, such as the
// level's right edge, stays as it is there.
void restore(const Snapshot& s, Play* play)
{
    std::memcpy(play->levelMap.cells, s.cells, sizeof s.cells);
    play->levelMap.cameraX = s.cameraX;
    play->player = s.player;
    play->goal = s.goal;
    play->enemyList.count = static_cast<int>(s.enemies.size());
    std::copy(s.enemies.begin(), s.enemies.end(), play->enemyList.records);
    play->itemTable = s.items;
    play->shotTable = s.shots;
    play->effectTable = s.effects;
    play->bumpTable = s.bumps;
}

// Run, jump, stand, jump in place, back, jump back.
const PlayControls moves[] = {
    {false, true, false, false}, {false, true, true, false}, {false, false, false, false},
    {false, false, true, false}, {true, false, false, false}, {true, false, true, false},
};
constexpr int MOVE_COUNT = sizeof moves / sizeof moves[0];

// A chain of moves from newest to oldest. Worlds grown from the same parent share its chain, which
// is freed with its last holder.
struct Path {
    std::shared_ptr<const Path> parent;
    int move;
};

// Two worlds of the same frame with the same key behave the same.
std::vector<int> keyOf(const Play& play)
{
    const Player& p = play.player;
    std::vector<int> key{p.worldX, p.y, p.vy, p.airborne, p.form, p.invincibleTimer, play.levelMap.cameraX};
    for (int i = 0; i < play.enemyList.count; ++i) {
        const Enemy& e = play.enemyList.records[i];
        key.insert(key.end(), {e.x, e.y, e.alive * 2 + e.active});
    }
    return key;
}

} // namespace

int searchReach(const Play& start, const std::function<bool(const Play&)>& reached, const ReachSearchLimits& limits,
                std::vector<PlayControls>* script)
{
    auto play = std::make_unique<Play>(start);
    if (reached(*play)) {
        if (script)
            script->clear();
        return 0;
    }
    std::vector<Snapshot> beam(1);
    save(*play, &beam[0]);
    std::vector<std::shared_ptr<const Path>> paths{nullptr};
    const int step = limits.framesPerStep;
    // The default width of 40 allows 4 worlds per stretch; widths below 30 still allow 2.
    const int perStretch = std::max(2, limits.width / 10); // per 32-pixel stretch of level

    for (int frame = 0; frame < limits.frameLimit; frame += step) {
        struct Child {
            int parent, move, worldX;
        };
        // children[i] and grown[i] describe the same world, so the two must be filled together.
        std::vector<Child> children;
        std::vector<Snapshot> grown;
        for (int b = 0; b < static_cast<int>(beam.size()); ++b) {
            for (int m = 0; m < MOVE_COUNT; ++m) {
                restore(beam[b], play.get());
                bool hurt = false;
                for (int f = 0; f < step && !hurt; ++f) {
                    const Player before = play->player;
                    runPlayFrame(play.get(), moves[m]);
                    hurt = playerHurtSince(before, play->player);
                    if (!hurt && reached(*play)) {
                        if (script) {
                            std::vector<int> picked{m};
                            // The chain runs newest first, so it is written out in reverse, each
                            // move for a full step and the last for f + 1 frames. With steps of 4,
                            // a match at frame 8 and f 1 gives 4 + 4 + 2 = 10 controls, the number
                            // returned.
                            for (const Path* p = paths[b].get(); p; p = p->parent.get())
                                picked.push_back(p->move);
                            script->clear();
                            for (auto it = picked.rbegin(); it + 1 != picked.rend(); ++it)
                                script->insert(script->end(), step, moves[*it]);
                            script->insert(script->end(), f + 1, moves[m]);
                        }
                        return frame + f + 1;
                    }
                }
                if (hurt)
                    continue;
                children.push_back(Child{b, m, play->player.worldX});
                grown.emplace_back();
                save(*play, &grown.back());
            }
        }
        if (children.empty())
            return -1;
        std::vector<int> order(children.size());
        for (int i = 0; i < static_cast<int>(order.size()); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return children[a].worldX > children[b].worldX; });
        std::vector<Snapshot> next;
        std::vector<std::shared_ptr<const Path>> nextPaths;
        std::set<std::vector<int>> seen;
        std::map<int, int> inStretch;
        for (int i : order) {
            if (static_cast<int>(next.size()) == limits.width)
                break;
            const Child& c = children[i];
            restore(grown[i], play.get());
            std::vector<int> key = keyOf(*play);
            // The cap per stretch leaves room for worlds further back, in case those in front all
            // run into a dead end.
            if (seen.count(key) || inStretch[c.worldX / 32] >= perStretch)
                continue;
            seen.insert(key);
            inStretch[c.worldX / 32] += 1;
            next.push_back(std::move(grown[i]));
            nextPaths.push_back(std::make_shared<const Path>(Path{paths[c.parent], c.move}));
        }
        // Both are swapped together, as paths[b] must stay the history of beam[b].
        beam.swap(next);
        paths.swap(nextPaths);
    }
    return -1;
}
