/*
 * Works out where a picture lies on a screen or in a window, and maps screen positions back onto
 * it. Both fits fill the same record, whose offset and size the reverse mapping relies on.
 */
#include "pictureFit.h"

#include <algorithm>

PictureFit fitPicture(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight)
{
    PictureFit fit{};
    // The side that limits the scale fills the screen; the other keeps the
    // aspect, rounded to the nearest pixel.
    if (static_cast<long long>(screenWidth) * pictureHeight <= static_cast<long long>(screenHeight) * pictureWidth) {
        fit.width = screenWidth;
        // Adding half the divisor before dividing rounds to nearest; the long long products avoid
        // int overflow.
        fit.height = static_cast<int>((2LL * screenWidth * pictureHeight + pictureWidth) / (2LL * pictureWidth));
    } else {
        fit.height = screenHeight;
        // For 640 x 480 on 1920 x 1080 the height limits: the width becomes 1440, x is 240 and the
        // whole factor 2, so filtering is needed.
        fit.width = static_cast<int>((2LL * screenHeight * pictureWidth + pictureHeight) / (2LL * pictureHeight));
    }
    fit.x = (screenWidth - fit.width) / 2;
    fit.y = (screenHeight - fit.height) / 2;
    fit.wholeFactor = std::max(1, std::min(screenWidth / pictureWidth, screenHeight / pictureHeight));
    fit.linear = fit.width != fit.wholeFactor * pictureWidth || fit.height != fit.wholeFactor * pictureHeight;
    return fit;
}

PictureFit fitPictureWhole(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight)
{
    PictureFit fit{};
    fit.wholeFactor = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    fit.width = fit.wholeFactor * pictureWidth;
    fit.height = fit.wholeFactor * pictureHeight;
    // A window smaller than the picture would give a negative offset; zero keeps the top-left
    // corner visible.
    fit.x = std::max(0, (windowWidth - fit.width) / 2);
    fit.y = std::max(0, (windowHeight - fit.height) / 2);
    fit.linear = false;
    return fit;
}

// One axis: the picture coordinate under `screen`, clamped to the picture.
static int toPicture(int screen, int offset, int shownSize, int pictureSize)
{
    if (shownSize <= 0)
        return 0;
    // With offset 240 and shown width 1440, screen column 960 maps to 320, while column 0 gives
    // -106 and is clamped to 0.
    long long coordinate = static_cast<long long>(screen - offset) * pictureSize / shownSize;
    return static_cast<int>(std::clamp<long long>(coordinate, 0, pictureSize - 1));
}

void screenToPicture(const PictureFit& fit, int pictureWidth, int pictureHeight, int screenX, int screenY,
                     int* pictureX, int* pictureY)
{
    *pictureX = toPicture(screenX, fit.x, fit.width, pictureWidth);
    *pictureY = toPicture(screenY, fit.y, fit.height, pictureHeight);
}
