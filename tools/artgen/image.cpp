/*
 * Draws on and reshapes pictures in memory, pixel by pixel. Shapes and copies end in putPixel,
 * which drops whatever falls outside, so callers need not clip first. drawImage is drawScaled at
 * factor 1, and drawScaled paints each source pixel as a fillRect block. The reshaping functions
 * build a new picture and leave their source as it was, while recolour and outlineAround change
 * the picture they are given.
 */
#include "image.h"

Image makeImage(int width, int height, uint32_t colour)
{
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    return image;
}

uint32_t pixelAt(const Image* image, int x, int y)
{
    // The 0 for outside is also plain black, so a caller that must tell them apart has to check
    // the bounds itself, as outlineAround does.
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return 0;
    return image->pixels[static_cast<size_t>(y) * image->width + x];
}

void putPixel(Image* image, int x, int y, uint32_t colour)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return;
    image->pixels[static_cast<size_t>(y) * image->width + x] = colour;
}

void fillRect(Image* image, int x, int y, int width, int height, uint32_t colour)
{
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col)
            putPixel(image, col, row, colour);
}

void frameRect(Image* image, int x, int y, int width, int height, int thickness, uint32_t colour)
{
    fillRect(image, x, y, width, thickness, colour);
    fillRect(image, x, y + height - thickness, width, thickness, colour);
    fillRect(image, x, y, thickness, height, colour);
    fillRect(image, x + width - thickness, y, thickness, height, colour);
}

// Tests each offset against the ellipse equation multiplied out by rx2 * ry2, so a zero radius
// causes no division. The added quarter widens the flat ends: with rx 4 and ry 1 the limit is 16 +
// 4 = 20, which lets in (2, 1) at 4 + 16; without it the top and bottom rows would be one pixel
// wide.
void fillEllipse(Image* image, int cx, int cy, int rx, int ry, uint32_t colour)
{
    // Integer test on doubled coordinates keeps the shape symmetric.
    const long long rx2 = static_cast<long long>(rx) * rx, ry2 = static_cast<long long>(ry) * ry;
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4)
                putPixel(image, cx + dx, cy + dy, colour);
}

void fillCircle(Image* image, int cx, int cy, int radius, uint32_t colour)
{
    fillEllipse(image, cx, cy, radius, radius, colour);
}

void drawImage(Image* dst, const Image* src, int x, int y, bool useSkip, uint32_t skip)
{
    drawScaled(dst, src, x, y, 1, useSkip, skip);
}

void drawScaled(Image* dst, const Image* src, int x, int y, int factor, bool useSkip, uint32_t skip)
{
    for (int row = 0; row < src->height; ++row)
        for (int col = 0; col < src->width; ++col) {
            const uint32_t colour = src->pixels[static_cast<size_t>(row) * src->width + col];
            if (useSkip && colour == skip)
                continue;
            fillRect(dst, x + col * factor, y + row * factor, factor, factor, colour);
        }
}

Image mirrored(const Image* src)
{
    Image out = makeImage(src->width, src->height, 0);
    for (int row = 0; row < src->height; ++row)
        for (int col = 0; col < src->width; ++col)
            putPixel(&out, src->width - 1 - col, row, pixelAt(src, col, row));
    return out;
}

Image flipped(const Image* src)
{
    Image out = makeImage(src->width, src->height, 0);
    for (int row = 0; row < src->height; ++row)
        for (int col = 0; col < src->width; ++col)
            putPixel(&out, col, src->height - 1 - row, pixelAt(src, col, row));
    return out;
}

Image cropped(const Image* src, int x, int y, int width, int height)
{
    Image out = makeImage(width, height, 0);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            putPixel(&out, col, row, pixelAt(src, x + col, y + row));
    return out;
}

void recolour(Image* image, uint32_t from, uint32_t to)
{
    for (uint32_t& pixel : image->pixels)
        if (pixel == from)
            pixel = to;
}

void outlineAround(Image* image, uint32_t skip, uint32_t colour)
{
    const Image before = *image;
    for (int row = 0; row < image->height; ++row)
        for (int col = 0; col < image->width; ++col) {
            if (pixelAt(&before, col, row) != skip)
                continue;
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int i = 0; i < 4; ++i) {
                const int nx = col + dx[i], ny = row + dy[i];
                // pixelAt gives 0 outside, which would pass for a shape whenever skip is another
                // colour and draw a line along the picture's border.
                if (nx < 0 || ny < 0 || nx >= image->width || ny >= image->height)
                    continue;
                const uint32_t n = pixelAt(&before, nx, ny);
                // An outline already in this colour does not count as a shape, so a second call
                // with the same colours adds no second ring.
                if (n != skip && n != colour) {
                    putPixel(image, col, row, colour);
                    break;
                }
            }
        }
}

Image shrunk(const Image* src, int factor)
{
    // factor must be at least 1. Columns and rows that do not fill a block are dropped: a width of
    // 10 at factor 4 gives 2, and columns 8 and 9 go unread.
    Image out = makeImage(src->width / factor, src->height / factor, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint32_t c = pixelAt(src, x * factor + dx, y * factor + dy);
                    sum[0] += c >> 16 & 0xFF;
                    sum[1] += c >> 8 & 0xFF;
                    sum[2] += c & 0xFF;
                }
            // Each channel is averaged alone and rounded down: reds of 255, 255, 255 and 0 at
            // factor 2 give 765 / 4 = 191.
            const uint32_t n = static_cast<uint32_t>(factor * factor);
            putPixel(&out, x, y, (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n);
        }
    return out;
}
