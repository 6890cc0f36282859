#include "levelChecks.h"

#include "enemies.h"
#include "enemyReach.h"
#include "gameLayout.h"
#include "objectEdits.h"
#include "player.h"
#include "tileEdits.h"
#include "userText.h"

#include <algorithm>

namespace {

bool solid(const LevelDocument& doc, int row, int column)
{
    return doc.tiles[row][column] != EMPTY_TILE;
}

// The first solid cell under a picture's box, or {-1, -1}.
CellPosition solidCellUnder(const LevelDocument& doc, const PlacedPicture& box)
{
    for (int r = std::max(0, box.y / TILE_SIZE); r <= std::min(LEVEL_ROWS - 1, (box.y + box.height - 1) / TILE_SIZE); ++r)
        for (int c = std::max(0, box.x / TILE_SIZE); c <= std::min(LEVEL_COLUMNS - 1, (box.x + box.width - 1) / TILE_SIZE); ++c)
            if (solid(doc, r, c))
                return {r, c};
    return {-1, -1};
}

void checkGoal(const LevelDocument& doc, std::vector<LevelProblem>* problems)
{
    const GameLayout& layout = gameLayout();
    // The player reaches the goal by running into the stretch just before
    // the post: a column solid from top to bottom on the way cannot be passed.
    const int firstColumn = (layout.start.x + layout.start.width) / TILE_SIZE + 1;
    const int goalColumn = layout.goal.x / TILE_SIZE;
    for (int c = firstColumn; c < goalColumn; ++c) {
        bool wall = true;
        for (int r = 0; r < LEVEL_ROWS && wall; ++r)
            wall = solid(doc, r, c);
        if (wall) {
            problems->push_back({fillIn(translate("LevelChecks", "没有通往终点的路：第 %1 列从上到下全是方块。"), {std::to_string(c)}),
                                 0, c, -1, false});
            return;
        }
    }
    // Ground somewhere in the last columns before the post, to arrive on.
    const int approach = (layout.goal.x - layout.start.width) / TILE_SIZE;
    for (int c = approach - 4; c <= goalColumn; ++c)
        for (int r = 0; r < LEVEL_ROWS; ++r)
            if (solid(doc, r, c))
                return;
    problems->push_back({translate("LevelChecks", "终点前没有地面，玩家到不了终点。"), GROUND_ROW, approach, -1, false});
}

// Nothing solid under the player's feet at its start, down to the bottom.
bool startOverPit(const LevelDocument& doc, const PlacedPicture& start)
{
    const int feetRow = (start.y + start.height) / TILE_SIZE;
    for (int c = std::max(0, start.x / TILE_SIZE); c <= std::min(LEVEL_COLUMNS - 1, (start.x + start.width - 1) / TILE_SIZE); ++c)
        for (int r = feetRow; r < LEVEL_ROWS; ++r)
            if (solid(doc, r, c))
                return false;
    return true;
}

// Something solid right under the picture's bottom edge.
bool standsOnGround(const LevelDocument& doc, const PlacedPicture& box)
{
    const int feet = box.y + box.height;
    if (feet % TILE_SIZE != 0 || feet / TILE_SIZE >= LEVEL_ROWS)
        return false;
    for (int c = std::max(0, box.x / TILE_SIZE); c <= std::min(LEVEL_COLUMNS - 1, (box.x + box.width - 1) / TILE_SIZE); ++c)
        if (solid(doc, feet / TILE_SIZE, c))
            return true;
    return false;
}

// Rows above the ground surface that a player can reach: a jump (four rows)
// from a ledge up to three rows above the ground.
constexpr int REACH_ROWS = 7;

// A column with nothing to stand on from the ground up to the reach above.
bool pitColumn(const LevelDocument& doc, int column)
{
    for (int r = GROUND_ROW - REACH_ROWS; r < LEVEL_ROWS; ++r)
        if (solid(doc, r, column))
            return false;
    return true;
}

// Gaps of up to this many columns are crossed by a running jump.
constexpr int JUMP_COLUMNS = 6;

// A platform over a pit that no jump crosses, whose travel takes it beyond
// the right edge of the view of a player waiting at the pit's near edge.
// Platforms out of view stop where they are, so a player who waits until it
// has gone finds it stopped out of reach. Returns the pit's first column or -1.
int strandingPit(const LevelDocument& doc, const LevelObject& platform, int width)
{
    const int home = std::clamp((platform.x + width / 2) / TILE_SIZE, 0, LEVEL_COLUMNS - 1);
    if (!pitColumn(doc, home))
        return -1;
    int first = home, last = home;
    while (first > 0 && pitColumn(doc, first - 1))
        --first;
    while (last < LEVEL_COLUMNS - 1 && pitColumn(doc, last + 1))
        ++last;
    if (last - first + 1 <= JUMP_COLUMNS)
        return -1;
    // The waiting player stands at the scroll edge; the platform goes its travel from its start.
    const int waitingX = first * TILE_SIZE - gameLayout().start.width;
    const int viewRight = std::max(0, waitingX - SCROLL_RIGHT_X) + PLAYFIELD_WIDTH;
    return platform.x + enemyKindRow(ENEMY_PLATFORM)->travel > viewRight ? first : -1;
}

void checkPipes(const LevelDocument& doc, std::vector<LevelProblem>* problems)
{
    for (int c = 0; c < LEVEL_COLUMNS; ++c) {
        for (int r = 0; r < LEVEL_ROWS; ++r) {
            CellPosition corner;
            int height = 0;
            if (pipeHeightOf(doc.tiles[r][c]) == 0 || wholePipeAt(doc, {r, c}, &corner, &height))
                continue;
            problems->push_back({fillIn(translate("LevelChecks", "第 %1 列的管道不完整。"), {std::to_string(c)}), r, c, -1, false});
            return; // one is enough to show; mending it shows the next
        }
    }
}

void checkObject(const LevelDocument& doc, int i, std::vector<LevelProblem>* problems)
{
    const LevelObject& o = doc.objects[static_cast<size_t>(i)];
    const PlacedPicture box = objectPicture(o);
    const std::string number = std::to_string(i + 1);
    const int row = std::clamp(o.y / TILE_SIZE, 0, LEVEL_ROWS - 1);
    const int column = std::clamp(o.x / TILE_SIZE, 0, LEVEL_COLUMNS - 1);
    if (objectKindWalks(o.kind)) {
        const CellPosition inside = solidCellUnder(doc, box);
        if (inside.row >= 0)
            problems->push_back({fillIn(translate("LevelChecks", "物体 %1 在方块里，动不了。"), {number}), inside.row, inside.column, i, false});
        else if (!standsOnGround(doc, box))
            problems->push_back({fillIn(translate("LevelChecks", "物体 %1 悬在空中，没有站在地面或方块上。"), {number}), row, column, i, false});
    } else if (o.kind == 4) {
        const int pit = strandingPit(doc, o, box.width);
        if (pit >= 0)
            problems->push_back({fillIn(translate("LevelChecks", "物体 %1（移动平台）会停在视野外：在第 %2 列的坑前等待的玩家跳不过去。"),
                                        {number, std::to_string(pit)}),
                                 row, column, i, false});
    }
}

} // namespace

