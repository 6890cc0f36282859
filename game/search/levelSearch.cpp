#include "levelSearch.h"

#include "worldState.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>

namespace {

// R, RJ, -, J, L, LJ, RF, RJF: the controls a step can hold.
const PlayControls moves[] = {
    {false, true, false, false}, {false, true, true, false}, {false, false, false, false},
    {false, false, true, false}, {true, false, false, false}, {true, false, true, false},
    {false, true, false, true},  {false, true, true, true},
};
constexpr int MOVE_COUNT = sizeof moves / sizeof moves[0];
constexpr PlayControls STAND_STILL{false, false, false, false};

// How far behind the furthest point a hurt still counts as what stopped it.
constexpr int CAUSE_REACH = 64;

// A world of one step: which world of the step before it came from, and the move.
struct Link {
    int parent;
    int move;
};

struct Child {
    int parent;
    int move;
    int worldX;
    uint64_t key;
};

// The player hurt, dead or shrunk since `before`.
bool hurtSince(const Player& before, const Player& now)
{
    return !now.alive || now.lives != before.lives || now.form != before.form;
}

SearchCause hurtCause(const Player& player)
{
    return player.y > 479 ? CAUSE_PIT : CAUSE_ENEMY;
}

uint64_t mix(uint64_t hash, uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xff51afd7ed558ccdULL;
}

// What tells two worlds of the same frame apart for the search: the player,
// the camera and which enemies are still in the game.
uint64_t keyOf(const Play& play)
{
    const Player& p = play.player;
    uint64_t key = 0;
    for (int value : {p.worldX, p.y, p.vy, static_cast<int>(p.airborne), static_cast<int>(p.form), p.shotAllowance,
                      p.invincibleTimer, play.levelMap.cameraX})
        key = mix(key, static_cast<uint32_t>(value));
    for (int i = 0; i < play.enemyList.count; ++i)
        key = mix(key, static_cast<uint64_t>(play.enemyList.records[i].alive * 2 + play.enemyList.records[i].active));
    return key;
}

int middleColumn(int x)
{
    return (x + 15) / 32;
}

struct Search {
    const std::string& levelText;
    const SearchOptions& options;
    std::unique_ptr<Play> play = std::make_unique<Play>();
    SnapshotBase base;
    std::vector<std::vector<Link>> links; // links[s][i]: world i after step s + 1
    int bestDeathX = -1;
    SearchCause bestDeathCause = CAUSE_NONE;

    // Plays up to n frames of one move; false when the player got hurt.
    // Stops early at the goal and says so in *reachedAt (frames played).
    bool playMove(int move, int n, int* reachedAt)
    {
        const Player before = play->player;
        forgetLiveWorld(&base);
        for (int f = 0; f < n; ++f) {
            runPlayFrame(play.get(), moves[move]);
            if (hurtSince(before, play->player)) {
                if (play->player.worldX > bestDeathX) {
                    bestDeathX = play->player.worldX;
                    bestDeathCause = hurtCause(play->player);
                }
                return false;
            }
            if (play->goal.reached) {
                *reachedAt = f + 1;
                return true;
            }
        }
        return true;
    }

    // The controls of the idle frames, then of world `index` after `steps` steps.
    std::vector<PlayControls> controlsTo(int steps, int index) const
    {
        std::vector<int> picked;
        for (int s = steps - 1; s >= 0; --s) {
            const Link& link = links[static_cast<size_t>(s)][static_cast<size_t>(index)];
            picked.push_back(link.move);
            index = link.parent;
        }
        std::vector<PlayControls> frames(static_cast<size_t>(options.idleFrames), STAND_STILL);
        for (auto it = picked.rbegin(); it != picked.rend(); ++it)
            frames.insert(frames.end(), static_cast<size_t>(options.framesPerStep), moves[*it]);
        return frames;
    }
};

} // namespace

const char* causeWord(SearchCause cause)
{
    switch (cause) {
    case CAUSE_PIT:
        return "pit";
    case CAUSE_ENEMY:
        return "enemy";
    case CAUSE_WALL:
        return "wall";
    case CAUSE_TIME:
        return "time";
    case CAUSE_NONE:
        break;
    }
    return "";
}

int playRun(const std::string& levelText, const std::vector<PlayControls>& controls, std::vector<PathPoint>* path,
            int* lives)
{
    auto play = std::make_unique<Play>();
    const int loaded = startPlay(play.get(), levelText);
    if (loaded != LEVEL_LOADED)
        return loaded;
    const Player start = play->player;
    path->clear();
    path->reserve(controls.size());
    bool hurt = false;
    bool early = false;
    for (size_t f = 0; f < controls.size(); ++f) {
        early = early || play->goal.reached;
        runPlayFrame(play.get(), controls[f]);
        hurt = hurt || hurtSince(start, play->player);
        path->push_back(PathPoint{play->player.worldX, play->player.y});
    }
    *lives = play->player.lives;
    return !hurt && !early && play->goal.reached ? 0 : 1;
}

