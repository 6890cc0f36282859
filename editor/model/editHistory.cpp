#include "editHistory.h"

bool recordChange(EditHistory* history, const LevelDocument& before, const LevelDocument& after)
{
    if (before == after)
        return false;
    history->undo.push_back(before);
    if (history->undo.size() > HISTORY_LIMIT)
        history->undo.erase(history->undo.begin());
    history->redo.clear();
    return true;
}

int undoChange(EditHistory* history, LevelDocument* doc)
{
    if (history->undo.empty())
        return -1;
    history->redo.push_back(std::move(*doc));
    *doc = std::move(history->undo.back());
    history->undo.pop_back();
    return 0;
}

int redoChange(EditHistory* history, LevelDocument* doc)
{
    if (history->redo.empty())
        return -1;
    history->undo.push_back(std::move(*doc));
    *doc = std::move(history->redo.back());
    history->redo.pop_back();
    return 0;
}
