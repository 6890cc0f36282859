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
