// A picture in memory: 0x00RRGGBB pixels, row by row from the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height, top row first
};

Image makeImage(int width, int height, uint32_t colour);
uint32_t pixelAt(const Image* image, int x, int y);  // 0 outside the picture
void putPixel(Image* image, int x, int y, uint32_t colour);  // ignored outside
void fillRect(Image* image, int x, int y, int width, int height, uint32_t colour);
// A frame of the given thickness just inside the rectangle.
void frameRect(Image* image, int x, int y, int width, int height, int thickness, uint32_t colour);
void fillCircle(Image* image, int cx, int cy, int radius, uint32_t colour);
void fillEllipse(Image* image, int cx, int cy, int rx, int ry, uint32_t colour);
// Copies src onto dst at (x, y); pixels equal to skip are left out when useSkip.
void drawImage(Image* dst, const Image* src, int x, int y, bool useSkip = false, uint32_t skip = 0);
// Copies src scaled by an integer factor (each pixel a factor x factor block).
void drawScaled(Image* dst, const Image* src, int x, int y, int factor, bool useSkip = false, uint32_t skip = 0);
Image mirrored(const Image* src);  // left-right
Image flipped(const Image* src);   // upside down
Image cropped(const Image* src, int x, int y, int width, int height);
// Each pixel the average of a factor x factor block of src.
Image shrunk(const Image* src, int factor);
// Replaces every pixel of colour from with colour to.
void recolour(Image* image, uint32_t from, uint32_t to);
// Every pixel of colour skip that touches (4-neighbourhood) a pixel of another
// colour becomes colour: a one-pixel outline around shapes drawn on skip.
void outlineAround(Image* image, uint32_t skip, uint32_t colour);
