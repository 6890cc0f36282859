#pragma once
// Rendered pages kept in memory, so that the pages everyone asks for (the
// home page, the collections, the scene list without search text, the
// download page) cost no queries and no rendering while nothing changes.
//
// A kept page is dropped when the store's change generation moves: at once
// for a change made through this instance, and within CHANGE_CHECK_MS for a
// change made by another instance sharing the database (the generation is
// one row, read at most that often, so that the check costs nothing under
// load). Plays are not changes (each level download is one), so a kept page
// lives at most PAGE_LIFETIME_MS and shows play counts that old.
#include "siteHttp.h"
#include "store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

constexpr int64_t CHANGE_CHECK_MS = 200;
constexpr int64_t PAGE_LIFETIME_MS = 5000;
constexpr size_t CACHED_PAGE_LIMIT = 64; // beyond, the oldest page goes

struct CachedPage {
    SiteResponse response;
    int64_t madeAt = 0; // steady clock, ms
};

struct PageCache {
    std::mutex mutex;
    std::map<std::string, CachedPage> pages;
    int64_t generation = -1; // the store's generation the kept pages belong to
    int64_t checkedAt = INT64_MIN / 2;
    uint64_t changesSeen = 0; // the store's changesHere when it was last checked
};

// The page kept under `key` while it is fresh; else the one `make` gives,
// kept when its status is 200.
SiteResponse cachedPage(PageCache* cache, Store* store, const std::string& key,
                        const std::function<SiteResponse()>& make);
