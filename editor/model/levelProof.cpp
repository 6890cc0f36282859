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
    return proof.searched == doc;
}

std::string causeName(SearchCause cause)
{
    switch (cause) {
    case CAUSE_PIT:
        return translate("LevelProof", "坑");
    case CAUSE_ENEMY:
        return translate("LevelProof", "敌人");
    case CAUSE_WALL:
        return translate("LevelProof", "墙");
    case CAUSE_TIME:
        return translate("LevelProof", "时间");
    case CAUSE_NONE:
        break;
    }
    return "";
}

std::vector<LevelProblem> proofProblems(const LevelProof& proof)
{
    const SearchResult& r = proof.result;
    if (r.outcome != SEARCH_NOT_FINISHED)
        return {};
    int y = 0;
    for (const PathPoint& p : r.path)
        if (p.x == r.furthestX)
            y = p.y;
    const int row = std::clamp((y + 17) / 32, 0, LEVEL_ROWS - 1);
    const int column = std::clamp(r.furthestColumn, 0, LEVEL_COLUMNS - 1);
    // By SearchCause, in its order.
    static const char* const why[] = {"", QT_TRANSLATE_NOOP("LevelProof", "掉进了坑里"),
                                      QT_TRANSLATE_NOOP("LevelProof", "被敌人碰到"),
                                      QT_TRANSLATE_NOOP("LevelProof", "被挡住，过不去"),
                                      QT_TRANSLATE_NOOP("LevelProof", "三分钟内没有到达终点")};
    static_assert(CAUSE_TIME == 4, "one reason for each cause");
    return {LevelProblem{fillIn(translate("LevelProof", "没有找到通关的路线：最远到第 %1 列（%2：%3）。"),
                                {std::to_string(column), causeName(r.cause), translate("LevelProof", why[r.cause])}),
                         row, column, -1, false}};
}
