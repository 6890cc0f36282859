// Searches for a control script that plays a level from its start to the
// goal without losing a life, using the game's own actor code, and writes it
// in the replay format. A beam search over short held controls: every
// surviving world is copied, tried with each control for a few frames, and
// the furthest distinct results (a few per stretch of level, so that slower
// ones that wait for a platform or an enemy survive too) go on.
//
//   findReplay LEVEL.peboMap OUT.txt [beam width] [frames per step]
//
// Deterministic: the same level gives the same script.
#include "replayScript.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <vector>

namespace {

// Everything a play frame changes, without the enemy records a level does
// not use: a beam holds hundreds of these.
struct World {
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

// The one record of play that the search runs frames in.
Play play;

void save(World* w)
{
    std::memcpy(w->cells, play.levelMap.cells, sizeof w->cells);
    w->cameraX = play.levelMap.cameraX;
    w->player = play.player;
    w->goal = play.goal;
    w->enemies.assign(play.enemyList.records, play.enemyList.records + play.enemyList.count);
    w->items = play.itemTable;
    w->shots = play.shotTable;
    w->effects = play.effectTable;
    w->bumps = play.bumpTable;
}

void restore(const World& w)
{
    std::memcpy(play.levelMap.cells, w.cells, sizeof w.cells);
    play.levelMap.cameraX = w.cameraX;
    play.player = w.player;
    play.goal = w.goal;
    play.enemyList.count = static_cast<int>(w.enemies.size());
    std::copy(w.enemies.begin(), w.enemies.end(), play.enemyList.records);
    play.itemTable = w.items;
    play.shotTable = w.shots;
    play.effectTable = w.effects;
    play.bumpTable = w.bumps;
}

// R, RJ, -, J, L, LJ, RF, RJF.
const PlayControls moves[] = {
    {false, true, false, false}, {false, true, true, false}, {false, false, false, false},
    {false, false, true, false}, {true, false, false, false}, {true, false, true, false},
    {false, true, false, true},  {false, true, true, true},
};
constexpr int MOVE_COUNT = sizeof moves / sizeof moves[0];

struct Node {
    std::shared_ptr<const Node> parent;
    int move;
};

std::vector<PlayControls> scriptOf(const Node* node, int framesPerStep)
{
    std::vector<int> picked;
    for (; node; node = node->parent.get())
        picked.push_back(node->move);
    std::vector<PlayControls> frames;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it)
        frames.insert(frames.end(), framesPerStep, moves[*it]);
    return frames;
}

// What tells two worlds of the same frame apart for the search.
std::vector<int> keyOf()
{
    const Player& player = play.player;
    const EnemyList& enemyList = play.enemyList;
    std::vector<int> key{player.worldX, player.y, player.vy, player.airborne, player.form,
                         player.shotAllowance, player.invincibleTimer, play.levelMap.cameraX};
    for (int i = 0; i < enemyList.count; ++i)
        key.push_back(enemyList.records[i].alive * 2 + enemyList.records[i].active);
    return key;
}

struct Child {
    int parent;
    int move;
    int worldX;
    std::vector<int> key;
};

// Plays up to n frames of one move; false when the player got hurt or died.
// Stops early at the goal and says so in *reachedAt (frames played).
bool playMove(int move, int n, int* reachedAt)
{
    const Player& player = play.player;
    const int lives = player.lives;
    const int form = player.form;
    for (int f = 0; f < n; ++f) {
        runPlayFrame(&play, moves[move]);
        if (!player.alive || player.lives != lives || player.form != form)
            return false;
        if (play.goal.reached) {
            *reachedAt = f + 1;
            return true;
        }
    }
    return true;
}

void describeBlock(int worldX)
{
    std::printf("furthest worldX %d (column %d); columns %d..%d, rows 8..14:\n", worldX, worldX / 32,
                worldX / 32 - 2, worldX / 32 + 8);
    for (int r = 8; r < LEVEL_ROWS; ++r) {
        std::printf("  ");
        for (int c = worldX / 32 - 2; c <= worldX / 32 + 8 && c < LEVEL_COLUMNS; ++c)
            std::printf("%4d", c >= 0 ? play.levelMap.cells[r][c] : 0);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: findReplay LEVEL.peboMap OUT.txt [beam width] [frames per step]\n");
        return 2;
    }
    const int width = argc > 3 ? std::atoi(argv[3]) : 300;
    const int framesPerStep = argc > 4 ? std::atoi(argv[4]) : 4;
    const int perStretch = std::max(1, width / 30); // per 64-pixel stretch of level
    constexpr int FRAME_LIMIT = 6000;
    if (startReplayLevel(&play, argv[1]) != 0) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }

    std::vector<World> beam(1);
    save(&beam[0]);
    std::vector<std::shared_ptr<const Node>> paths{nullptr};
    int furthest = play.player.worldX;

    for (int frame = 0; frame < FRAME_LIMIT; frame += framesPerStep) {
        std::vector<Child> children;
        for (int b = 0; b < static_cast<int>(beam.size()); ++b) {
            for (int m = 0; m < MOVE_COUNT; ++m) {
                restore(beam[b]);
                if (moves[m].fire && play.player.shotAllowance == 0)
                    continue;
                int reachedAt = 0;
                if (!playMove(m, framesPerStep, &reachedAt))
                    continue;
                if (reachedAt) {
                    std::vector<PlayControls> script = scriptOf(paths[b].get(), framesPerStep);
                    script.insert(script.end(), reachedAt, moves[m]);
                    std::ofstream(argv[2], std::ios::binary) << formatReplay(script);
                    std::printf("goal reached in frame %zu, lives %d, form %d\n", script.size(), play.player.lives,
                                play.player.form);
                    return 0;
                }
                children.push_back(Child{b, m, play.player.worldX, keyOf()});
            }
        }
        if (children.empty()) {
            restore(beam[0]);
            std::printf("no way on after frame %d\n", frame);
            describeBlock(furthest);
            return 1;
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const Child& a, const Child& b) { return a.worldX > b.worldX; });
        std::vector<World> next;
        std::vector<std::shared_ptr<const Node>> nextPaths;
        std::set<std::vector<int>> seen;
        std::map<int, int> inStretch;
        next.reserve(width);
        for (const Child& c : children) {
            if (static_cast<int>(next.size()) == width)
                break;
            if (seen.count(c.key) || inStretch[c.worldX / 64] >= perStretch)
                continue;
            seen.insert(c.key);
            inStretch[c.worldX / 64] += 1;
            restore(beam[c.parent]);
            int reachedAt = 0;
            playMove(c.move, framesPerStep, &reachedAt);
            next.emplace_back();
            save(&next.back());
            nextPaths.push_back(std::make_shared<const Node>(Node{paths[c.parent], c.move}));
        }
        furthest = std::max(furthest, children.front().worldX);
        beam.swap(next);
        paths.swap(nextPaths);
    }
    restore(beam[0]);
    std::printf("no goal within %d frames\n", FRAME_LIMIT);
    describeBlock(furthest);
    return 1;
}
