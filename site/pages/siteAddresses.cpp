// The addresses of the site's pages and of one level, the scene list's
// sorts, and the page number of a request.
#include "pages.h"

namespace {

// The words used in the address, indexed by LevelSort.
constexpr const char* SORT_WORDS[SORT_COUNT] = {"new", "plays", "likes", "difficulty"};

std::string levelAddress(const char* before, int64_t id, const char* after)
{
    return before + std::to_string(id) + after;
}

} // namespace

// A value outside the enum gives the word of SORT_NEW and never reads past the table.
const char* sortWord(LevelSort sort)
{
    return sort >= 0 && sort < SORT_COUNT ? SORT_WORDS[sort] : SORT_WORDS[SORT_NEW];
}

// The reverse of sortWord; an unknown or empty word means newest first.
LevelSort parseSort(std::string_view word)
{
    for (int sort = 0; sort < SORT_COUNT; ++sort)
        if (word == SORT_WORDS[sort])
            return static_cast<LevelSort>(sort);
    return SORT_NEW;
}

// Anything but plain digits gives page 1, even "-2" or "3x"; numbers too large give the last page.
// With 5 pages, "12" goes 1, then 12, is cut to 6, and returns 5.
int clampPage(std::string_view text, int pageCount)
{
    const int last = pageCount < 1 ? 1 : pageCount;
    if (text.empty())
        return 1;
    long long page = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 1;
        // Cannot overflow, because the cut below holds page to at most last + 1 before the next
        // digit.
        page = page * 10 + (c - '0');
        if (page > last)
            page = last + 1LL; // stays bounded however many digits follow
    }
    if (page < 1)
        return 1;
    return page > last ? last : static_cast<int>(page);
}

std::string levelPageAddress(int64_t id) { return levelAddress("/levels/", id, ""); }
std::string levelPictureAddress(int64_t id) { return levelAddress("/api/levels/", id, "/picture.png"); }
std::string levelFileAddress(int64_t id) { return levelAddress("/api/levels/", id, "/file"); }
std::string downloadAddress(int64_t id) { return levelAddress(DOWNLOADS_PATH, id, ""); }
std::string levelLikeAddress(int64_t id) { return levelAddress("/api/levels/", id, "/like"); }

// `query` is the raw text and is encoded here. The result still holds bare & signs, so it needs
// escapeHtml before it goes into an attribute. Default order and empty query are left out, which
// gives the plain list one address.
std::string sceneListAddress(LevelSort sort, std::string_view query, int page)
{
    std::string address = std::string(SCENE_LIST_PATH) + "?method=listByType&type=4&page=" + std::to_string(page);
    if (sort != SORT_NEW)
        address += std::string("&sort=") + sortWord(sort);
    if (!query.empty())
        address += "&q=" + percentEncode(query);
    return address;
}
