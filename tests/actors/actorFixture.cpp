#include "actorFixture.h"

#include "draw.h"
#include "objectList.h"
#include "soundBank.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

std::vector<int> soundsPlayed;
std::vector<DrawCall> drawCalls;
bool failDrawing = false;

// These stand in for the sound bank and the display, which the tests do
// not open.
int PlaySoundById(int id, int oneShot)
{
    if (oneShot)
        soundsPlayed.push_back(id);
    return 0;
}

int DrawSlot(int x, int y, const Rect*, int slot, bool keyed)
{
    if (failDrawing)
        return -1;
    drawCalls.push_back(DrawCall{x, y, slot, keyed});
    return 0;
}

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
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void ActorTest::SetUp()
{
    soundsPlayed.clear();
    drawCalls.clear();
    failDrawing = false;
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
    enemyList.records[i] = parsed.records[0];
    enemyList.count = i + 1;
    return &enemyList.records[i];
}

int ActorTest::countSound(int id)
{
    return static_cast<int>(std::count(soundsPlayed.begin(), soundsPlayed.end(), id));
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
    return n;
}

int ActorTest::activeItems() const
{
    int n = 0;
    for (const Item& item : itemTable.items)
        n += item.active;
    return n;
}

