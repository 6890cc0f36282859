/*
 * Edits the level's character grid in place. paintLine and fillRectangle choose cells and pass
 * them to paintTile, which clears the pipe under a cell before writing; placePipe clears the same
 * way, then writes its own pieces. A piece's character gives the pipe's height and the piece's
 * offset in it, so one cell is enough to find the whole pipe. floodFill writes cells directly,
 * since it refuses to start on a pipe.
 */
#include "tileEdits.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Clears the pieces of the pipe that the piece at `cell` belongs to, where
// they sit as a whole pipe would put them (a broken pipe loses only those).
void clearPipeAround(LevelDocument* doc, CellPosition cell)
{
    // The cell is indexed unchecked, so callers must have tested it with insideGrid.
    char piece = doc->tiles[cell.row][cell.column];
    int height = pipeHeightOf(piece);
    if (height == 0)
        return;
    // Pieces run two to a row: 'h' in a pipe of height 3 has index 3, so it sits one row below and
    // one column right of the top-left piece.
    int index = piece - firstPipePiece(height);
    int top = cell.row - index / 2;
    int left = cell.column - index % 2;
    for (int i = 0; i < 2 * height; ++i) {
        int r = top + i / 2;
        int c = left + i % 2;
        if (insideGrid(r, c) && doc->tiles[r][c] == firstPipePiece(height) + i)
            doc->tiles[r][c] = EMPTY_TILE;
    }
}

} // namespace

char firstPipePiece(int height)
{
    // Every height but 2 and 3 gives 'k', so callers rule out height 0 first.
    return height == 2 ? 'a' : (height == 3 ? 'e' : 'k');
}

bool insideGrid(int row, int column)
{
    return row >= 0 && row < LEVEL_ROWS && column >= 0 && column < LEVEL_COLUMNS;
}

int pipeHeightOf(char tile)
{
    if (tile >= 'a' && tile <= 'd')
        return 2;
    if (tile >= 'e' && tile <= 'j')
        return 3;
    if (tile >= 'k' && tile <= 'r')
        return 4;
    return 0;
}

void paintTile(LevelDocument* doc, CellPosition cell, char tile)
{
    if (!insideGrid(cell.row, cell.column) || pipeHeightOf(tile) != 0)
        return;
    // Must come before the write: the old character is what tells which pipe to clear.
    clearPipeAround(doc, cell);
    doc->tiles[cell.row][cell.column] = tile;
}

void paintLine(LevelDocument* doc, CellPosition a, CellPosition b, char tile)
{
    // Bresenham's line: every step moves one cell along the longer axis.
    int dc = std::abs(b.column - a.column);
    // dr is kept negative, so error weighs both axes in one number. From row 0, column 0 to row 1,
    // column 3 it starts at 3 - 1 = 2 and paints (0,0), (0,1), (1,2), (1,3).
    int dr = -std::abs(b.row - a.row);
    int stepC = a.column < b.column ? 1 : -1;
    int stepR = a.row < b.row ? 1 : -1;
    int error = dc + dr;
    CellPosition at = a;
    for (;;) {
        paintTile(doc, at, tile);
        if (at.row == b.row && at.column == b.column)
            return;
        // Both tests below use this one value, so a single step can move along both axes and go
        // diagonally.
        int twice = 2 * error;
        if (twice >= dr) {
            error += dr;
            at.column += stepC;
        }
        if (twice <= dc) {
            error += dc;
            at.row += stepR;
        }
    }
}

void fillRectangle(LevelDocument* doc, CellPosition a, CellPosition b, char tile)
{
    // The corners may come in either order and lie outside the grid; a rectangle wholly outside
    // leaves an empty range and paints nothing.
    int top = std::max(0, std::min(a.row, b.row));
    int bottom = std::min(LEVEL_ROWS - 1, std::max(a.row, b.row));
    int left = std::max(0, std::min(a.column, b.column));
    int right = std::min(LEVEL_COLUMNS - 1, std::max(a.column, b.column));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            paintTile(doc, {r, c}, tile);
}

int placePipe(LevelDocument* doc, CellPosition bottomLeft, int height)
{
    if (height < 2 || height > 4)
        return -1;
    int top = bottomLeft.row - height + 1;
    // The top-left and bottom-right pieces are opposite corners, so the others fit when these two
    // do.
    if (!insideGrid(top, bottomLeft.column) || !insideGrid(bottomLeft.row, bottomLeft.column + 1))
        return -1;
    // Clearing is finished before writing starts. In a single loop, a broken pipe of the same
    // height in the same place would match the new pieces already written and erase them.
    for (int i = 0; i < 2 * height; ++i)
        clearPipeAround(doc, {top + i / 2, bottomLeft.column + i % 2});
    for (int i = 0; i < 2 * height; ++i)
        doc->tiles[top + i / 2][bottomLeft.column + i % 2] = static_cast<char>(firstPipePiece(height) + i);
    return 0;
}

bool wholePipeAt(const LevelDocument& doc, CellPosition cell, CellPosition* bottomLeft, int* height)
{
    if (!insideGrid(cell.row, cell.column))
        return false;
    const char piece = doc.tiles[cell.row][cell.column];
    const int h = pipeHeightOf(piece);
    if (h == 0)
        return false;
    const int index = piece - firstPipePiece(h);
    const int top = cell.row - index / 2;
    const int left = cell.column - index % 2;
    *bottomLeft = {top + h - 1, left};
    *height = h;
    // The outputs are already set here, so a broken pipe still reports its place, which may reach
    // outside the grid. For a cell that is no pipe piece they are left untouched.
    for (int i = 0; i < 2 * h; ++i) {
        const int r = top + i / 2;
        const int c = left + i % 2;
        if (!insideGrid(r, c) || doc.tiles[r][c] != firstPipePiece(h) + i)
            return false;
    }
    return true;
}

int floodFill(LevelDocument* doc, CellPosition cell, char tile)
{
    if (!insideGrid(cell.row, cell.column) || pipeHeightOf(tile) != 0)
        return 0;
    const char old = doc->tiles[cell.row][cell.column];
    // With old equal to tile, filled cells would still match and the loop would never end.
    if (old == tile || pipeHeightOf(old) != 0)
        return 0;
    int changed = 0;
    std::vector<CellPosition> todo{cell};
    while (!todo.empty()) {
        const CellPosition at = todo.back();
        todo.pop_back();
        // A cell can be pushed by several neighbours, so it is checked when popped; by then it may
        // already be filled, or it may lie outside the grid.
        if (!insideGrid(at.row, at.column) || doc->tiles[at.row][at.column] != old)
            continue;
        doc->tiles[at.row][at.column] = tile;
        ++changed;
        todo.push_back({at.row - 1, at.column});
        todo.push_back({at.row + 1, at.column});
        todo.push_back({at.row, at.column - 1});
        todo.push_back({at.row, at.column + 1});
    }
    return changed;
}
