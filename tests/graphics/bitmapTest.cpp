/*
 * Checks the way from a bitmap file to a display slot: reading and refusing files, converting
 * pixels and colour keys to the display's depth, and replacing a slot's surface. Most tests open a
 * display with openAt, write a file into a fresh folder, load it with LoadSlot and compare what
 * slotPixel returns. The hostile cases all start from one good image and spoil it before it is
 * written. Row flipping is tested alone on a small array.
 */
#include "bitmap.h"
#include "bitmapFixture.h"
#include "headlessDisplay.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Gives each test its own folder. No display is opened here, because the tests need different
// depths and call openAt themselves.
class BitmapTest : public HeadlessDisplay {
protected:
    void SetUp() override { directory = makeTemporaryDirectory(); }
    void TearDown() override
    {
        // This override replaces the base's TearDown, so the base's has to be called by hand.
        HeadlessDisplay::TearDown();
        std::filesystem::remove_all(directory);
    }
    std::string path(const std::string& name) const { return directory + "/" + name; }
    std::string directory;
};

// A pattern in which every pixel of a row and column differs.
uint32_t pattern(int x, int y)
{
    // Each channel stays within a byte for the 30 x 7 pictures used here: the largest red is 29 *
    // 8 + 3 = 235. Pixel (1, 2) has red 11, green 37 and blue 13, which is 0x0B250D. Swapped
    // channels, shifted columns or reversed rows therefore show up.
    return uint32_t(x * 8 + 3) << 16 | uint32_t(y * 16 + 5) << 8 | uint32_t((x * 7 + y * 3) & 0xFF);
}

struct ConversionCase {
    int bitsPerPixel;
    uint32_t rgb;
    uint32_t pixel;
};

class ConversionTest : public BitmapTest, public ::testing::WithParamInterface<ConversionCase> {};

// Both the loaded pixel and the colour key set on the surface follow the
// same conversion.
TEST_P(ConversionTest, PixelsAndKeysFollowTheDisplayFormat)
{
    const ConversionCase& c = GetParam();
    openAt(c.bitsPerPixel);
    writeSolidBitmap(path("a.bmp"), 3, 2, c.rgb);
    // The picture's own colour serves as the key, so one expected value covers both the stored
    // pixel and the key.
    ASSERT_EQ(LoadSlot(MEMORY_VIDEO, static_cast<int>(c.rgb), path("a.bmp").c_str(), 31), 0);
    EXPECT_EQ(slotPixel(31, 2, 1), c.pixel);
    EXPECT_EQ(ConvertColour(c.rgb), c.pixel);
    Uint32 key = 0;
    ASSERT_EQ(SDL_GetColorKey(display.slots[31].surface, &key), 0);
    EXPECT_EQ(key, c.pixel);
}

// At 16 bits 0x5080FF keeps 5, 6 and 5 bits: red 10, green 32 and blue 31 give 0x5000 + 0x400 +
// 0x1F = 0x541F. At 15 bits green also keeps only 5 bits and becomes 16, giving 0x2800 + 0x200 +
// 0x1F = 0x2A1F.
INSTANTIATE_TEST_SUITE_P(Depths, ConversionTest,
                         ::testing::Values(ConversionCase{16, 0xFFFFFF, 0xFFFF}, ConversionCase{16, 0x5080FF, 0x541F},
                                           ConversionCase{15, 0xFFFFFF, 0x7FFF}, ConversionCase{15, 0x5080FF, 0x2A1F},
                                           ConversionCase{32, 0x5080FF, 0x005080FF},
                                           ConversionCase{24, 0x5080FF, 0x5080FF}));

// 30 pixels of 3 bytes leave 2 padding bytes per row; every pixel must land
// where it belongs, top row first, at each depth.
TEST_F(BitmapTest, PaddedRowsLoadWithoutSkewAtEveryDepth)
{
    for (int bits : {32, 24, 16}) {
        SCOPED_TRACE(bits);
        openAt(bits);
        writeFile(path("wide.bmp"), makeBitmap(30, 7, pattern));
        ASSERT_EQ(LoadSlot(MEMORY_SYSTEM, NO_COLOUR_KEY, path("wide.bmp").c_str(), 20), 0);
        int width = 0, height = 0;
        ASSERT_EQ(SlotSize(20, &width, &height), 0);
        EXPECT_EQ(width, 30);
        EXPECT_EQ(height, 7);
        // The expected pixel comes from ConvertColour, which ConversionTest holds to fixed
        // numbers, so this loop only has to prove the positions.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(slotPixel(20, x, y), ConvertColour(pattern(x, y))) << x << "," << y;
        // Closed inside the loop so that the next openAt starts afresh at another depth.
        CloseDisplay();
    }
}

