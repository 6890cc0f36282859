/*
 * Loads the bitmap files of the picture list into the display's surface slots. Start-up shows the
 * wait picture first, then LoadPictureGroups walks the groups, and each picture passes through the
 * choice of its language's file and into its slot. The first failure stops the walk and leaves its
 * path in the display record. The slot constants are checked against the list while compiling, so
 * a renumbered slot or renamed file stops the build.
 */
#include "catalogue.h"

#include "bitmap.h"
#include "displayState.h"
#include "draw.h"
#include "pictureList.h"
#include "pictureSet.h"

#include <string>

static_assert(PICTURE_MEMORY_VIDEO == MEMORY_VIDEO && PICTURE_MEMORY_SYSTEM == MEMORY_SYSTEM);

// The named slots of catalogue.h hold the files the picture list gives them.
constexpr bool slotHolds(int slot, const char* file)
{
    // Only the first entry with this slot number is compared; a slot missing from the list gives
    // false.
    for (const Picture& picture : PICTURES) {
        if (picture.slot != slot)
            continue;
        int i = 0;
        while (picture.file[i] != 0 && picture.file[i] == file[i])
            ++i;
        // The scan stops at the first difference or at the shared end, so equality here means
        // equal names: popA.bmp against popB.bmp stops at index 8, A against B, and gives false.
        return picture.file[i] == file[i];
    }
    return false;
}
static_assert(slotHolds(SLOT_PANEL, "bmps/controllorYR.bmp") && slotHolds(SLOT_WAITING, "bmps/waitingHInt.bmp") &&
              slotHolds(SLOT_BEGIN_SCREEN, "bmps/begin.bmp") && slotHolds(SLOT_END_SCREEN, "bmps/endScreen.bmp") &&
              slotHolds(SLOT_PASS_SCREEN, "bmps/passScreen.bmp") && slotHolds(SLOT_GET_MAP, "bmps/getMap.bmp") &&
              slotHolds(SLOT_POINTER, "bmps/cursor2.bmp") && slotHolds(SLOT_BACKGROUND, "bmps/bg.bmp") &&
              slotHolds(SLOT_PEBO_FIRST, "bmps/pebo1.bmp") && slotHolds(SLOT_PEBO_LAST, "bmps/pebo13.bmp") &&
              slotHolds(SLOT_TEXTURE_FIRST, "bmps/texture1.bmp") && slotHolds(SLOT_PIPE_FIRST, "bmps/pipe1.bmp") &&
              slotHolds(SLOT_BG_ITEM_FIRST, "bmps/bgItem1.bmp") && slotHolds(SLOT_SPRIT_A_FIRST, "bmps/spritA1.bmp") &&
              slotHolds(SLOT_SPRIT_B_FIRST, "bmps/spritB1.bmp") && slotHolds(SLOT_SPRIT_C_FIRST, "bmps/spritC1.bmp") &&
              slotHolds(SLOT_SPRIT_D_FIRST, "bmps/spritD1.bmp") && slotHolds(SLOT_SPRIT_E, "bmps/spritE.bmp") &&
              slotHolds(SLOT_POP_A, "bmps/popA.bmp") && slotHolds(SLOT_POP_B, "bmps/popB.bmp") &&
              slotHolds(SLOT_SHIELD, "bmps/shield1.bmp") && slotHolds(SLOT_SHOW_FIRST, "bmps/show1.bmp") &&
              slotHolds(SLOT_GOAL, "bmps/gloab.bmp") && slotHolds(SLOT_NEW_VERSION, "bmps/getNewVersion.bmp"));

std::string IntToText(int value)
{
    return std::to_string(value);
}

std::string MakeNumberedPath(const std::string& prefix, int number)
{
    return prefix + IntToText(number) + ".bmp";
}

// The file of the picture in the user's language (pictureSet.h).
static std::string fileToLoad(const Picture& picture)
{
    return pictureFileIn(picture.file, userLanguage());
}

static int loadOne(const Picture& picture)
{
    const std::string file = fileToLoad(picture);
    if (LoadSlot(picture.memory, static_cast<int>(picture.colourKey), file.c_str(), picture.slot) != 0) {
        // A later success does not clear this path, so it tells of the latest load only right
        // after a -1.
        display.loads.failedPath = file;
        return -1;
    }
    return 0;
}

static int loadGroup(PictureGroup group)
{
    for (const Picture& picture : PICTURES)
        if (picture.group == group && loadOne(picture) != 0)
            return -1;
    return 0;
}

int LoadPictureGroups(PictureGroup first, PictureGroup last)
{
    // Counts in int because an enum has no increment; with first above last nothing is loaded and
    // the result is 0.
    for (int group = first; group <= last; ++group) {
        if (loadGroup(static_cast<PictureGroup>(group)) != 0)
            return -1;
        // The file image is dropped only once the whole background group has loaded; a failure in
        // that group returns above and keeps it.
        if (group == GROUP_BACKGROUND)
            FreeBitmapPixels(&display.loads.waiting);
    }
    return 0;
}

const std::string& CatalogueFailedPath()
{
    return display.loads.failedPath;
}

int ShowWaitingPicture()
{
    // The list must hold a GROUP_WAITING entry, as this search has no other end.
    const Picture* waiting = PICTURES;
    while (waiting->group != GROUP_WAITING)
        ++waiting;
    const std::string file = fileToLoad(*waiting);
    // The slot is made only if the read succeeded. The image stays in display.loads after this,
    // unlike the pictures loaded through loadOne.
    if (ReadBitmapFile(&display.loads.waiting, file.c_str()) != 0 ||
        CreateSlotFromBitmap(&display.loads.waiting, waiting->memory, static_cast<int>(waiting->colourKey), waiting->slot) != 0) {
        display.loads.failedPath = file;
        return -1;
    }
    DrawSlot(0, 0, nullptr, waiting->slot, false);
    PresentFrame();
    return 0;
}

int ReloadAllSlots()
{
    return LoadPictureGroups(GROUP_POINTER, GROUP_LAST);
}
