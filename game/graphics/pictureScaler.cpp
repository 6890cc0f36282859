#include "pictureScaler.h"

#include "vectorVersions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The screen pixel n of `shown` samples the whole-factor picture (size
// `factor` x `size`) linearly at its middle; the two samples it falls between
// come from one picture pixel, or from two neighbours, which is where the
// weight is not 0. Sampling at the whole factor keeps the blends to the
// edges of art pixels, so the art stays sharp.
static void prepareAxis(ScaleAxis* axis, int size, int shown, int factor)
{
    axis->first.resize(shown);
    axis->weight.resize(shown);
    int whole = size * factor;
    for (int n = 0; n < shown; ++n) {
        double u = (n + 0.5) * whole / shown - 0.5;
        int left = std::clamp(static_cast<int>(std::floor(u)), 0, whole - 1);
        int right = std::min(left + 1, whole - 1);
        double fraction = std::clamp(u - left, 0.0, 1.0);
        axis->first[n] = left / factor;
        axis->weight[n] = left / factor == right / factor ? 0 : static_cast<uint16_t>(std::lround(fraction * 256));
        // The next pixel is always read, so the last one is taken as the
        // next of its left neighbour, with the whole weight.
        if (axis->first[n] == size - 1 && size > 1) {
            axis->first[n] = size - 2;
            axis->weight[n] = 256;
        }
    }
}

void preparePictureScaler(PictureScaler* scaler, int pictureWidth, int pictureHeight, const PictureFit& fit)
{
    scaler->pictureWidth = pictureWidth;
    scaler->pictureHeight = pictureHeight;
    scaler->fit = fit;
    prepareAxis(&scaler->columns, pictureWidth, fit.width, fit.wholeFactor);
    prepareAxis(&scaler->rows, pictureHeight, fit.height, fit.wholeFactor);
    for (std::vector<uint32_t>& line : scaler->lines)
        line.assign(fit.width, 0);
    scaler->lineRow[0] = scaler->lineRow[1] = -1;
}

// Two pixels blended with `take` (0 to 256) of `b`, each channel to
// (a * (256 - take) + b * take) >> 8: two channels at a time, each in its
// own 16 bits of a 32-bit product, which the largest sum 255 * 256 fits.
static inline uint32_t blendPixels(uint32_t a, uint32_t b, uint32_t take)
{
    const uint32_t keep = 256 - take;
    uint32_t blueRed = ((a & 0x00FF00FF) * keep + (b & 0x00FF00FF) * take) >> 8 & 0x00FF00FF;
    uint32_t greenTop = ((a >> 8 & 0x00FF00FF) * keep + (b >> 8 & 0x00FF00FF) * take) & 0xFF00FF00;
    return blueRed | greenTop;
}

// Every screen pixel blends its two picture pixels, a weight of 0 included:
// the weights alternate too often for a branch to pay.
VECTOR_VERSIONS
static void scaleAcross(const ScaleAxis& columns, const uint32_t* row, uint32_t* __restrict out)
{
    const int* first = columns.first.data();
    const uint16_t* take = columns.weight.data();
    const int count = static_cast<int>(columns.first.size());
    for (int n = 0; n < count; ++n) {
        uint64_t pair; // the pixel (low half, little-endian) and its right neighbour, read at once
        std::memcpy(&pair, row + first[n], sizeof pair);
        out[n] = blendPixels(static_cast<uint32_t>(pair), static_cast<uint32_t>(pair >> 32), take[n]);
    }
}

// Two scaled rows blended with one weight, channel by channel in 16-bit
// arithmetic.
VECTOR_VERSIONS
static void blendRows(const uint32_t* upper, const uint32_t* lower, uint32_t weight, int width, uint32_t* out)
{
    const uint8_t* __restrict a = reinterpret_cast<const uint8_t*>(upper);
    const uint8_t* __restrict b = reinterpret_cast<const uint8_t*>(lower);
    uint8_t* __restrict o = reinterpret_cast<uint8_t*>(out);
    const uint16_t keep = static_cast<uint16_t>(256 - weight), take = static_cast<uint16_t>(weight);
    for (int i = 0; i < width * 4; ++i)
        o[i] = static_cast<uint8_t>((a[i] * keep + b[i] * take) >> 8);
}

// Picture row `row` scaled across, from the two kept lines or made now
// (rows are visited downwards, so the older line is the one to replace).
static const uint32_t* scaledRow(PictureScaler* scaler, const uint32_t* picture, int picturePitch, int row)
{
    for (int i = 0; i < 2; ++i)
        if (scaler->lineRow[i] == row)
            return scaler->lines[i].data();
    int slot = scaler->lineRow[0] < scaler->lineRow[1] ? 0 : 1;
    const uint32_t* source = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(picture) + row * picturePitch);
    scaleAcross(scaler->columns, source, scaler->lines[slot].data());
    scaler->lineRow[slot] = row;
    return scaler->lines[slot].data();
}

void scalePicture(PictureScaler* scaler, const uint32_t* picture, int picturePitch, uint32_t* screen, int screenPitch)
{
    scaler->lineRow[0] = scaler->lineRow[1] = -1; // a new picture
    const int width = scaler->fit.width;
    const int height = scaler->fit.height;
    for (int y = 0; y < height; ++y) {
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(screen) + y * screenPitch);
        int row = scaler->rows.first[y];
        uint32_t w = scaler->rows.weight[y];
        const uint32_t* upper = scaledRow(scaler, picture, picturePitch, row);
        if (w == 0) {
            std::memcpy(out, upper, width * sizeof(uint32_t));
            continue;
        }
        blendRows(upper, scaledRow(scaler, picture, picturePitch, row + 1), w, width, out);
    }
}
