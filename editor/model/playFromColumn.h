// Test play from the middle of a level: a copy of the level that begins at a
// chosen column, so that the game (whose start and goal are fixed) starts
// the player there. The level being edited is never changed.
#pragma once
#include "levelDocument.h"

// The level with the columns before `column` cut away and the rest moved to
// the left edge. Objects move with their columns; those whose left edge lies
// left of the cut are dropped. A pipe cut by the edge is dropped, as a paste
// of the remaining columns would drop it. The columns freed at the right
// end repeat the level's last column (pipe pieces left out), so that the
// stretch before the goal post, which the game keeps at the level's end, is
// as the level had it. Column 0 (or less) cuts nothing. Enemies that can walk
// to the player's start on their own (enemyReach.h) are left out of the
// copy: the player who is about to try the stretch is never met there.
LevelDocument levelFromColumn(const LevelDocument& doc, int column);

// The column at which to cut for a player who starts in view: of `viewColumn`
// and the `span` - 1 columns after it, the first where the player, at the
// game's fixed start, stands clear of blocks and above ground and no enemy
// can reach it, else the first where it stands (that copy then leaves the
// reaching enemies out); `viewColumn` itself when it stands nowhere.
int playStartColumn(const LevelDocument& doc, int viewColumn, int span);