std::vector<LevelProblem> checkLevel(const LevelDocument& doc)
{
    std::vector<LevelProblem> problems;
    const GameLayout& layout = gameLayout();

    CellPosition wall = solidCellUnder(doc, layout.start);
    if (wall.row >= 0)
        problems.push_back({translate("LevelChecks", "玩家的起点在墙里。"), wall.row, wall.column, -1, false});
    else if (startOverPit(doc, layout.start))
        problems.push_back({translate("LevelChecks", "玩家的起点下面是坑：不按任何键也会掉下去。"), GROUND_ROW, layout.start.x / TILE_SIZE, -1, false});

    checkGoal(doc, &problems);

    const int count = static_cast<int>(doc.objects.size());
    if (count > ENEMY_LIST_SIZE)
        problems.push_back({fillIn(translate("LevelChecks", "物体太多：%1 个，游戏最多 %2 个。"),
                                   {std::to_string(count), std::to_string(ENEMY_LIST_SIZE)}),
                            -1, -1, ENEMY_LIST_SIZE, true});
    for (int i = 0; i < count; ++i) {
        const LevelObject& o = doc.objects[i];
        if (o.kind < 0 || o.kind >= OBJECT_KIND_COUNT) {
            problems.push_back({fillIn(translate("LevelChecks", "物体 %1 的种类未知。"), {std::to_string(i + 1)}), -1, -1, i, true});
        } else if (!(withinLevel(o).x == o.x && withinLevel(o).y == o.y)) {
            problems.push_back({fillIn(translate("LevelChecks", "物体 %1 在关卡范围之外（x %2，y %3）。"),
                                   {std::to_string(i + 1), std::to_string(o.x), std::to_string(o.y)}),
                                std::clamp(o.y / TILE_SIZE, 0, LEVEL_ROWS - 1), std::clamp(o.x / TILE_SIZE, 0, LEVEL_COLUMNS - 1), i,
                                false});
        } else {
            checkObject(doc, i, &problems);
        }
    }
    for (int i : enemiesReachingStart(doc)) {
        const LevelObject& o = doc.objects[static_cast<size_t>(i)];
        problems.push_back({fillIn(translate("LevelChecks", "物体 %1 能走到玩家的起点：刚开始或重来的玩家不按键也会被它碰到。"),
                                   {std::to_string(i + 1)}),
                            std::clamp(o.y / TILE_SIZE, 0, LEVEL_ROWS - 1), std::clamp(o.x / TILE_SIZE, 0, LEVEL_COLUMNS - 1),
                            i, false});
    }
    checkPipes(doc, &problems);
    for (char c : doc.caption) {
        if (!captionByteAllowed(c)) {
            problems.push_back({translate("LevelChecks", "标题里不能有“#”、“*”或换行。"), -1, -1, -1, true});
            break;
        }
    }
    if (static_cast<int>(doc.caption.size()) > CAPTION_BYTE_LIMIT)
        problems.push_back({fillIn(translate("LevelChecks", "标题太长：最多 %1 字节。"), {std::to_string(CAPTION_BYTE_LIMIT)}), -1, -1, -1, true});
    return problems;
}
