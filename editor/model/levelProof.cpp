/*
 * Runs the level search on the text a save would write and keeps a copy of the level beside the
 * result, so that a later edit shows the result to be out of date. A search that did not finish
 * becomes one line for the checks list, which does not block saving.
 */
#include "levelProof.h"

#include "userText.h"

#include <algorithm>

int proveLevel(const LevelDocument& doc, const SearchOptions& options, LevelProof* proof, std::string* error)
{
    std::string text;
    if (levelDocumentText(doc, &text, error) != 0)
        return -1;
    proof->searched = doc;
    if (searchLevel(text, options, &proof->result) != 0) {
        *error = translate("LevelProof", "游戏读不了这个关卡。");
        return -1;
    }
    return 0;
}

bool proofHolds(const LevelProof& proof, const LevelDocument& doc)
{
    // Compares contents, so a proof holds again once an edit is undone.
    return proof.searched == doc;
}

std::vector<LevelProblem> proofProblems(const LevelProof& proof)
{
    const SearchResult& r = proof.result;
    if (r.outcome != SEARCH_NOT_FINISHED)
        return {};
    int y = 0;
    // The last path point at the furthest x sets the height.
    for (const PathPoint& p : r.path)
        if (p.x == r.furthestX)
            y = p.y;
    const int row = std::clamp((y + 17) / TILE_SIZE, 0, LEVEL_ROWS - 1);
    const int column = std::clamp(r.furthestColumn, 0, LEVEL_COLUMNS - 1);
    const CauseWords& words = causeWords(r.cause);
    const bool english = textsTranslated();
    return {LevelProblem{fillIn(translate("LevelProof", "没有找到通关的路线：最远到第 %1 列（%2：%3）。"),
                                {std::to_string(column), english ? words.word : words.name,
                                 english ? words.englishReason : words.reason}),
                         row, column, -1, false}};
}
