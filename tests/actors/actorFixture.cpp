/*
 * Sets up and inspects a small game world for tests, and counts the whole program's allocations
 * through operator new. Tests build the world with the fixture's helpers, run game functions on
 * it, then read the sound log and tables.
 */
#include "actorFixture.h"

#include "objectList.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

static std::atomic<long> allocations{0};

long allocationCount()
{
    return allocations.load();
}

// Counting replacements of the global allocation functions, so that a test
// can show that a play frame allocates nothing.
void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which here would look like running out of memory.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

// The compiler may call this sized form instead, so it too must pair with malloc.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void ActorTest::SetUp()
{
    // The logs outlive a test, unlike play, so they are emptied here.
    soundLog = SoundLog{};
    drawLog = DrawLog{};
}

void ActorTest::TearDown()
{
    EXPECT_EQ(soundLog.oddFlags, 0) << "a sound was played with a flag other than 1 (once) or 0 (loop)";
}

void ActorTest::ground(int first, int last)
{
    for (int c = first; c <= last; ++c) {
        levelMap.cells[13][c] = 202;
        levelMap.cells[14][c] = 202;
    }
}

Enemy* ActorTest::placeEnemy(char kind, int x, int y)
{
    static EnemyList parsed; // large: kept out of the stack
    std::string entry = std::string(1, kind) + "," + std::to_string(x) + "," + std::to_string(y) + ",%";
    parseObjectList(&parsed, entry, 1);
    int i = enemyList.count;
    // The scratch list's first record is copied to the end of enemyList, and the returned pointer
    // is to that copy.
    enemyList.records[i] = parsed.records[0];
    enemyList.count = i + 1;
    return &enemyList.records[i];
}

int ActorTest::countSound(int id)
{
    return static_cast<int>(std::count(soundLog.played.begin(), soundLog.played.end(), id));
}

TileHits ActorTest::playerVsTilesAndBlocks()
{
    TileHits hits = playerVsTiles(&player, &levelMap);
    for (int i = 0; i < hits.count; ++i)
        strikeBlocks(&play, hits.hits[i]);
    return hits;
}

int ActorTest::activeEffects() const
{
    int n = 0;
    for (const Effect& e : effectTable.effects)
        n += e.active;
    // The sum is a count as long as active is 0 or 1.
    return n;
}

int ActorTest::activeItems() const
{
    int n = 0;
    for (const Item& item : itemTable.items)
        n += item.active;
    return n;
}

