#pragma once
// Rendered pages and level files kept in memory, so that what everyone asks
// for (the home page, the collections, the scene list without search text,
// the download page, a level's page, file and picture) costs no queries and
// no rendering while nothing changes.
//
// A kept answer is dropped when the store's change generation moves: at
// once for a change made through this instance, and within CHANGE_CHECK_MS
// for a change made by another instance sharing the database (the
// generation is one row, read at most that often, so that the check costs
// nothing under load). Plays are not changes (each level download is one),
// so a kept page lives at most PAGE_LIFETIME_MS and shows play counts that
// old.
//
// One thread makes a missing answer while the others asking for the same
// one wait for it: after a change, sixty clients asking for one page cost
// one rendering, not sixty.
#include "siteHttp.h"
#include "store.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

constexpr int64_t CHANGE_CHECK_MS = 200;
constexpr int64_t PAGE_LIFETIME_MS = 5000;
constexpr size_t CACHED_PAGE_LIMIT = 256;              // beyond, the oldest answer goes
constexpr size_t CACHED_BYTE_LIMIT = 16 * 1024 * 1024; // the same, for the bytes of their bodies
constexpr int64_t MAKING_WAIT_MS = 2000;               // a waiter makes the answer itself after this

struct CachedPage {
    std::shared_ptr<const SiteResponse> response;
    int64_t madeAt = 0; // steady clock, ms
};

struct PageCache {
    std::mutex mutex;
    std::condition_variable madeOne; // an answer being made is done (kept or not)
    std::map<std::string, CachedPage> pages;
    std::set<std::string> making; // keys a thread is making now
    size_t bytes = 0;             // the bodies of the kept answers
    int64_t generation = -1;      // the store's generation the kept pages belong to
    int64_t checkedAt = INT64_MIN / 2;
    uint64_t changesSeen = 0; // the store's changesHere when it was last checked
};

// The answer kept under `key` while it is fresh; else the one `make` gives,
// kept when its status is 200.
SiteResponse cachedPage(PageCache* cache, Store* store, const std::string& key,
                        const std::function<SiteResponse()>& make);
