#include "enemyReach.h"

#include "gameLayout.h"
#include "play.h"

#include <memory>

namespace {

// Three minutes of play, the level search's bound too: time enough for the
// slowest enemy to cross the whole level.
constexpr int FRAME_LIMIT = 6000;

// What an enemy is doing when it turns round or lands. Once the same turn
// comes again it only goes where it has been.
struct Turn {
    int x, y, vx, vy, dir, frame;
    bool airborne;
    bool operator==(const Turn&) const = default;
};

Turn turnOf(const Enemy& e)
{
    return Turn{e.x, e.y, e.vx, e.vy, e.dir, e.frame, e.airborne};
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

bool touches(const Enemy& e, const Outline& start)
{
    Outline placed = e.frameOutline[e.frame];
    placeOutline(&placed, e.x, e.y);
    return outlinesOverlap(&placed, &start);
}

// Steps the one enemy in list->records[0] until it touches `start`, leaves
// the level, comes back to a turn it made before, or time runs out.
bool walkReaches(EnemyList* list, LevelMap* map, const Outline& start)
{
    Enemy& e = list->records[0];
    std::vector<Turn> turns;
    for (int frame = 0; frame < FRAME_LIMIT; ++frame) {
        if (!e.active || !e.alive)
            return false;
        if (touches(e, start))
            return true;
        const int vx = e.vx, vy = e.vy;
        // Always in view, whatever the camera would show.
        map->cameraX = e.x - PLAYFIELD_WIDTH / 2;
        updateEnemies(list, map);
        if (sign(e.vx) != sign(vx) || sign(e.vy) != sign(vy)) {
            const Turn turn = turnOf(e);
            for (const Turn& seen : turns)
                if (seen == turn)
                    return false;
            turns.push_back(turn);
        }
    }
    return false;
}

} // namespace

std::vector<int> enemiesReachingStart(const LevelDocument& doc)
{
    std::string text, error;
    auto play = std::make_unique<Play>();
    if (levelDocumentText(doc, &text, &error) != 0 || startPlay(play.get(), text) != LEVEL_LOADED)
        return {};

    const PlacedPicture& at = gameLayout().start;
    Outline start;
    makeBoxOutline(&start, at.width, at.height);
    placeOutline(&start, at.x, at.y);

    auto alone = std::make_unique<EnemyList>();
    alone->count = 1;
    std::vector<int> reaching;
    for (int i = 0; i < play->enemyList.count; ++i) {
        const Enemy& placed = play->enemyList.records[i];
        if (!placed.active || placed.kind == ENEMY_PLATFORM)
            continue;
        alone->records[0] = placed;
        bool reaches = walkReaches(alone.get(), &play->levelMap, start);
        if (!reaches && placed.vx != 0) {
            alone->records[0] = placed;
            alone->records[0].vx = -placed.vx;
            alone->records[0].dir = -placed.dir;
            reaches = walkReaches(alone.get(), &play->levelMap, start);
        }
        if (reaches)
            reaching.push_back(i);
    }
    return reaching;
}
