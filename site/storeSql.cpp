/*
 * Turns a level query's choices into fixed SQL fragments, and its search text into a pattern that
 * matches it literally.
 */
#include "storeSql.h"

const char* orderClause(const LevelQuery& query)
{
    // Both flags override sort; id breaks ties, so levels with equal counts keep one order from
    // page to page.
    if (query.shippedOnly)
        return " ORDER BY id ASC";
    if (query.hardestFirst)
        return " ORDER BY difficulty DESC, id DESC";
    switch (query.sort) {
    case SORT_PLAYS: return " ORDER BY plays DESC, id DESC";
    case SORT_LIKES: return " ORDER BY likes DESC, id DESC";
    case SORT_DIFFICULTY: return " ORDER BY difficulty ASC, id ASC";
    default: return " ORDER BY uploaded DESC, id DESC";
    }
}

std::string containsPattern(const std::string& text)
{
    std::string pattern = "%";
    for (char c : text) {
        // Escaped so that these characters match themselves: "50%" becomes "%50\%%".
        if (c == '%' || c == '_' || c == '\\')
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

const char* partColumn(LevelPart part)
{
    switch (part) {
    case PART_PICTURE: return "picture";
    case PART_RUN: return "run";
    case PART_PATH: return "path";
    default: return "file";
    }
}
