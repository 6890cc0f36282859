#include "levelChecks.h"

#include "enemies.h"
#include "gameLayout.h"
#include "objectEdits.h"
#include "tileEdits.h"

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
            problems->push_back({"没有通往终点的路：第 " + std::to_string(c) + " 列从上到下全是方块。", 0, c, -1,
                                 false});
            return;
        }
    }
    // Ground somewhere in the last columns before the post, to arrive on.
    const int approach = (layout.goal.x - layout.start.width) / TILE_SIZE;
    for (int c = approach - 4; c <= goalColumn; ++c)
        for (int r = 0; r < LEVEL_ROWS; ++r)
            if (solid(doc, r, c))
                return;
    problems->push_back({"终点前没有地面，玩家到不了终点。", GROUND_ROW, approach, -1, false});
}

} // namespace

std::vector<LevelProblem> checkLevel(const LevelDocument& doc)
{
    std::vector<LevelProblem> problems;
    const GameLayout& layout = gameLayout();

    CellPosition wall = solidCellUnder(doc, layout.start);
    if (wall.row >= 0)
        problems.push_back({"玩家的起点在墙里。", wall.row, wall.column, -1, false});

    checkGoal(doc, &problems);

    const int count = static_cast<int>(doc.objects.size());
    if (count > ENEMY_LIST_SIZE)
        problems.push_back({"物体太多：" + std::to_string(count) + " 个，游戏最多 " +
                                std::to_string(ENEMY_LIST_SIZE) + " 个。",
                            -1, -1, ENEMY_LIST_SIZE, true});
    for (int i = 0; i < count; ++i) {
        const LevelObject& o = doc.objects[i];
        if (o.kind < 0 || o.kind >= OBJECT_KIND_COUNT) {
            problems.push_back({"物体 " + std::to_string(i + 1) + " 的种类未知。", -1, -1, i, true});
        } else if (!(withinLevel(o).x == o.x && withinLevel(o).y == o.y)) {
            problems.push_back({"物体 " + std::to_string(i + 1) + " 在关卡范围之外（x " + std::to_string(o.x) +
                                    "，y " + std::to_string(o.y) + "）。",
                                std::clamp(o.y / TILE_SIZE, 0, LEVEL_ROWS - 1), std::clamp(o.x / TILE_SIZE, 0, LEVEL_COLUMNS - 1), i,
                                false});
        }
    }
    for (char c : doc.caption) {
        if (!captionByteAllowed(c)) {
            problems.push_back({"标题里不能有“#”、“*”或换行。", -1, -1, -1, true});
            break;
        }
    }
    if (static_cast<int>(doc.caption.size()) > CAPTION_BYTE_LIMIT)
        problems.push_back({"标题太长：最多 " + std::to_string(CAPTION_BYTE_LIMIT) + " 字节。", -1, -1, -1, true});
    return problems;
}
