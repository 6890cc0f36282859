#pragma once
// Windows BMP files read into memory and made into surface slots in the
// display's pixel format. Files are untrusted: sizes are checked against the
// file before anything is read or allocated.
#include <cstdint>
#include <memory>

constexpr int MEMORY_VIDEO = 0;
constexpr int MEMORY_SYSTEM = 1;
constexpr int NO_COLOUR_KEY = -1;

// A bitmap file in memory.
struct BitmapFile {
    uint8_t fileHeader[14] = {};    // as read
    uint8_t infoHeader[40] = {};    // as read
    int width = 0;                  // pixels
    int height = 0;                 // pixels, rows stored bottom-up in the file
    int bitCount = 0;               // 8, 16 or 24
    uint32_t imageSize = 0;         // bytes of the pixel array at the file's end
    int rowLength = 0;              // bytes per row, padded to 4
    std::unique_ptr<uint8_t[]> pixels; // imageSize bytes, rows top-down; null when empty
};

// Reads `path` into `bitmap`. Returns 0, or -1 for a missing file, a type
// other than "BM", a bit count other than 8, 16 or 24, a compressed or
// top-down file, absurd or empty dimensions, or a pixel array that is empty,
// larger than the file or too small for the dimensions.
int ReadBitmapFile(BitmapFile* bitmap, const char* path);

// Frees the pixel buffer, if any. Returns 0.
int FreeBitmapPixels(BitmapFile* bitmap);

// Reverses the order of `rows` rows of `rowLength` bytes. Returns 0, or -1
// (buffer unchanged) when no temporary memory could be had.
int FlipRows(uint8_t* buffer, int rowLength, int rows);

// Converts a 24-bit bitmap into the display's pixel format and stores it in
// `slot`, replacing its old surface. `colourKey` is 0x00RRGGBB or
// NO_COLOUR_KEY. `memory` (MEMORY_VIDEO or MEMORY_SYSTEM) is kept for the
// catalogue's sake; every surface lives in system memory here.
// Returns 0, or -1 (the slot keeps what it had).
int CreateSlotFromBitmap(const BitmapFile* bitmap, int memory, int colourKey, int slot);

// ReadBitmapFile into a record of its own, then CreateSlotFromBitmap; the
// file's pixels are freed on return. Returns 0, or -1.
int LoadSlot(int memory, int colourKey, const char* path, int slot);

// The width and height of the picture in `slot`. Returns 0, or -1 when the
// slot is empty or out of range.
int SlotSize(int slot, int* width, int* height);

// The 24-bit colour 0x00RRGGBB as a pixel of the display's format.
uint32_t ConvertColour(uint32_t rgb);
