// Changes to the tile grid. A pipe is always placed and removed whole: a
// tile painted over any piece of a pipe clears that pipe's other pieces too.
#pragma once
#include "levelDocument.h"

struct CellPosition {
    int row;
    int column;
};

bool insideGrid(int row, int column);

// The height (2, 3 or 4) of the pipe a file character is a piece of; 0 for
// every other character.
int pipeHeightOf(char tile);

// The first file character of a pipe of `height` (2 "a"-"d", 3 "e"-"j",
// 4 "k"-"r"): its top-left piece; the pieces follow row by row.
char firstPipePiece(int height);

// Puts `tile` ("0" erases) into one cell; outside the grid nothing happens.
// A pipe character is not a tile of its own: use placePipe.
void paintTile(LevelDocument* doc, CellPosition cell, char tile);

// Every cell on the straight line between a and b, ends included.
void paintLine(LevelDocument* doc, CellPosition a, CellPosition b, char tile);

// Every cell of the rectangle with corners a and b.
void fillRectangle(LevelDocument* doc, CellPosition a, CellPosition b, char tile);

// A whole pipe of `height` (2, 3 or 4) with its bottom-left piece at `bottomLeft`,
// replacing what it covers. Returns 0, or -1 when it would not fit in the grid
// (nothing changes).
int placePipe(LevelDocument* doc, CellPosition bottomLeft, int height);

// Where the pipe that the piece at `cell` belongs to would stand if whole:
// its bottom-left cell and height. Returns true when every piece of it is
// in its place (a whole pipe), false for a broken pipe or a cell that is no
// pipe piece.
bool wholePipeAt(const LevelDocument& doc, CellPosition cell, CellPosition* bottomLeft, int* height);

// Replaces the tile at `cell` and every cell joined to it through sides by
// the same tile with `tile`. Pipes are neither filled nor filled with.
// Returns the number of cells changed.
int floodFill(LevelDocument* doc, CellPosition cell, char tile);
