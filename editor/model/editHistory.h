// Undo and redo: the document as it was before each change. A change is one
// gesture (a press, drag and release, a field edit, a paste), recorded once
// it is over and only when it changed something; typing into the caption
// is one change however many keys it takes. The history also knows which of
// its states is the one in the file, so that undoing back to it leaves the
// document unmodified.
#pragma once
#include "levelDocument.h"

constexpr size_t HISTORY_LIMIT = 500; // oldest changes are forgotten beyond this

struct EditHistory {
    std::vector<LevelDocument> undo; // oldest first
    std::vector<LevelDocument> redo; // most recently undone last
    // The state the file holds, counted as undo.size() when it is current;
    // -1 when no state of the history is what the file holds.
    long savedAt = 0;
    bool typing = false; // the last change was caption typing that the next may join
};

// Records a finished change from `before` to `after`. A change that
// `continuesTyping` joins the previous one when that was typing too (and
// not the saved state), so a word typed is undone at once. Returns false
// (and records nothing) when the two are the same.
bool recordChange(EditHistory* history, const LevelDocument& before, const LevelDocument& after,
                  bool continuesTyping = false);

// Each returns 0, or -1 when there is nothing to undo or redo.
int undoChange(EditHistory* history, LevelDocument* doc);
int redoChange(EditHistory* history, LevelDocument* doc);

// The current state is the one in the file (after a save or an open), or
// no state is (after opening a file the editor will change when saving).
void markSaved(EditHistory* history);
void markNoneSaved(EditHistory* history);
bool atSavedState(const EditHistory& history);
