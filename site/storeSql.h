#pragma once
// What the two forms of the store share: the values bound to statements,
// and how the listing's order and search are written in SQL.
#include "store.h"

#include <cstdint>
#include <string>
#include <vector>

struct SqlValue {
    enum Kind { INTEGER, TEXT, BLOB } kind;
    int64_t number = 0;
    std::string bytes;
};
inline SqlValue sqlInteger(int64_t n) { return SqlValue{SqlValue::INTEGER, n, {}}; }
inline SqlValue sqlText(std::string s) { return SqlValue{SqlValue::TEXT, 0, std::move(s)}; }
inline SqlValue sqlBlob(std::string s) { return SqlValue{SqlValue::BLOB, 0, std::move(s)}; }

// The ORDER BY of a sort (a fixed text, never built from a request).
const char* orderClause(const LevelQuery& query);

// The search text as a LIKE pattern with '\' as its escape: "%text%".
std::string containsPattern(const std::string& text);

// The columns of a PublishedLevel, in the order readPublished expects.
constexpr const char* PUBLISHED_COLUMNS = "id, caption, author, uploaded, frames, difficulty, plays, likes";

// The columns of a StoredDownload, in its order.
constexpr const char* DOWNLOAD_COLUMNS = "id, name, bytes, sha256, added";

// The column of a large part (a fixed name).
const char* partColumn(LevelPart part);
