#include "catalogue.h"

#include "bitmap.h"
#include "display.h"
#include "draw.h"

#include <string>

// The start-up groups; each start-up step loads one.
enum CatalogueGroup {
    GROUP_POINTER,
    GROUP_BEGIN_SCREEN,
    GROUP_BACKGROUND,
    GROUP_PANEL,
    GROUP_TILES,
    GROUP_DECORATIONS,
    GROUP_END_SCREEN,
    GROUP_PASS_SCREEN,
    GROUP_GET_MAP,
    GROUP_PLAYER,
    GROUP_ENEMIES,
    GROUP_ITEMS,
    GROUP_SHOT,
    GROUP_EFFECTS,
    GROUP_NEW_VERSION,
    GROUP_GOAL,
};

// One row: `count` slots from `firstSlot`, filled from `name` itself when
// `firstNumber` is 0, else from MakeNumberedPath(name, firstNumber + i).
struct CatalogueRow {
    CatalogueGroup group;
    int firstSlot;
    const char* name;
    int firstNumber;
    int count;
    int memory;
    int colourKey; // 0x00RRGGBB
};

constexpr int V = MEMORY_VIDEO;
constexpr int S = MEMORY_SYSTEM;

// Every picture but the wait picture, in start-up load order.
static const CatalogueRow catalogue[] = {
    {GROUP_POINTER, SLOT_POINTER, "bmps/cursor2.bmp", 0, 1, V, 0},
    {GROUP_BEGIN_SCREEN, SLOT_BEGIN_SCREEN, "bmps/begin.bmp", 0, 1, S, 0},
    {GROUP_BACKGROUND, SLOT_BACKGROUND, "bmps/bg.bmp", 0, 1, V, 0},
    {GROUP_PANEL, SLOT_PANEL, "bmps/controllorYR.bmp", 0, 1, S, 0},
    {GROUP_TILES, SLOT_TEXTURE_FIRST, "bmps/texture", 1, 5, V, 0x5080FF},
    {GROUP_TILES, SLOT_PIPE_FIRST, "bmps/pipe", 1, 3, V, 0x5080FF},
    {GROUP_DECORATIONS, SLOT_BG_ITEM_FIRST, "bmps/bgItem", 1, 6, S, 0x4070E0},
    {GROUP_END_SCREEN, SLOT_END_SCREEN, "bmps/endScreen.bmp", 0, 1, S, 0},
    {GROUP_PASS_SCREEN, SLOT_PASS_SCREEN, "bmps/passScreen.bmp", 0, 1, S, 0},
    {GROUP_GET_MAP, SLOT_GET_MAP, "bmps/getMap.bmp", 0, 1, S, 0},
    {GROUP_PLAYER, SLOT_PEBO_FIRST, "bmps/pebo", 1, 6, S, 0x4070E0},
    {GROUP_PLAYER, SLOT_PEBO_FIRST + 6, "bmps/pebo", 7, 6, S, 0x5080FE},
    {GROUP_PLAYER, SLOT_PEBO_LAST, "bmps/pebo", 13, 1, S, 0x5080FF},
    {GROUP_ENEMIES, SLOT_SPRIT_A_FIRST, "bmps/spritA", 1, 4, V, 0x5080FF},
    {GROUP_ENEMIES, SLOT_SPRIT_B_FIRST, "bmps/spritB", 1, 5, V, 0x5080FF},
    {GROUP_ENEMIES, SLOT_SPRIT_C_FIRST, "bmps/spritC", 1, 3, V, 0x5080FF},
    {GROUP_ENEMIES, SLOT_SPRIT_D_FIRST, "bmps/spritD", 1, 5, V, 0x5080FF},
    {GROUP_ENEMIES, SLOT_SPRIT_E, "bmps/spritE.bmp", 0, 1, V, 0x888888},
    {GROUP_ITEMS, SLOT_POP_A, "bmps/popA.bmp", 0, 1, V, 0x5080FE},
    {GROUP_ITEMS, SLOT_POP_B, "bmps/popB.bmp", 0, 1, V, 0x5080FE},
    {GROUP_SHOT, SLOT_SHIELD, "bmps/shield1.bmp", 0, 1, S, 0xFE8050},
    {GROUP_EFFECTS, SLOT_SHOW_FIRST, "bmps/show", 1, 3, S, 0xFE8050},
    {GROUP_NEW_VERSION, SLOT_NEW_VERSION, "bmps/getNewVersion.bmp", 0, 1, S, 0},
    {GROUP_GOAL, SLOT_GOAL, "bmps/gloab.bmp", 0, 1, V, 0x5080FF},
};

