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
constexpr int MOVE_STAND = 2;
constexpr int MOVE_JUMP_IN_PLACE = 3;

// How far behind the furthest point a hurt still counts as what stopped it.
constexpr int CAUSE_REACH = 64;

// How far behind the furthest world of a step the first, narrow attempt
// keeps worlds: ten columns.
constexpr int NARROW_REACH = 320;

// A world of one step: which world of the step before it came from, and the move.
struct Link {
    int parent;
    int move;
    int frames; // how long it was held
};

struct Child {
    int parent;
    int move;
    int frames;
    int worldX;
    uint64_t key;
};

// The player hurt, dead or shrunk since it had these lives and this form.
bool hurtSince(int lives, PlayerForm form, const Player& now)
{
    return !now.alive || now.lives != lives || now.form != form;
}

SearchCause hurtCause(const Player& player)
{
    return fellIntoPit(player) ? CAUSE_PIT : CAUSE_ENEMY;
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
    // *grounded tells whether the player stood on the ground at the start
    // of a frame, the only time that holding jump changes anything.
    bool playMove(int move, int n, int* reachedAt, bool* grounded)
    {
        const int lives = play->player.lives;
        const PlayerForm form = play->player.form;
        forgetLiveWorld(&base);
        *grounded = false;
        for (int f = 0; f < n; ++f) {
            *grounded = *grounded || (play->player.alive && !play->player.airborne);
            runPlayFrame(play.get(), moves[move]);
            if (hurtSince(lives, form, play->player)) {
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

    // The controls that led to world `index` after `steps` steps.
    std::vector<PlayControls> controlsTo(int steps, int index) const
    {
        std::vector<Link> picked;
        for (int s = steps - 1; s >= 0; --s) {
            const Link& link = links[static_cast<size_t>(s)][static_cast<size_t>(index)];
            picked.push_back(link);
            index = link.parent;
        }
        std::vector<PlayControls> frames;
        for (auto it = picked.rbegin(); it != picked.rend(); ++it)
            frames.insert(frames.end(), static_cast<size_t>(it->frames), moves[it->move]);
        return frames;
    }
};

} // namespace

const CauseWords& causeWords(SearchCause cause)
{
    static const CauseWords WORDS[CAUSE_COUNT] = {
        {"", "", "", ""},
        {"pit", "坑", "掉进了坑里", "fell into a pit"},
        {"enemy", "敌人", "被敌人碰到", "hit by an enemy"},
        {"wall", "墙", "被挡住，过不去", "blocked, no way past"},
        {"time", "时间", "三分钟内没有到达终点", "did not reach the goal within three minutes"},
    };
    return WORDS[cause >= 0 && cause < CAUSE_COUNT ? cause : CAUSE_NONE];
}

int playRun(const std::string& levelText, const std::vector<PlayControls>& controls, std::vector<PathPoint>* path,
            int* lives)
{
    auto play = std::make_unique<Play>();
    const int loaded = startPlay(play.get(), levelText);
    if (loaded != LEVEL_LOADED)
        return loaded;
    const int startLives = play->player.lives;
    const PlayerForm startForm = play->player.form;
    path->clear();
    path->reserve(controls.size());
    bool hurt = false;
    bool early = false;
    for (size_t f = 0; f < controls.size(); ++f) {
        early = early || play->goal.reached;
        runPlayFrame(play.get(), controls[f]);
        hurt = hurt || hurtSince(startLives, startForm, play->player);
        path->push_back(PathPoint{play->player.worldX, play->player.y});
    }
    *lives = play->player.lives;
    return !hurt && !early && play->goal.reached ? 0 : 1;
}

// The worlds of one beam search and the scratch space its steps reuse.
struct Beam {
    std::vector<WorldState> worlds, next, pool;
    std::vector<Child> children;
    std::vector<int> order;
    std::unordered_set<uint64_t> seen;
    std::vector<int> inStretch;
};

// Plays every move from every world of the beam for `length` frames (while
// the player hesitates only standing and jumping in place); the worlds
// that lived become beam->children, their states in beam->pool. True when
// a move reached the goal on a run that replays cleanly (in *result).
static bool growChildren(Search* search, Beam* beam, int steps, int length, bool hesitating, SearchResult* result)
{
    Play& play = *search->play;
    beam->children.clear();
    beam->pool.resize(beam->worlds.size() * MOVE_COUNT);
    for (int b = 0; b < static_cast<int>(beam->worlds.size()); ++b) {
        const WorldState* parent = &beam->worlds[static_cast<size_t>(b)];
        bool grounded = true;
        for (int m = 0; m < MOVE_COUNT; ++m) {
            // Odd moves are the even ones with jump held: the same frames
            // when the player never stood on the ground during them.
            if ((m % 2 == 1 && !grounded) || (hesitating && m != MOVE_STAND && m != MOVE_JUMP_IN_PLACE))
                continue;
            grounded = true;
            restoreWorld(parent, &search->base, &play);
            if (moves[m].fire && play.player.shotAllowance == 0) {
                grounded = false; // its jump twin has no shot either
                continue;
            }
            int reachedAt = 0;
            if (!search->playMove(m, length, &reachedAt, &grounded))
                continue;
            if (reachedAt) {
                std::vector<PlayControls> run = search->controlsTo(steps, b);
                run.insert(run.end(), static_cast<size_t>(reachedAt), moves[m]);
                if (playRun(search->levelText, run, &result->path, &result->lives) == 0) {
                    result->outcome = SEARCH_FINISHED;
                    result->controls = std::move(run);
                    return true;
                }
                continue; // not a proof; never expected, the frames are the same
            }
            const size_t slot = beam->children.size();
            saveWorld(&play, parent, &search->base, &beam->pool[slot]);
            beam->children.push_back(Child{b, m, length, play.player.worldX, keyOf(play)});
        }
    }
    return false;
}

// Makes the furthest children the next beam: at most `width` of them, none
// more than `reach` pixels behind the best, at most `perStretch` in each
// 64-pixel stretch of level, no two alike; their links are recorded.
// Returns the best child's x.
static int keepFurthest(Search* search, Beam* beam, int reach, int width, int perStretch)
{
    const std::vector<Child>& children = beam->children;
    std::vector<int>& order = beam->order;
    order.resize(children.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return children[static_cast<size_t>(a)].worldX > children[static_cast<size_t>(b)].worldX;
    });
    const int best = children[static_cast<size_t>(order[0])].worldX;
    beam->next.clear();
    std::vector<Link> stepLinks;
    beam->seen.clear();
    beam->inStretch.assign(static_cast<size_t>(LEVEL_COLUMNS * 32 / 64 + 2), 0);
    for (int i : order) {
        const Child& c = children[static_cast<size_t>(i)];
        if (static_cast<int>(beam->next.size()) == width || c.worldX < best - reach)
            break;
        int& stretch = beam->inStretch[static_cast<size_t>(
            std::clamp(c.worldX / 64, 0, static_cast<int>(beam->inStretch.size()) - 1))];
        if (stretch >= perStretch || !beam->seen.insert(c.key).second)
            continue;
        stretch += 1;
        beam->next.emplace_back();
        std::swap(beam->next.back(), beam->pool[static_cast<size_t>(i)]);
        stepLinks.push_back(Link{c.parent, c.move, c.frames});
    }
    search->links.push_back(std::move(stepLinks));
    beam->worlds.swap(beam->next);
    return best;
}

// What stopped a search that found no run: the clock, a hurt near the
// furthest point, or else a wall.
static SearchCause stopCause(const Search& search, bool timeUp, int furthestX)
{
    if (timeUp)
        return CAUSE_TIME;
    if (search.bestDeathX >= furthestX - CAUSE_REACH)
        return search.bestDeathCause;
    return CAUSE_WALL;
}

// One beam search from the level's start in search->play. While the player
// hesitates (the idle frames) it only stands or jumps in place. Only worlds at most `reach` pixels behind the
// furthest one of a step go on. Returns true when it is over: a run found
// or the search cancelled; false with the furthest point in *result.
static bool searchBeam(Search* search, int reach, int attempt, SearchResult* result)
{
    const SearchOptions& options = search->options;
    Play& play = *search->play;
    const int width = std::max(1, options.beamWidth);
    const int perStretch = std::max(1, width / 30); // per 64-pixel stretch of level
    const int framesPerStep = std::max(1, options.framesPerStep);
    const int goalX = play.goal.x - play.player.frameWidth[play.player.frame];
    search->links.clear();
    search->bestDeathX = -1;
    search->bestDeathCause = CAUSE_NONE;

    Beam beam;
    beam.worlds.resize(1);
    saveWorld(&play, nullptr, &search->base, &beam.worlds[0]);
    const WorldState start = beam.worlds[0];

    int furthestX = play.player.worldX;
    int furthestSteps = 0; // the furthest world is world 0 after this many steps
    const int idle = std::max(0, options.idleFrames);
    int lastAdvance = idle;
    int steps = 0;
    bool timeUp = true;
    for (int frame = 0, length = 0; frame < idle + options.frameLimit; frame += length) {
        const bool hesitating = frame < idle;
        length = hesitating ? std::min(framesPerStep, idle - frame) : framesPerStep;
        if (options.cancel && options.cancel->load()) {
            *result = SearchResult{};
            result->outcome = SEARCH_CANCELLED;
            return true;
        }
        if (growChildren(search, &beam, steps, length, hesitating, result))
            return true;
        if (beam.children.empty()) {
            timeUp = false;
            break;
        }
        const int best = keepFurthest(search, &beam, reach, width, perStretch);
        ++steps;
        if (best > furthestX) {
            furthestX = best;
            furthestSteps = steps;
            lastAdvance = frame + length;
        }
        if (options.progress)
            options.progress(SearchProgress{attempt, frame + length, furthestX, goalX});
        if (frame + length - lastAdvance >= options.stallFrames) {
            timeUp = false;
            break;
        }
    }
    restoreWorld(&start, &search->base, &play); // as it was, for another attempt

    result->controls = search->controlsTo(furthestSteps, 0);
    result->furthestX = furthestX;
    result->cause = stopCause(*search, timeUp, furthestX);
    return false;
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
    bool over = false;
    // Most levels are finished by the worlds near the front alone, which is
    // far quicker; the whole beam searches again when they are not.
    if (options.narrowFirst)
        over = searchBeam(&search, NARROW_REACH, 0, result);
    if (!over)
        over = searchBeam(&search, LEVEL_COLUMNS * 32, 1, result);
    if (result->outcome != SEARCH_NOT_FINISHED)
        return 0;
    result->furthestColumn = middleColumn(result->furthestX);
    playRun(levelText, result->controls, &result->path, &result->lives);
    return 0;
}
