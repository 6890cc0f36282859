#include "bitmap.h"
#include "bitmapFixture.h"
#include "caption.h"
#include "catalogue.h"
#include "draw.h"
#include "headlessDisplay.h"
#include "hud.h"
#include "pictureList.h"
#include "pictureSet.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// Every file of the catalogue with its slot.
struct CatalogueFile {
    int slot;
    std::string path;
};

// Entries with a negative slot number are left out, as there is no slot whose contents could be
// checked.
std::vector<CatalogueFile> catalogueFiles()
{
    std::vector<CatalogueFile> files;
    for (const Picture& picture : PICTURES)
        if (picture.slot >= 0)
            files.push_back({picture.slot, picture.file});
    return files;
}

// The locale variables, set for one test and put back after it.
class LocaleVariables {
public:
    // A variable that is not set leaves its optional empty, so the destructor can tell "unset"
    // from "set to an empty text" and unset it again.
    LocaleVariables()
    {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(NAMES[i]))
                saved[i] = value;
    }
    ~LocaleVariables()
    {
        for (int i = 0; i < 3; ++i)
            saved[i] ? setenv(NAMES[i], saved[i]->c_str(), 1) : unsetenv(NAMES[i]);
    }
    // LANG as given (nullptr: unset), LC_ALL and LC_MESSAGES unset.
    void setLang(const char* lang)
    {
        // Both take precedence over LANG, so a value left from the user's shell would hide the one
        // under test.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        lang ? setenv("LANG", lang, 1) : unsetenv("LANG");
    }

private:
    // The order matches the entries of `saved`: both arrays are walked with one index.
    static constexpr const char* NAMES[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};

// A folder holding every catalogue file, each as wide as its slot number
// plus `extraWidth` plus one, so a slot's width tells which file it holds.
// The tests run in a Chinese locale unless they choose another.
class CatalogueTest : public HeadlessDisplay {
protected:
    void SetUp() override
    {
        locale.setLang("C.UTF-8");
        directory = makeTemporaryDirectory();
        std::filesystem::create_directory(directory + "/bmps");
        writeAll(0);
        previousDirectory = std::filesystem::current_path();
        // The current directory belongs to the whole process, so TearDown must put it back. The
        // files are written through absolute paths and do not depend on this step.
        std::filesystem::current_path(directory);
        openAt(32);
    }
    void TearDown() override
    {
        HeadlessDisplay::TearDown();
        // Leave the folder before it is removed, so later tests do not run in a directory that is
        // gone.
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(directory);
    }
    // With an extra width of 100, slot 44 gets a picture 145 pixels wide, against 45 from the
    // first set.
    void writeAll(int extraWidth)
    {
        for (const CatalogueFile& file : catalogueFiles())
            writeSolidBitmap(directory + "/" + file.path, file.slot + 1 + extraWidth, 2, 0x203040);
    }
    // Returns 0 when the slot has no size to give; no file here is that narrow, since slot 0
    // already gets width 1.
    int slotWidth(int slot)
    {
        int width = 0, height = 0;
        return SlotSize(slot, &width, &height) == 0 ? width : 0;
    }
    std::string directory;
    std::filesystem::path previousDirectory;
    LocaleVariables locale;
};

// Follows the start-up order: the wait picture and the pointer have loaders of their own, and the
// groups are not tried if either fails.
int loadEverything()
{
    if (ShowWaitingPicture() != 0 || InitPointer() != 0)
        return -1;
    return LoadPictureGroups(GROUP_BEGIN_SCREEN, GROUP_LAST);
}

TEST_F(CatalogueTest, EveryFileLandsInItsSlotAndTheOtherSlotsStayEmpty)
{
    ASSERT_EQ(loadEverything(), 0);
    std::vector<bool> used(SLOT_COUNT, false);
    for (const CatalogueFile& file : catalogueFiles()) {
        EXPECT_EQ(slotWidth(file.slot), file.slot + 1) << file.path;
        used[file.slot] = true;
    }
    // The second pass catches a file loaded into a slot that the catalogue does not name.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!used[slot]) {
            EXPECT_EQ(display.slots[slot].surface, nullptr) << slot;
        }
    }
    EXPECT_EQ(CatalogueFailedPath(), "");
}

struct KeyCase {
    int slot;
    uint32_t key;
};

class CatalogueKeyTest : public CatalogueTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CatalogueKeyTest, SlotCarriesItsColourKey)
{
    ASSERT_EQ(loadEverything(), 0);
    // Starts at a value that no row expects, so a key of 0 must really have come from the surface.
    Uint32 key = 1;
    ASSERT_EQ(SDL_GetColorKey(display.slots[GetParam().slot].surface, &key), 0);
    EXPECT_EQ(key, GetParam().key);
}