int searchLevel(const std::string& levelText, const SearchOptions& options, SearchResult* result)
{
    *result = SearchResult{};
    Search search{levelText, options, std::make_unique<Play>(), {}, {}, -1, CAUSE_NONE};
    Play& play = *search.play;
    const int loaded = startPlay(&play, levelText);
    if (loaded != LEVEL_LOADED)
        return loaded;
    takeStartGrid(&play, &search.base);
    const Player start = play.player;
    const int goalX = play.goal.x - start.frameWidth[start.frame];

    // Reports the furthest point: the run that got there and what stopped it.
    auto notFinished = [&](std::vector<PlayControls> controls, int furthestX, SearchCause cause) {
        result->outcome = SEARCH_NOT_FINISHED;
        result->furthestX = furthestX;
        result->furthestColumn = middleColumn(furthestX);
        result->cause = cause;
        playRun(levelText, controls, &result->path, &result->lives);
        result->controls = std::move(controls);
        return 0;
    };

    for (int f = 0; f < options.idleFrames; ++f) {
        runPlayFrame(&play, STAND_STILL);
        if (hurtSince(start, play.player))
            return notFinished(std::vector<PlayControls>(static_cast<size_t>(f + 1), STAND_STILL),
                               std::max(start.worldX, play.player.worldX), hurtCause(play.player));
    }

    const int width = std::max(1, options.beamWidth);
    const int perStretch = std::max(1, width / 30); // per 64-pixel stretch of level
    const int framesPerStep = std::max(1, options.framesPerStep);
    std::vector<WorldState> beam(1), next, pool;
    saveWorld(&play, nullptr, &search.base, &beam[0]);
    std::vector<Child> children;
    std::vector<int> order;
    std::unordered_set<uint64_t> seen;
    std::vector<int> inStretch;

    int furthestX = play.player.worldX;
    int furthestSteps = 0; // the furthest world is world 0 after this many steps
    int lastAdvance = 0;
    int steps = 0;
    bool timeUp = true;
    for (int frame = 0; frame < options.frameLimit; frame += framesPerStep) {
        if (options.cancel && options.cancel->load()) {
            result->outcome = SEARCH_CANCELLED;
            return 0;
        }
        children.clear();
        pool.resize(beam.size() * MOVE_COUNT);
        for (int b = 0; b < static_cast<int>(beam.size()); ++b) {
            for (int m = 0; m < MOVE_COUNT; ++m) {
                restoreWorld(&beam[static_cast<size_t>(b)], &search.base, &play);
                if (moves[m].fire && play.player.shotAllowance == 0)
                    continue;
                int reachedAt = 0;
                if (!search.playMove(m, framesPerStep, &reachedAt))
                    continue;
                if (reachedAt) {
                    std::vector<PlayControls> run = search.controlsTo(steps, b);
                    run.insert(run.end(), static_cast<size_t>(reachedAt), moves[m]);
                    if (playRun(levelText, run, &result->path, &result->lives) == 0) {
                        result->outcome = SEARCH_FINISHED;
                        result->controls = std::move(run);
                        return 0;
                    }
                    continue; // not a proof; never expected, the frames are the same
                }
                const size_t slot = children.size();
                saveWorld(&play, &beam[static_cast<size_t>(b)], &search.base, &pool[slot]);
                children.push_back(Child{b, m, play.player.worldX, keyOf(play)});
            }
        }
        if (children.empty()) {
            timeUp = false;
            break;
        }

        order.resize(children.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return children[static_cast<size_t>(a)].worldX > children[static_cast<size_t>(b)].worldX; });
        next.clear();
        std::vector<Link> stepLinks;
        seen.clear();
        inStretch.assign(static_cast<size_t>(LEVEL_COLUMNS * 32 / 64 + 2), 0);
        for (int i : order) {
            if (static_cast<int>(next.size()) == width)
                break;
            const Child& c = children[static_cast<size_t>(i)];
            int& stretch = inStretch[static_cast<size_t>(std::clamp(c.worldX / 64, 0, static_cast<int>(inStretch.size()) - 1))];
            if (stretch >= perStretch || !seen.insert(c.key).second)
                continue;
            stretch += 1;
            next.emplace_back();
            std::swap(next.back(), pool[static_cast<size_t>(i)]);
            stepLinks.push_back(Link{c.parent, c.move});
        }
        search.links.push_back(std::move(stepLinks));
        beam.swap(next);
        ++steps;
        const int best = children[static_cast<size_t>(order[0])].worldX;
        if (best > furthestX) {
            furthestX = best;
            furthestSteps = steps;
            lastAdvance = frame + framesPerStep;
        }
        if (options.progress)
            options.progress(SearchProgress{options.idleFrames + frame + framesPerStep, furthestX, goalX});
        if (frame + framesPerStep - lastAdvance >= options.stallFrames) {
            timeUp = false;
            break;
        }
    }

    SearchCause cause = CAUSE_WALL;
    if (timeUp)
        cause = CAUSE_TIME;
    else if (search.bestDeathX >= furthestX - CAUSE_REACH)
        cause = search.bestDeathCause;
    return notFinished(search.controlsTo(furthestSteps, 0), furthestX, cause);
}
