/*
 * Draws the whole level into a temporary picture, cuts the view from its top left corner and
 * shrinks that by averaging blocks of pixels.
 */
#include "levelThumbnail.h"

#include <algorithm>
#include <cstdint>

#include "levelPicture.h"

Image fittedInto(const Image* src, int size)
{
    const bool wide = src->width >= src->height;
    // With a 640 x 480 source and size 128 the width is 128 and the height 480 * 128 / 640 = 96.
    // The minimum of 1 keeps a very thin source from rounding to an empty picture.
    const int width = wide ? size : std::max(1, src->width * size / src->height);
    const int height = wide ? std::max(1, src->height * size / src->width) : size;
    Image out = makeImage(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // The source rows and columns this pixel covers; at least one each
        // when enlarging.
        const int y0 = static_cast<int>(static_cast<int64_t>(y) * src->height / height);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * src->height / height));
        for (int x = 0; x < width; ++x) {
            // From 640 to 128 pixels, x = 1 covers source columns 5 to 9. The 64-bit product
            // cannot overflow before the division.
            const int x0 = static_cast<int>(static_cast<int64_t>(x) * src->width / width);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * src->width / width));
            uint32_t sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    // The channels are summed apart so that none carries into its neighbour.
                    const uint32_t c = pixelAt(src, sx, sy);
                    sum[0] += c >> 16 & 0xFF;
                    sum[1] += c >> 8 & 0xFF;
                    sum[2] += c & 0xFF;
                }
            // At least 1, because both ranges hold at least one pixel.
            const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            putPixel(&out, x, y, (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n);
        }
    }
    return out;
}

void drawLevelThumbnail(const ArtSet* set, const LevelFile& level, int size, Image* thumbnail)
{
    Image whole;
    drawLevel(set, level, &whole);
    const Image start = cropped(&whole, 0, 0, THUMBNAIL_VIEW_WIDTH, THUMBNAIL_VIEW_HEIGHT);
    *thumbnail = fittedInto(&start, size);
}
