/*
 * Keeps whole documents on two stacks, with the current one held by the caller. Undo and redo move
 * documents between the stacks and the caller, so the size of `undo` tells which state is current.
 * savedAt is compared with that size.
 */
#include "editHistory.h"

bool recordChange(EditHistory* history, const LevelDocument& before, const LevelDocument& after, bool continuesTyping)
{
    if (before == after)
        return false;
    const long current = static_cast<long>(history->undo.size());
    // Joining leaves the size of `undo` as it is, so joining onto the saved state would make
    // changed text count as saved.
    const bool joins = continuesTyping && history->typing && history->savedAt != current && !history->undo.empty();
    // The states that were ahead of this one (redo) are gone.
    if (history->savedAt > current)
        history->savedAt = -1;
    history->redo.clear();
    history->typing = continuesTyping;
    if (joins)
        return true; // the state before the typing began stays the undo step
    history->undo.push_back(before);
    // Dropping the oldest entry shifts the positions by one: savedAt 200 becomes 199, while 0 was
    // the dropped state and becomes -1.
    if (history->undo.size() > HISTORY_LIMIT) {
        history->undo.erase(history->undo.begin());
        history->savedAt = history->savedAt > 0 ? history->savedAt - 1 : -1;
    }
    return true;
}

int undoChange(EditHistory* history, LevelDocument* doc)
{
    history->typing = false;
    if (history->undo.empty())
        return -1;
    // The document is moved out and at once replaced by the older state. savedAt needs no change,
    // because the size of `undo` shifts with the move.
    history->redo.push_back(std::move(*doc));
    *doc = std::move(history->undo.back());
    history->undo.pop_back();
    return 0;
}

int redoChange(EditHistory* history, LevelDocument* doc)
{
    history->typing = false;
    if (history->redo.empty())
        return -1;
    history->undo.push_back(std::move(*doc));
    *doc = std::move(history->redo.back());
    history->redo.pop_back();
    return 0;
}

void markSaved(EditHistory* history)
{
    history->savedAt = static_cast<long>(history->undo.size());
    // Typing after a save starts a new undo step.
    history->typing = false;
}

void markNoneSaved(EditHistory* history)
{
    history->savedAt = -1;
}

bool atSavedState(const EditHistory& history)
{
    return history.savedAt == static_cast<long>(history.undo.size());
}
