// Feeds arbitrary files to the bitmap reader and the slot conversion, then
// draws the result with a source rectangle taken from the input.
//
// Byte 0 picks the display depth (bits 0-1), the memory (bit 2), whether the
// file is written as given or behind a well-formed header (bit 5), keyed
// drawing (bit 6) and the colour key (bit 7). With the header, bytes 1 to 7
// give its width, height, bit count, image size and compression, so the
// fuzzer reaches the size checks and the pixel conversion at once.
#include "bitmap.h"
#include "displayState.h"
#include "draw.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

static const int depths[] = {32, 24, 16, 15};
static const int bitCounts[] = {24, 8, 16, 32};

static void putU32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = value >> (8 * i) & 0xFF;
}

static std::vector<uint8_t> fileImage(const uint8_t* data, size_t size)
{
    if (!(data[0] & 0x20) || size < 8)
        return std::vector<uint8_t>(data + 1, data + size);
    std::vector<uint8_t> bytes(54, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(&bytes, 14, 40);
    putU32(&bytes, 18, static_cast<uint32_t>(static_cast<int8_t>(data[1])));
    putU32(&bytes, 22, static_cast<uint32_t>(static_cast<int8_t>(data[2])));
    bytes[28] = static_cast<uint8_t>(bitCounts[data[3] & 3]);
    putU32(&bytes, 34, data[4] | data[5] << 8 | (data[6] & 0x0F) << 16);
    bytes[30] = data[7] & 1;
    bytes.insert(bytes.end(), data + 8, data + size);
    return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // A small back buffer keeps a change of depth cheap; clipping works the
    // same at any size.
    int depth = depths[data[0] & 3];
    if (display.open && display.bitsPerPixel != depth)
        CloseDisplay();
    if (!display.open && OpenBackBuffer(64, 48, depth, 8) != 0)
        return 0;

    static const std::string path = "/tmp/brinkoBitmapFuzz" + std::to_string(getpid()) + ".bmp";
    std::vector<uint8_t> bytes = fileImage(data, size);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    BitmapFile bitmap;
    if (ReadBitmapFile(&bitmap, path.c_str()) == 0 &&
        CreateSlotFromBitmap(&bitmap, data[0] >> 2 & 1, data[0] & 0x80 ? NO_COLOUR_KEY : 0x5080FF, 3) == 0) {
        auto at = [&](size_t i) { return i < size ? static_cast<int>(static_cast<int8_t>(data[i])) : 0; };
        Rect source{at(8), at(9), at(10), at(11)};
        DrawSlot(at(12), at(13), &source, 3, data[0] & 0x40);
        DrawSlot(at(14), at(15), nullptr, 3, !(data[0] & 0x40));
    }
    std::remove(path.c_str());
    return 0;
}
