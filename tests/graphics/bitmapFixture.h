#pragma once
// Bitmap files written by the tests themselves, and a display without a
// window for the tests that only draw.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// 0x00RRGGBB of the pixel at (x, y), y counted from the top.
using PixelFunction = std::function<uint32_t(int x, int y)>;

// The bytes of a 24-bit bottom-up BMP file with a 40-byte information header.
std::vector<uint8_t> makeBitmap(int width, int height, const PixelFunction& pixel);

// Little-endian writes into a file image, for spoiling header fields.
void putU16(std::vector<uint8_t>* bytes, size_t offset, uint16_t value);
void putU32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value);

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes a one-colour 24-bit bitmap file.
void writeSolidBitmap(const std::string& path, int width, int height, uint32_t rgb);

// A fresh empty directory under the system's temporary folder.
std::string makeTemporaryDirectory();

// Offsets of the header fields in a file image.
constexpr size_t OFFSET_TYPE = 0;
constexpr size_t OFFSET_WIDTH = 14 + 4;
constexpr size_t OFFSET_HEIGHT = 14 + 8;
constexpr size_t OFFSET_BIT_COUNT = 14 + 14;
constexpr size_t OFFSET_COMPRESSION = 14 + 16;
constexpr size_t OFFSET_IMAGE_SIZE = 14 + 20;
