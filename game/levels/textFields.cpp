/*
 * Cuts delimited text into a fixed number of strings and reads numbers from text without ever
 * failing. Cutting moves views along the caller's string and copies only finished fields. The two
 * functions share no state.
 */
#include "textFields.h"

#include <climits>
#include <string_view>

std::vector<std::string> splitFields(const std::string& text, const std::string& delimiter, int count)
{
    std::vector<std::string> fields;
    if (count > 0)
        fields.reserve(count);
    std::string_view rest = text;
    // Cutting "a b*" at a space with count 3 gives "a", "b" and "b" again.
    for (int step = 0; step < count; ++step) {
        // An empty delimiter would match at 0 forever without advancing, so it counts as not
        // found.
        size_t at = delimiter.empty() ? std::string_view::npos : rest.find(delimiter);
        std::string_view field = rest;
        std::string_view next = rest;
        if (at != std::string_view::npos) {
            field = rest.substr(0, at);
            next = rest.substr(at + delimiter.size());
        }
        // The launcher ends its line with "*": the first cut drops it.
        if (step == 0 && !next.empty())
            next.remove_suffix(1);
        fields.emplace_back(field);
        rest = next;
    }
    return fields;
}

int32_t readDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping to 2^31 at each digit keeps the 64-bit product from overflowing, yet still lets
        // -2147483648 through.
        if (value > int64_t(INT32_MAX) + 1)
            value = int64_t(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}