// Slots in the order ReloadAllSlots loads them.
static const int reloadOrder[] = {
    16, 17, 31, 32, 33, 34, 35, 36, 37, 38, 4, 10, 6, 11, 14,
    45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
    63, 64, 65, 66, 67, 68, 69, 70,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    39, 40, 41, 42, 43, 44,
};

static std::string failedPath;

// The wait picture's file image, kept from its load until the background is
// loaded.
static BitmapFile waitingBitmap;

std::string IntToText(int value)
{
    return std::to_string(value);
}

std::string MakeNumberedPath(const std::string& prefix, int number)
{
    return prefix + IntToText(number) + ".bmp";
}

static std::string pathOf(const CatalogueRow& row, int i)
{
    return row.firstNumber == 0 ? std::string(row.name) : MakeNumberedPath(row.name, row.firstNumber + i);
}

static int loadOne(const CatalogueRow& row, int i)
{
    std::string path = pathOf(row, i);
    if (LoadSlot(row.memory, row.colourKey, path.c_str(), row.firstSlot + i) != 0) {
        failedPath = path;
        return -1;
    }
    return 0;
}

static int loadGroup(CatalogueGroup group)
{
    for (const CatalogueRow& row : catalogue) {
        if (row.group != group)
            continue;
        for (int i = 0; i < row.count; ++i)
            if (loadOne(row, i) != 0)
                return -1;
    }
    return 0;
}

const std::string& CatalogueFailedPath()
{
    return failedPath;
}

int ShowWaitingPicture()
{
    const char* path = "bmps/waitingHInt.bmp";
    if (ReadBitmapFile(&waitingBitmap, path) != 0 ||
        CreateSlotFromBitmap(&waitingBitmap, MEMORY_SYSTEM, 0, SLOT_WAITING) != 0) {
        failedPath = path;
        return -1;
    }
    DrawSlot(0, 0, nullptr, SLOT_WAITING, false);
    PresentFrame();
    return 0;
}

int LoadPointerBitmap() { return loadGroup(GROUP_POINTER); }
int LoadBeginScreen() { return loadGroup(GROUP_BEGIN_SCREEN); }

int LoadBackground()
{
    if (loadGroup(GROUP_BACKGROUND) != 0)
        return -1;
    FreeBitmapPixels(&waitingBitmap);
    return 0;
}

int LoadPanel() { return loadGroup(GROUP_PANEL); }
int LoadTileBitmaps() { return loadGroup(GROUP_TILES); }
int LoadDecorationBitmaps() { return loadGroup(GROUP_DECORATIONS); }
int LoadEndScreen() { return loadGroup(GROUP_END_SCREEN); }
int LoadPassScreen() { return loadGroup(GROUP_PASS_SCREEN); }
int LoadGetMapPanel() { return loadGroup(GROUP_GET_MAP); }
int LoadPlayerBitmaps() { return loadGroup(GROUP_PLAYER); }
int LoadEnemyBitmaps() { return loadGroup(GROUP_ENEMIES); }
int LoadItemBitmaps() { return loadGroup(GROUP_ITEMS); }
int LoadShotBitmap() { return loadGroup(GROUP_SHOT); }
int LoadEffectBitmaps() { return loadGroup(GROUP_EFFECTS); }
int LoadNewVersionPanel() { return loadGroup(GROUP_NEW_VERSION); }
int LoadGoalBitmap() { return loadGroup(GROUP_GOAL); }

int ReloadAllSlots()
{
    for (int slot : reloadOrder) {
        for (const CatalogueRow& row : catalogue) {
            int i = slot - row.firstSlot;
            if (i >= 0 && i < row.count && loadOne(row, i) != 0)
                return -1;
        }
    }
    return 0;
}
