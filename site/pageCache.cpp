#include "pageCache.h"

#include <chrono>

namespace {

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The generation the kept pages may be served at: the database is asked
// when this instance changed something or CHANGE_CHECK_MS have passed; -1
// when it cannot say (nothing is served from memory then).
int64_t currentGeneration(PageCache* cache, Store* store, int64_t now)
{
    const uint64_t here = store->changesHere.load();
    {
        std::lock_guard lock(cache->mutex);
        if (here == cache->changesSeen && now - cache->checkedAt < CHANGE_CHECK_MS)
            return cache->generation;
        // One thread asks; the others go on with what is known meanwhile.
        cache->checkedAt = now;
        cache->changesSeen = here;
    }
    int64_t generation = -1;
    if (store->changeGeneration(&generation) != STORE_OK)
        generation = -1;
    std::lock_guard lock(cache->mutex);
    if (generation != cache->generation) {
        cache->pages.clear();
        cache->generation = generation;
    }
    if (generation < 0)
        cache->checkedAt = INT64_MIN / 2;
    return generation;
}

} // namespace

SiteResponse cachedPage(PageCache* cache, Store* store, const std::string& key,
                        const std::function<SiteResponse()>& make)
{
    const int64_t now = nowMs();
    const int64_t generation = currentGeneration(cache, store, now);
    if (generation >= 0) {
        std::lock_guard lock(cache->mutex);
        const auto kept = cache->pages.find(key);
        if (kept != cache->pages.end() && now - kept->second.madeAt < PAGE_LIFETIME_MS)
            return kept->second.response;
    }
    SiteResponse made = make();
    if (generation < 0 || made.status != 200)
        return made;
    std::lock_guard lock(cache->mutex);
    // A page made from the store while its generation moved is not kept.
    if (cache->generation != generation)
        return made;
    if (cache->pages.size() >= CACHED_PAGE_LIMIT && !cache->pages.count(key)) {
        auto oldest = cache->pages.begin();
        for (auto p = cache->pages.begin(); p != cache->pages.end(); ++p)
            if (p->second.madeAt < oldest->second.madeAt)
                oldest = p;
        cache->pages.erase(oldest);
    }
    cache->pages[key] = CachedPage{made, now};
    return made;
}
