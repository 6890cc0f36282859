/*
 * Makes the pictures whose pixels the drawing tests look up, and the off-screen display they are
 * drawn on. openFixtureDisplay opens the back buffer first, then writes each bitmap into the
 * caller's folder and loads it into its slot, and clears the buffer last. The colour functions
 * serve both the written files and the tests' expectations, so what pixelAt reads back can be
 * compared exactly. The folder must exist already, because nothing here creates it.
 */
#include "fixtureBitmaps.h"

#include "bitmap.h"
#include "catalogue.h"
#include "display.h"
#include "displayState.h"
#include "draw.h"

#include <fstream>
#include <functional>
#include <vector>

namespace {

void putLittleEndian(std::vector<uint8_t>* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->push_back(uint8_t(value >> (8 * i)));
}

// A 24-bit bottom-up BMP whose pixel (x, y) is colourAt(x, y).
void writeBitmap(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colourAt)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 has 15 bytes of pixels and a row
    // of 16.
    int rowLength = (width * 3 + 3) / 4 * 4;
    uint32_t imageSize = uint32_t(rowLength * height);
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start at that
    // offset.
    putLittleEndian(&file, 54 + imageSize, 4);
    putLittleEndian(&file, 0, 4);
    putLittleEndian(&file, 54, 4);
    putLittleEndian(&file, 40, 4);
    putLittleEndian(&file, uint32_t(width), 4);
    putLittleEndian(&file, uint32_t(height), 4);
    putLittleEndian(&file, 1, 2);
    putLittleEndian(&file, 24, 2);
    putLittleEndian(&file, 0, 4);
    putLittleEndian(&file, imageSize, 4);
    putLittleEndian(&file, 2835, 4);
    putLittleEndian(&file, 2835, 4);
    putLittleEndian(&file, 0, 4);
    putLittleEndian(&file, 0, 4);
    // A positive height in the header means the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            uint32_t c = colourAt(x, y);
            file.push_back(uint8_t(c));       // blue
            file.push_back(uint8_t(c >> 8));  // green
            file.push_back(uint8_t(c >> 16)); // red
        }
        file.resize(file.size() + size_t(rowLength - width * 3), 0);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

int load(const std::string& path, int slot, int skipSlot)
{
    // A skipped slot counts as success, so the display still opens and a test can watch a draw
    // fail for want of that picture.
    if (slot == skipSlot)
        return 0;
    return LoadSlot(MEMORY_SYSTEM, int(KEY), path.c_str(), slot);
}

} // namespace

uint32_t textureColour(int n)
{
    return 0x200000u * uint32_t(n) + 0x10;
}

uint32_t pipePieceColour(int n, int piece)
{
    // Green tells the pipe and blue the piece: pipe 2, piece 3 gives 0x404020.
    return 0x002000u * uint32_t(n) + 0x000008u * uint32_t(piece + 1) + 0x400000;
}

uint32_t decorationColour(int n)
{
    return 0x30u * uint32_t(n) + 0x808000;
}

int openFixtureDisplay(const std::string& folder, int skipSlot)
{
    if (OpenBackBuffer(640, 480, 32, SLOT_COUNT) != 0)
        return -1;
    for (int n = 1; n <= 5; ++n) {
        std::string path = folder + "/texture" + std::to_string(n) + ".bmp";
        writeBitmap(path, 32, 32, [n](int x, int y) { return x < 4 && y < 4 ? KEY : textureColour(n); });
        if (load(path, SLOT_TEXTURE_FIRST + n - 1, skipSlot) != 0)
            return -1;
    }
    for (int n = 1; n <= 3; ++n) {
        std::string path = folder + "/pipe" + std::to_string(n) + ".bmp";
        // Pieces are 32 x 32, two to a row: pixel (40, 70) lies in piece 2 * 2 + 1 = 5.
        writeBitmap(path, 64, 32 * (n + 1), [n](int x, int y) { return pipePieceColour(n, (y / 32) * 2 + x / 32); });
        if (load(path, SLOT_PIPE_FIRST + n - 1, skipSlot) != 0)
            return -1;
    }
    const int decorationWidths[3] = {68, 132, 104};
    for (int n = 1; n <= 3; ++n) {
        std::string path = folder + "/bgItem" + std::to_string(n) + ".bmp";
        writeBitmap(path, decorationWidths[n - 1], 10, [n](int x, int) { return x < 2 ? KEY : decorationColour(n); });
        if (load(path, SLOT_BG_ITEM_FIRST + n - 1, skipSlot) != 0)
            return -1;
    }
    clearBackBuffer();
    return 0;
}

void closeFixtureDisplay()
{
    CloseDisplay();
}

void clearBackBuffer()
{
    FillSurface(TARGET_BACK_BUFFER, ConvertColour(CLEARED));
}

uint32_t pixelAt(int x, int y)
{
    // The top byte is not zero, so if the read leaves this value in place it matches no 0x00RRGGBB
    // colour.
    uint32_t pixel = 0xDEADBEEF;
    ReadBackBufferPixel(x, y, &pixel);
    return pixel;
}
