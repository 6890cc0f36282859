#pragma once
// Which bitmap file goes into which surface slot, with which memory and
// colour key, and the loading of them: each start-up step loads its group,
// ReloadAllSlots loads them all again after a full-screen display loss.
// A picture with words is loaded in the user's language (pictureSet.h).
#include "pictureList.h"

#include <string>

constexpr int SLOT_COUNT = 71;

constexpr int SLOT_PANEL = 4;          // bmps/controllorYR.bmp, heads-up panel
constexpr int SLOT_WAITING = 5;        // bmps/waitingHInt.bmp, start-up wait picture
constexpr int SLOT_BEGIN_SCREEN = 6;   // bmps/begin.bmp
constexpr int SLOT_END_SCREEN = 10;    // bmps/endScreen.bmp
constexpr int SLOT_PASS_SCREEN = 11;   // bmps/passScreen.bmp
constexpr int SLOT_GET_MAP = 14;       // bmps/getMap.bmp, get-levels panel
constexpr int SLOT_POINTER = 16;       // bmps/cursor2.bmp, software pointer
constexpr int SLOT_BACKGROUND = 17;    // bmps/bg.bmp, drawn first in every frame
constexpr int SLOT_PEBO_FIRST = 18;    // bmps/pebo1.bmp .. pebo13.bmp in slots 18 .. 30
constexpr int SLOT_PEBO_LAST = 30;
constexpr int SLOT_TEXTURE_FIRST = 31; // bmps/texture1.bmp .. texture5.bmp in 31 .. 35
constexpr int SLOT_PIPE_FIRST = 36;    // bmps/pipe1.bmp .. pipe3.bmp in 36 .. 38
constexpr int SLOT_BG_ITEM_FIRST = 39; // bmps/bgItem1.bmp .. bgItem6.bmp in 39 .. 44
constexpr int SLOT_SPRIT_A_FIRST = 45; // bmps/spritA1.bmp .. spritA4.bmp in 45 .. 48
constexpr int SLOT_SPRIT_B_FIRST = 49; // bmps/spritB1.bmp .. spritB5.bmp in 49 .. 53
constexpr int SLOT_SPRIT_C_FIRST = 54; // bmps/spritC1.bmp .. spritC3.bmp in 54 .. 56
constexpr int SLOT_SPRIT_D_FIRST = 57; // bmps/spritD1.bmp .. spritD5.bmp in 57 .. 61
constexpr int SLOT_SPRIT_E = 62;       // bmps/spritE.bmp
constexpr int SLOT_POP_A = 63;         // bmps/popA.bmp, the grow item
constexpr int SLOT_POP_B = 64;         // bmps/popB.bmp, the shot item
constexpr int SLOT_SHIELD = 65;        // bmps/shield1.bmp, shots
constexpr int SLOT_SHOW_FIRST = 66;    // bmps/show1.bmp .. show3.bmp in 66 .. 68, effects
constexpr int SLOT_COIN_A = SLOT_SHOW_FIRST + 1; // bmps/show2.bmp, a coin face on
constexpr int SLOT_COIN_B = SLOT_SHOW_FIRST + 2; // bmps/show3.bmp, a coin edge on
constexpr int SLOT_GOAL = 69;          // bmps/gloab.bmp
constexpr int SLOT_NEW_VERSION = 70;   // bmps/getNewVersion.bmp

// Start-up first shows the wait picture (slot 5, drawn at (0, 0) and
// presented at once), then loads the picture list's groups in their order
// (pictureList.h): the pointer through InitPointer (hud.h), then the rest.
// Each returns 0, or -1 at the first file that failed; CatalogueFailedPath()
// then names that file.
int ShowWaitingPicture();

// Loads the groups `first` to `last` in group order, each group's pictures
// in list order, into their slots. Loading the background releases the wait
// picture's file image. A failure leaves the later slots as they were.
int LoadPictureGroups(PictureGroup first, PictureGroup last);

// The path of the file whose load failed last ("" when none failed).
const std::string& CatalogueFailedPath();

// Loads every slot again from its file (not the wait picture), after the
// full-screen display lost its surfaces: LoadPictureGroups of all groups.
int ReloadAllSlots();

// Decimal text of `value`: digits, a minus sign for negatives, no padding.
std::string IntToText(int value);

// prefix + IntToText(number) + ".bmp", e.g. ("bmps/pebo", 7) -> "bmps/pebo7.bmp".
std::string MakeNumberedPath(const std::string& prefix, int number);
