/*
 * Builds 24-bit BMP images in memory and puts them on disk for the graphics tests. makeBitmap asks
 * a pixel function for every colour, and writeSolidBitmap passes its result straight on to
 * writeFile. A file or folder that cannot be made throws, so a test does not go on without its
 * input.
 */
#include "bitmapFixture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// The vector must already reach past the bytes written; nothing here grows it.
void putU16(std::vector<uint8_t>* bytes, size_t offset, uint16_t value)
{
    (*bytes)[offset] = value & 0xFF;
    (*bytes)[offset + 1] = value >> 8;
}

void putU32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = value >> (8 * i) & 0xFF;
}

std::vector<uint8_t> makeBitmap(int width, int height, const PixelFunction& pixel)
{
    // Rows are padded to a multiple of four bytes: width 30 needs 90 bytes and gets (90 + 3) / 4 *
    // 4 = 92.
    size_t rowLength = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    size_t imageSize = rowLength * height;
    std::vector<uint8_t> bytes(54 + imageSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    putU32(&bytes, 2, static_cast<uint32_t>(bytes.size()));
    putU32(&bytes, 10, 54);
    putU32(&bytes, 14, 40);
    putU32(&bytes, OFFSET_WIDTH, width);
    putU32(&bytes, OFFSET_HEIGHT, height);
    putU16(&bytes, 14 + 12, 1);
    putU16(&bytes, OFFSET_BIT_COUNT, 24);
    putU32(&bytes, OFFSET_IMAGE_SIZE, static_cast<uint32_t>(imageSize));
    // Padding bytes get a value that would show as skew if read as pixels.
    for (int y = 0; y < height; ++y) {
        // The file stores its bottom row first, so y = 0 lands in the last row.
        uint8_t* row = bytes.data() + 54 + rowLength * (height - 1 - y);
        for (size_t i = static_cast<size_t>(width) * 3; i < rowLength; ++i)
            row[i] = 0xA5;
        for (int x = 0; x < width; ++x) {
            uint32_t rgb = pixel(x, y);
            // Blue comes first: 0x5080FF is stored as FF 80 50.
            row[3 * x] = rgb & 0xFF;
            row[3 * x + 1] = rgb >> 8 & 0xFF;
            row[3 * x + 2] = rgb >> 16 & 0xFF;
        }
    }
    return bytes;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void writeSolidBitmap(const std::string& path, int width, int height, uint32_t rgb)
{
    writeFile(path, makeBitmap(width, height, [rgb](int, int) { return rgb; }));
}

std::string makeTemporaryDirectory()
{
    // mkdtemp replaces the Xs in place, so this must be a writable array.
    char pattern[] = "/tmp/brinkoGraphicsXXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}