// Some keys differ only in the last bit of blue, as 0x5080FE and 0x5080FF do. The fixture's 32-bit
// display keeps them apart; at 16 bits both would become 0x541F.
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueKeyTest,
                         ::testing::Values(KeyCase{5, 0}, KeyCase{16, 0}, KeyCase{4, 0}, KeyCase{31, 0x5080FF},
                                           KeyCase{38, 0x5080FF}, KeyCase{39, 0x4070E0}, KeyCase{44, 0x4070E0},
                                           KeyCase{23, 0x4070E0}, KeyCase{24, 0x5080FE}, KeyCase{29, 0x5080FE},
                                           KeyCase{30, 0x5080FF}, KeyCase{61, 0x5080FF}, KeyCase{62, 0x888888},
                                           KeyCase{64, 0x5080FE}, KeyCase{65, 0xFE8050}, KeyCase{68, 0xFE8050},
                                           KeyCase{69, 0x5080FF}, KeyCase{70, 0}));

TEST_F(CatalogueTest, WaitingPictureIsDrawnAtOnce)
{
    // Replaces the two-row picture with one that fills the screen, so opposite corners of the back
    // buffer show whether all of it was drawn.
    writeSolidBitmap(directory + "/bmps/waitingHInt.bmp", 640, 480, 0x336699);
    ASSERT_EQ(ShowWaitingPicture(), 0);
    EXPECT_EQ(backPixel(0, 0), 0x336699u);
    EXPECT_EQ(backPixel(639, 479), 0x336699u);
}

TEST_F(CatalogueTest, MissingFileStopsItsStepAndIsNamed)
{
    std::filesystem::remove(directory + "/bmps/spritE.bmp");
    EXPECT_EQ(loadEverything(), -1);
    EXPECT_EQ(CatalogueFailedPath(), "bmps/spritE.bmp");
    EXPECT_EQ(slotWidth(61), 62); // loaded before the missing file
    // Loading stopped at the missing file, so this slot never got a surface.
    EXPECT_EQ(display.slots[63].surface, nullptr);
}

// After a loss the slots are loaded again in the groups' order; a file gone
// since start-up stops the reload there and later slots keep their old
// surfaces. The wait picture is never reloaded.
TEST_F(CatalogueTest, ReloadFollowsTheGroupOrderAndStopsAtAMissingFile)
{
    ASSERT_EQ(loadEverything(), 0);
    // Changes the files on disk only. From here a width of slot + 101 means the slot was reloaded,
    // and slot + 1 that it still holds its first surface.
    writeAll(100);
    std::filesystem::remove(directory + "/bmps/spritE.bmp");
    EXPECT_EQ(ReloadAllSlots(), -1);
    EXPECT_EQ(CatalogueFailedPath(), "bmps/spritE.bmp");
    for (int slot : {16, 6, 17, 4, 31, 38, 39, 44, 10, 11, 14, 18, 30, 45, 61})
        EXPECT_EQ(slotWidth(slot), slot + 101) << slot;
    for (int slot : {63, 64, 65, 66, 68, 70, 69, 5})
        EXPECT_EQ(slotWidth(slot), slot + 1) << slot;

    // Put back so that the reload can get past this file and finish.
    writeSolidBitmap(directory + "/bmps/spritE.bmp", 1, 1, 0);
    EXPECT_EQ(ReloadAllSlots(), 0);
    EXPECT_EQ(slotWidth(44), 145);
    // Slot 5 keeps its first width of 5 + 1 even after a reload that succeeds.
    EXPECT_EQ(slotWidth(5), 6);
}

// The pictures with words load from bmps/en/ under an English locale and
// from their own names otherwise; the English files here are 500 pixels
// wider, so a slot's width tells which set it was loaded from.
struct LanguageCase {
    const char* name;
    const char* lang; // nullptr: unset
    // True also for German: a named language other than Chinese gets the English set, while plain
    // C and an unset locale get the pictures under their own names.
    bool english;
};

class CatalogueLanguageTest : public CatalogueTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CatalogueLanguageTest, PicturesWithWordsComeFromTheSetOfTheLocale)
{
    // Only the pictures with words get an English file. If the loader looked here for another one,
    // it would find nothing and fail.
    std::filesystem::create_directory(directory + "/bmps/en");
    for (const CatalogueFile& file : catalogueFiles())
        if (carriesWords(file.path.c_str()))
            writeSolidBitmap(directory + "/" + pictureFileIn(file.path.c_str(), LANGUAGE_ENGLISH), file.slot + 501, 2,
                             0x203040);
    locale.setLang(GetParam().lang);
    ASSERT_EQ(loadEverything(), 0);
    int worded = 0;
    for (const CatalogueFile& file : catalogueFiles()) {
        const bool fromEnglish = GetParam().english && carriesWords(file.path.c_str());
        EXPECT_EQ(slotWidth(file.slot), file.slot + (fromEnglish ? 501 : 1)) << file.path;
        worded += carriesWords(file.path.c_str());
    }
    // A listed worded picture that matches no catalogue file would leave the count short.
    EXPECT_EQ(worded, static_cast<int>(std::size(WORDED_PICTURES)));

