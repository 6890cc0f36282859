#pragma once
// Where the 640 x 480 picture lies on a full screen, and how it is scaled
// there: the aspect kept, centred between black bars, every art pixel the
// same size. The picture is first repeated by the largest whole factor that
// fits (nearest sampling, so art pixels stay sharp and equal), then, when
// that does not fill the screen, filtered linearly to the final size, which
// spreads the remaining fraction evenly over all art pixels.

struct PictureFit {
    int x, y;          // top-left corner of the picture on the screen
    int width, height; // its size on the screen
    int wholeFactor;   // the nearest-sampled repeat, at least 1
    bool linear;       // the whole factor's picture is then filtered to width x height
};

// The fit of a `pictureWidth` x `pictureHeight` picture on a `screenWidth` x
// `screenHeight` screen (all sizes positive).
PictureFit fitPicture(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

// The fit in a game window of any size: the largest whole factor that
// fits (at least 1), sharp and centred, with no filtering; a window
// smaller than the picture shows it one to one from the corner.
PictureFit fitPictureWhole(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

// The picture pixel under screen position (screenX, screenY): positions over
// the bars are clamped to the picture's nearest edge, so the pointer stops
// there. `pictureWidth` x `pictureHeight` is the picture's own size.
void screenToPicture(const PictureFit& fit, int pictureWidth, int pictureHeight, int screenX, int screenY,
                     int* pictureX, int* pictureY);