TEST_F(BitmapTest, ReloadReplacesTheSurfaceAndAFailedLoadKeepsIt)
{
    openAt(32);
    writeSolidBitmap(path("small.bmp"), 4, 4, 0x112233);
    writeSolidBitmap(path("large.bmp"), 40, 10, 0x445566);
    ASSERT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("small.bmp").c_str(), 7), 0);
    ASSERT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("large.bmp").c_str(), 7), 0);
    int width = 0, height = 0;
    SlotSize(7, &width, &height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 10);
    // The last corner of the large picture lies outside the old 4 x 4 surface, so it can only come
    // from the new one.
    EXPECT_EQ(slotPixel(7, 39, 9), 0x445566u);

    // The pointer itself is compared: a failed load must leave the very same surface in place, not
    // an equal copy. One load fails for want of a file, the other on a file of four bytes.
    SDL_Surface* kept = display.slots[7].surface;
    EXPECT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("missing.bmp").c_str(), 7), -1);
    writeFile(path("bad.bmp"), std::vector<uint8_t>{'B', 'M', 1, 2});
    EXPECT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("bad.bmp").c_str(), 7), -1);
    EXPECT_EQ(display.slots[7].surface, kept);
    SlotSize(7, &width, &height);
    EXPECT_EQ(width, 40);
}

TEST_F(BitmapTest, SlotNumbersOutsideTheTableAreRefused)
{
    openAt(32);
    writeSolidBitmap(path("a.bmp"), 2, 2, 0);
    // The file is good and the display open, so only the slot number can cause the refusal.
    EXPECT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("a.bmp").c_str(), 71), -1);
    EXPECT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("a.bmp").c_str(), -1), -1);
}

// Files a user may have replaced: each spoils one thing about a good
// 30 x 7 file and must be refused without touching memory outside buffers
// (the sanitizer build checks the latter).
struct HostileCase {
    // Becomes the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Gets the whole file image and may patch fields or change its length.
    std::function<void(std::vector<uint8_t>*)> spoil;
};

class HostileFileTest : public BitmapTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFileTest, IsRefused)
{
    openAt(32);
    // The good image has 7 rows of 92 bytes, 644 in all, behind 54 bytes of headers: 698 bytes.
    std::vector<uint8_t> bytes = makeBitmap(30, 7, pattern);
    GetParam().spoil(&bytes);
    writeFile(path("hostile.bmp"), bytes);
    BitmapFile bitmap;
    EXPECT_EQ(ReadBitmapFile(&bitmap, path("hostile.bmp").c_str()), -1);
    // The reader is tried alone and then through LoadSlot, which must pass the refusal on and
    // leave the slot empty.
    EXPECT_EQ(LoadSlot(MEMORY_SYSTEM, 0, path("hostile.bmp").c_str(), 3), -1);
    EXPECT_EQ(display.slots[3].surface, nullptr);
}