    // A lost display reloads from the same set.
    writeAll(100);
    // writeAll changed only the files under their own names, not those in bmps/en. The begin
    // screen therefore stays at + 501 under an English locale, while the background has no words
    // and moves to + 101 in both.
    ASSERT_EQ(ReloadAllSlots(), 0);
    EXPECT_EQ(slotWidth(SLOT_BEGIN_SCREEN), SLOT_BEGIN_SCREEN + (GetParam().english ? 501 : 101));
    EXPECT_EQ(slotWidth(SLOT_BACKGROUND), SLOT_BACKGROUND + 101);
}

INSTANTIATE_TEST_SUITE_P(Locales, CatalogueLanguageTest,
                         ::testing::Values(LanguageCase{"english", "en_US.UTF-8", true},
                                           LanguageCase{"german", "de_DE.UTF-8", true},
                                           LanguageCase{"chinese", "zh_CN.UTF-8", false},
                                           LanguageCase{"taiwan", "zh_TW.UTF-8", false},
                                           LanguageCase{"plainC", "C.UTF-8", false},
                                           LanguageCase{"unset", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, AMissingEnglishPictureIsNamed)
{
    locale.setLang("en_US.UTF-8");
    // The fixture makes no bmps/en folder, so the English wait picture is missing, and the file
    // under its own name must not be used instead.
    EXPECT_EQ(ShowWaitingPicture(), -1);
    EXPECT_EQ(CatalogueFailedPath(), "bmps/en/waitingHInt.bmp");
    std::filesystem::create_directory(directory + "/bmps/en");
    writeSolidBitmap(directory + "/bmps/en/waitingHInt.bmp", 640, 480, 0x336699);
    EXPECT_EQ(ShowWaitingPicture(), 0);
    // Succeeds although bmps/en holds nothing but the wait picture, so the pointer comes from the
    // common set.
    EXPECT_EQ(InitPointer(), 0);
    EXPECT_EQ(LoadPictureGroups(GROUP_BEGIN_SCREEN, GROUP_LAST), -1);
    EXPECT_EQ(CatalogueFailedPath(), "bmps/en/begin.bmp");
}

struct TextCase {
    int value;
    const char* text;
};

class IntToTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IntToTextTest, PlainDecimal)
{
    EXPECT_EQ(IntToText(GetParam().value), GetParam().text);
}

// The lowest int is the edge case: it has no positive counterpart, so code that negates first and
// then takes digits would overflow.
INSTANTIATE_TEST_SUITE_P(Values, IntToTextTest,
                         ::testing::Values(TextCase{0, "0"}, TextCase{5, "5"}, TextCase{-12, "-12"},
                                           TextCase{2147483647, "2147483647"},
                                           TextCase{-2147483647 - 1, "-2147483648"}));

TEST(MakeNumberedPath, JoinsPrefixNumberAndExtension)
{
    EXPECT_EQ(MakeNumberedPath("bmps/pebo", 7), "bmps/pebo7.bmp");
    EXPECT_EQ(MakeNumberedPath("bmps/bgItem", 13), "bmps/bgItem13.bmp");
    // The number is joined without padding and keeps its sign.
    EXPECT_EQ(MakeNumberedPath("x", -1), "x-1.bmp");
}

class HudTest : public CatalogueTest {};

// Pixels in a box that differ from the panel's colour.
int inkedPixels(int left, int top, int right, int bottom, uint32_t panel)
{
    int inked = 0;
    // Both edges belong to the box: 622 to 629 is one text cell of 8 pixels, and 177 to 193 is 17
    // rows.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            inked += backPixel(x, y) != panel;
    return inked;
}

TEST_F(HudTest, PanelAndFourLinesAtTheirPlaces)
{
    constexpr uint32_t PANEL = 0x224466;
    // A panel of one known colour makes every differing pixel count as text. It is 64 pixels wide
    // and fills columns 576 to 639.
    writeSolidBitmap(directory + "/bmps/controllorYR.bmp", 64, 480, PANEL);
    ASSERT_EQ(LoadPictureGroups(GROUP_PANEL, GROUP_PANEL), 0);
    FillSurface(TARGET_BACK_BUFFER, 0);
    ASSERT_EQ(PrepareCaption("AB"), 0);
    ASSERT_EQ(DrawHud(5, 0, 1), 0);
    EXPECT_EQ(backPixel(575, 0), 0u);
    EXPECT_EQ(backPixel(576, 0), PANEL);
    EXPECT_EQ(backPixel(639, 479), PANEL);
    EXPECT_GT(inkedPixels(622, 177, 629, 193, PANEL), 10); // 5
    EXPECT_GT(inkedPixels(622, 219, 629, 235, PANEL), 10); // 0
    EXPECT_GT(inkedPixels(622, 259, 629, 275, PANEL), 10); // 1
    EXPECT_GT(inkedPixels(580, 321, 611, 337, PANEL), 20); // AB, set in from the edge
    // The strips on both sides of the caption must stay bare, which pins its place and not just
    // its presence.
    EXPECT_EQ(inkedPixels(576, 321, 579, 337, PANEL), 0);
    EXPECT_EQ(inkedPixels(612, 321, 639, 337, PANEL), 0);
    // Nothing between the lines.
    EXPECT_EQ(inkedPixels(576, 195, 639, 218, PANEL), 0);
    EXPECT_EQ(inkedPixels(576, 0, 639, 176, PANEL), 0);
}

TEST_F(HudTest, NoPanelMeansNoText)
{
    FillSurface(TARGET_BACK_BUFFER, 0);
    // The caption is ready, so the bare screen below can only come from DrawHud stopping at the
    // missing panel picture.
    ASSERT_EQ(PrepareCaption("caption"), 0);
    EXPECT_EQ(DrawHud(5, 0, 1), -1);
    EXPECT_EQ(inkedPixels(0, 0, 639, 479, 0), 0);
}

// The pause notice in the user's language, centred over the playing field
// whatever its length: "暂停" is four cells wide, "Paused" six.
TEST_F(HudTest, PauseNoticeIsInTheUsersLanguageAndCentred)
{
    const struct {
        const char* lang;
        int cells;
    } cases[] = {{"zh_CN.UTF-8", 4}, {nullptr, 4}, {"en_US.UTF-8", 6}};
    for (const auto& c : cases) {
        locale.setLang(c.lang);
        FillSurface(TARGET_BACK_BUFFER, 0);
        ASSERT_EQ(DrawPauseNotice(), 0);
        // Starts as an empty range, with right below left. If nothing is drawn it stays so, and
        // the check after the loop reports it.
        int left = 640, right = -1;
        for (int y = 215; y < 245; ++y)
            for (int x = 0; x < SIDE_PANEL_X; ++x)
                if (backPixel(x, y) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const char* what = c.lang ? c.lang : "unset";
        ASSERT_GE(right, left) << what << ": nothing drawn";
        // The ink lies within the text's cells, which are centred on the field.
        const int cellsLeft = (SIDE_PANEL_X - c.cells * 8) / 2;
        // A cell is 8 pixels wide. On a field of 576 pixels "Paused" takes 48 and starts at (576 -
        // 48) / 2 = 264.
        EXPECT_GE(left, cellsLeft) << what;
        EXPECT_LT(right, cellsLeft + c.cells * 8) << what;
        // Glyphs need not touch the edges of their cells, so two cells of slack are allowed: the
        // ink of "Paused" must still span more than 32 pixels. A notice cut short would fail here.
        EXPECT_GT(right - left, (c.cells - 2) * 8) << what;
    }
}

TEST_F(HudTest, PointerDrawsFromItsHotSpot)
{
    // Column x of the pointer picture has red x + 1 (no black, which is its key).
    writeFile(directory + "/bmps/cursor2.bmp",
              makeBitmap(16, 16, [](int x, int) { return uint32_t(x + 1) << 16; }));
    ASSERT_EQ(InitPointer(), 0);

    FillSurface(TARGET_BACK_BUFFER, 0x00FF00);
    // The hot spot lies 7 pixels right of the picture's left edge and on its top row, so pointing
    // at (3, 50) draws from (-4, 50). The first four columns are clipped, and screen column 0
    // shows picture column 4. The last picture column, 15, falls on screen column 11, and column
    // 12 is background again.
    ASSERT_EQ(DrawPointer(3, 50), 0);
    EXPECT_EQ(backPixel(0, 50), uint32_t(4 + 1) << 16); // picture starts at x = -4
    EXPECT_EQ(backPixel(11, 65), uint32_t(15 + 1) << 16);
    EXPECT_EQ(backPixel(12, 50), 0x00FF00u);
    EXPECT_EQ(backPixel(0, 49), 0x00FF00u);
}

} // namespace
