// Undo and redo: the document as it was before each change. A change is one
// gesture (a press, drag and release, a field edit, a paste), recorded once
// it is over and only when it changed something.
#pragma once
#include "levelDocument.h"

constexpr size_t HISTORY_LIMIT = 500; // oldest changes are forgotten beyond this

struct EditHistory {
    std::vector<LevelDocument> undo; // oldest first
    std::vector<LevelDocument> redo; // most recently undone last
};

// Records a finished change from `before` to `after`. Returns false (and
// records nothing) when the two are the same.
bool recordChange(EditHistory* history, const LevelDocument& before, const LevelDocument& after);

// Each returns 0, or -1 when there is nothing to undo or redo.
int undoChange(EditHistory* history, LevelDocument* doc);
int redoChange(EditHistory* history, LevelDocument* doc);
