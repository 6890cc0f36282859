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
        cache->bytes = 0;
        cache->generation = generation;
    }
    if (generation < 0)
        cache->checkedAt = INT64_MIN / 2;
    return generation;
}

// Drops the oldest answers until one more of `adding` bytes fits.
void makeRoom(PageCache* cache, size_t adding)
{
    while (!cache->pages.empty() &&
           (cache->pages.size() >= CACHED_PAGE_LIMIT || cache->bytes + adding > CACHED_BYTE_LIMIT)) {
        auto oldest = cache->pages.begin();
        for (auto p = cache->pages.begin(); p != cache->pages.end(); ++p)
            if (p->second.madeAt < oldest->second.madeAt)
                oldest = p;
        cache->bytes -= oldest->second.response->body.size();
        cache->pages.erase(oldest);
    }
}

void keep(PageCache* cache, const std::string& key, const SiteResponse& made, int64_t now)
{
    const auto old = cache->pages.find(key);
    if (old != cache->pages.end()) {
        cache->bytes -= old->second.response->body.size();
        cache->pages.erase(old);
    }
    if (made.body.size() > CACHED_BYTE_LIMIT / 4)
        return;
    makeRoom(cache, made.body.size());
    cache->pages[key] = CachedPage{std::make_shared<const SiteResponse>(made), now};
    cache->bytes += made.body.size();
}

} // namespace

SiteResponse cachedPage(PageCache* cache, Store* store, const std::string& key,
                        const std::function<SiteResponse()>& make)
{
    const int64_t now = nowMs();
    const int64_t generation = currentGeneration(cache, store, now);
    if (generation < 0)
        return make();
    std::unique_lock lock(cache->mutex);
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(MAKING_WAIT_MS);
    for (;;) {
        const auto kept = cache->pages.find(key);
        if (kept != cache->pages.end() && now - kept->second.madeAt < PAGE_LIFETIME_MS) {
            const std::shared_ptr<const SiteResponse> response = kept->second.response;
            lock.unlock();
            return *response;
        }
        if (!cache->making.count(key))
            break;
        // Another thread is making it: its answer serves this one too,
        // unless it is not kept (an error, or the generation moved).
        if (cache->madeOne.wait_until(lock, waitUntil) == std::cv_status::timeout)
            break;
        if (!cache->making.count(key) && !cache->pages.count(key))
            break;
    }
    const bool mine = cache->making.insert(key).second;
    lock.unlock();
    SiteResponse made = make();
    lock.lock();
    if (mine)
        cache->making.erase(key);
    // An answer made from the store while its generation moved is not kept.
    if (made.status == 200 && cache->generation == generation)
        keep(cache, key, made, now);
    lock.unlock();
    cache->madeOne.notify_all();
    return made;
}
