#include "playFromColumn.h"

#include "clipboard.h"
#include "enemyReach.h"
#include "gameLayout.h"

#include <algorithm>

namespace {

bool solid(const LevelDocument& doc, int row, int column)
{
    return doc.tiles[row][column] != EMPTY_TILE;
}

// The player at its start touches no block, and something solid lies below
// its feet in one of its columns.
bool startStands(const LevelDocument& doc)
{
    const PlacedPicture& start = gameLayout().start;
    const int left = start.x / TILE_SIZE;
    const int right = (start.x + start.width - 1) / TILE_SIZE;
    const int top = start.y / TILE_SIZE;
    const int feetRow = (start.y + start.height) / TILE_SIZE;
    bool ground = false;
    for (int c = left; c <= right; ++c) {
        for (int r = top; r < feetRow; ++r)
            if (solid(doc, r, c))
                return false;
        for (int r = feetRow; r < LEVEL_ROWS; ++r)
            ground = ground || solid(doc, r, c);
    }
    return ground;
}

// The columns before `column` cut away, everything else kept.
LevelDocument cutLevel(const LevelDocument& doc, int column)
{
    column = std::min(column, LEVEL_COLUMNS - 1);
    if (column <= 0)
        return doc;
    LevelDocument cut = doc;
    for (auto& row : cut.tiles)
        row.fill(EMPTY_TILE);
    cut.objects.clear();

    // The tiles through the clipboard, which keeps only whole pipes.
    TileClip rest = copyRegion(doc, {0, column}, {LEVEL_ROWS - 1, LEVEL_COLUMNS - 1});
    rest.objects.clear(); // objects follow below, wherever the file put them
    pasteRegion(&cut, rest, {0, 0});
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        const char last = doc.tiles[r][LEVEL_COLUMNS - 1];
        for (int c = LEVEL_COLUMNS - column; c < LEVEL_COLUMNS; ++c)
            cut.tiles[r][c] = pipeHeightOf(last) == 0 ? last : EMPTY_TILE;
    }

    const int shift = column * TILE_SIZE;
    for (const LevelObject& o : doc.objects)
        if (o.x >= shift)
            cut.objects.push_back(LevelObject{o.kind, o.x - shift, o.y});
    return cut;
}

} // namespace

LevelDocument levelFromColumn(const LevelDocument& doc, int column)
{
    LevelDocument cut = cutLevel(doc, column);
    const std::vector<int> reaching = enemiesReachingStart(cut);
    // From the last, so that the earlier indexes stay right.
    for (auto i = reaching.rbegin(); i != reaching.rend(); ++i)
        cut.objects.erase(cut.objects.begin() + *i);
    return cut;
}

int playStartColumn(const LevelDocument& doc, int viewColumn, int span)
{
    viewColumn = std::clamp(viewColumn, 0, LEVEL_COLUMNS - 1);
    int standing = -1;
    for (int c = viewColumn; c < std::min(viewColumn + span, LEVEL_COLUMNS); ++c) {
        const LevelDocument cut = cutLevel(doc, c);
        if (!startStands(cut))
            continue;
        if (enemiesReachingStart(cut).empty())
            return c;
        if (standing < 0)
            standing = c;
    }
    return standing >= 0 ? standing : viewColumn;
}
