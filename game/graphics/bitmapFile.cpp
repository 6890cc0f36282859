#include "bitmap.h"

#include "regularFile.h"

#include <string>
#include <cstring>
#include <new>

// Limits for files a user may have replaced: no picture of the game comes
// near them, and they keep every size computation far from overflow.
constexpr int MAX_BITMAP_SIDE = 16384;
constexpr uint32_t MAX_IMAGE_SIZE = 64u * 1024 * 1024;
constexpr long HEADERS_SIZE = 14 + 40;
// The file around the pixel array: headers, colour table, slack.
constexpr size_t MAX_BITMAP_FILE = MAX_IMAGE_SIZE + (1u << 20);

static uint32_t readU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

static int readRecord(BitmapFile* bitmap, const std::string& file)
{
    if (file.size() < static_cast<size_t>(HEADERS_SIZE))
        return -1;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    std::memcpy(bitmap->fileHeader, bytes, 14);
    if ((bitmap->fileHeader[0] | bitmap->fileHeader[1] << 8) != 0x4D42)
        return -1;
    std::memcpy(bitmap->infoHeader, bytes + 14, 40);
    const uint8_t* info = bitmap->infoHeader;
    int32_t width = static_cast<int32_t>(readU32(info + 4));
    int32_t height = static_cast<int32_t>(readU32(info + 8));
    int bitCount = info[14] | info[15] << 8;
    uint32_t compression = readU32(info + 16);
    uint32_t imageSize = readU32(info + 20);

    if (bitCount != 8 && bitCount != 16 && bitCount != 24)
        return -1;
    // Compressed and top-down (negative height) files are not read; nor
    // empty or absurd pictures.
    if (compression != 0 || width <= 0 || height <= 0 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE)
        return -1;
    long long rowLength = (static_cast<long long>(width) * bitCount + 31) / 32 * 4;
    if (imageSize == 0 || imageSize > MAX_IMAGE_SIZE || rowLength * height > imageSize)
        return -1;

    // The pixel array is the last imageSize bytes of the file; it must not
    // reach back into the headers.
    if (static_cast<long long>(imageSize) > static_cast<long long>(file.size()) - HEADERS_SIZE)
        return -1;

    FreeBitmapPixels(bitmap);
    bitmap->pixels.reset(new (std::nothrow) uint8_t[imageSize]);
    if (!bitmap->pixels)
        return -1;
    std::memcpy(bitmap->pixels.get(), bytes + file.size() - imageSize, imageSize);
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitCount = bitCount;
    bitmap->imageSize = imageSize;
    bitmap->rowLength = static_cast<int>(rowLength);
    // Rows top-down from here on.
    FlipRows(bitmap->pixels.get(), bitmap->rowLength, height);
    return 0;
}

int ReadBitmapFile(BitmapFile* bitmap, const char* path)
{
    std::string file;
    if (readRegularFile(path, MAX_BITMAP_FILE, &file) != 0 || file.size() > MAX_BITMAP_FILE)
        return -1;
    return readRecord(bitmap, file);
}

int FreeBitmapPixels(BitmapFile* bitmap)
{
    bitmap->pixels.reset();
    bitmap->width = 0;
    bitmap->height = 0;
    bitmap->bitCount = 0;
    bitmap->imageSize = 0;
    bitmap->rowLength = 0;
    return 0;
}

int FlipRows(uint8_t* buffer, int rowLength, int rows)
{
    if (rowLength <= 0 || rows <= 0)
        return 0;
    size_t total = static_cast<size_t>(rowLength) * static_cast<size_t>(rows);
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[total]);
    if (!copy)
        return -1;
    std::memcpy(copy.get(), buffer, total);
    for (int i = 0; i < rows; ++i)
        std::memcpy(buffer + static_cast<size_t>(rows - 1 - i) * rowLength,
                    copy.get() + static_cast<size_t>(i) * rowLength, rowLength);
    return 0;
}
