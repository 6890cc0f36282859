#pragma once
// Full screen without a GPU: the 640 x 480 picture scaled on the processor
// as pictureFit.h describes (repeated by the whole factor, then filtered
// linearly to the final size), for 32-bit pixels 0x00RRGGBB. The two steps
// are done as one: each screen pixel is a blend of at most two neighbouring
// picture pixels per axis, with weights prepared once per screen size.
#include <cstdint>
#include <vector>

#include "pictureFit.h"

// One axis of the scale: for every screen pixel the first picture pixel and
// the weight (0 to 256) of the next one, which always exists.
struct ScaleAxis {
    std::vector<int> first;
    std::vector<uint16_t> weight;
};

// Everything a frame's scaling needs, made when the screen size changes, so
// that a frame allocates nothing.
struct PictureScaler {
    int pictureWidth = 0, pictureHeight = 0;
    PictureFit fit{};
    ScaleAxis columns, rows;
    std::vector<uint32_t> lines[2]; // picture rows scaled across, by row number
    int lineRow[2] = {-1, -1};
};

// Prepares `scaler` for a picture of `pictureWidth` x `pictureHeight` shown
// as `fit` says.
void preparePictureScaler(PictureScaler* scaler, int pictureWidth, int pictureHeight, const PictureFit& fit);

// Writes the scaled picture (fit.width x fit.height pixels) from `picture`
// into `screen`, whose first pixel is the picture's top-left corner on the
// screen. Pitches are in bytes.
void scalePicture(PictureScaler* scaler, const uint32_t* picture, int picturePitch, uint32_t* screen, int screenPitch);