// The sizes are chosen against the 644 bytes of pixels. Eight rows would need 736 bytes, and a
// width of 40 needs 120 * 7 = 840. The width 0x55555556 times 3 is 0x100000002, which wraps to 2
// in 32 bits and would look like a tiny row that fits. An image size of 698 - 20 = 678 would start
// the pixels at byte 20, inside the headers.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        HostileCase{"WrongType", [](auto* b) { (*b)[0] = 'X'; }},
        HostileCase{"ThirtyTwoBits", [](auto* b) { putU16(b, OFFSET_BIT_COUNT, 32); }},
        HostileCase{"OneBit", [](auto* b) { putU16(b, OFFSET_BIT_COUNT, 1); }},
        HostileCase{"ImageSizeZero", [](auto* b) { putU32(b, OFFSET_IMAGE_SIZE, 0); }},
        HostileCase{"ImageSizePastTheFile", [](auto* b) { putU32(b, OFFSET_IMAGE_SIZE, 0x7FFFFFF0); }},
        HostileCase{"ImageSizeIntoTheHeaders", [](auto* b) { putU32(b, OFFSET_IMAGE_SIZE, uint32_t(b->size() - 20)); }},
        HostileCase{"RowsPastTheImage", [](auto* b) { putU32(b, OFFSET_HEIGHT, 8); }},
        HostileCase{"WidthPastTheImage", [](auto* b) { putU32(b, OFFSET_WIDTH, 40); }},
        HostileCase{"HugeWidthThatWrapsTheRowLength", [](auto* b) { putU32(b, OFFSET_WIDTH, 0x55555556); }},
        HostileCase{"AbsurdSides", [](auto* b) { putU32(b, OFFSET_WIDTH, 100000); putU32(b, OFFSET_HEIGHT, 1); }},
        HostileCase{"NegativeHeight", [](auto* b) { putU32(b, OFFSET_HEIGHT, uint32_t(-7)); }},
        HostileCase{"ZeroWidth", [](auto* b) { putU32(b, OFFSET_WIDTH, 0); }},
        HostileCase{"Compressed", [](auto* b) { putU32(b, OFFSET_COMPRESSION, 1); }},
        HostileCase{"CutInTheInformationHeader", [](auto* b) { b->resize(30); }},
        HostileCase{"CutInThePixels", [](auto* b) { b->resize(b->size() - 100); }},
        HostileCase{"Empty", [](auto* b) { b->clear(); }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// 8- and 16-bit files pass the reader but have no conversion.
TEST_F(BitmapTest, EightBitFilesAreReadButNotMadeIntoSlots)
{
    openAt(32);
    // Eight pixels of one byte need no padding, so two rows take 16 bytes.
    std::vector<uint8_t> bytes(54 + 8 * 2, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(&bytes, OFFSET_WIDTH, 8);
    putU32(&bytes, OFFSET_HEIGHT, 2);
    putU16(&bytes, OFFSET_BIT_COUNT, 8);
    putU32(&bytes, OFFSET_IMAGE_SIZE, 16);
    writeFile(path("eight.bmp"), bytes);
    BitmapFile bitmap;
    ASSERT_EQ(ReadBitmapFile(&bitmap, path("eight.bmp").c_str()), 0);
    EXPECT_EQ(bitmap.rowLength, 8);
    EXPECT_EQ(CreateSlotFromBitmap(&bitmap, MEMORY_SYSTEM, 0, 3), -1);
    EXPECT_EQ(display.slots[3].surface, nullptr);
}

TEST(FlipRows, ReversesRowOrder)
{
    // With three rows the outer two change places and the middle one stays.
    uint8_t rows[] = {1, 1, 2, 2, 3, 3};
    ASSERT_EQ(FlipRows(rows, 2, 3), 0);
    EXPECT_EQ(std::vector<uint8_t>(rows, rows + 6), (std::vector<uint8_t>{3, 3, 2, 2, 1, 1}));
}

// ImageMagick writes its own headers (a larger information header by
// default); the game takes the pixel array from the file's end and must see
// the same pixels either way.
TEST_F(BitmapTest, FilesWrittenByImageMagickLoadWithTheSamePixels)
{
    // The shell returns a non-zero status when it cannot find the program, so the test is skipped,
    // not failed.
    if (std::system("convert -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    openAt(32);
    writeFile(path("own.bmp"), makeBitmap(30, 7, pattern));
    // "BMP3:" asks for the older header form. It must stand before the whole path, so the code
    // below tells the two outputs apart by their first letter and skips the five characters of the
    // prefix to get the file name.
    for (const char* output : {"im.bmp", "BMP3:im3.bmp"}) {
        SCOPED_TRACE(output);
        std::string command = "convert '" + path("own.bmp") + "' -type TrueColor '" +
                              (output[0] == 'B' ? "BMP3:" + path(output + 5) : path(output)) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::string written = path(output[0] == 'B' ? output + 5 : output);
        ASSERT_EQ(LoadSlot(MEMORY_SYSTEM, NO_COLOUR_KEY, written.c_str(), 9), 0);
        ASSERT_EQ(display.slots[9].width, 30);
        // At 32 bits a converted pixel equals its 0x00RRGGBB value, so the pattern is compared
        // directly.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(slotPixel(9, x, y), pattern(x, y)) << x << "," << y;
    }
}

} // namespace
