// Where full screen puts the 640 x 480 picture on screens of common sizes,
// where a resized game window puts it (whole factors only), and how a
// screen position becomes a picture position for the pointer.
#include "pictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    int screenWidth, screenHeight;
    PictureFit expected;
};

class PictureFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFitTest, KeepsTheAspectCentredWithTheLargestWholeFactor)
{
    const FitCase& c = GetParam();
    PictureFit fit = fitPicture(640, 480, c.screenWidth, c.screenHeight);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
    EXPECT_EQ(fit.wholeFactor, c.expected.wholeFactor);
    EXPECT_EQ(fit.linear, c.expected.linear);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PictureFitTest,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480, 1, false}},       // one to one
                      FitCase{1280, 960, {0, 0, 1280, 960, 2, false}},     // a whole factor fills it
                      FitCase{1280, 1024, {0, 32, 1280, 960, 2, false}},   // 5:4, bars above and below
                      FitCase{2560, 1440, {320, 0, 1920, 1440, 3, false}}, // 16:9 at a whole factor
                      FitCase{1024, 768, {0, 0, 1024, 768, 1, true}},      // 1.6
                      FitCase{1280, 720, {160, 0, 960, 720, 1, true}},     // 1.5, bars left and right
                      FitCase{1920, 1080, {240, 0, 1440, 1080, 2, true}},  // 2.25
                      FitCase{1366, 768, {171, 0, 1024, 768, 1, true}},    // odd bar width
                      FitCase{320, 240, {0, 0, 320, 240, 1, true}}));      // smaller than the picture

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, ShowsTheLargestWholeFactorSharpAndCentred)
{
    const FitCase& c = GetParam();
    PictureFit fit = fitPictureWhole(640, 480, c.screenWidth, c.screenHeight);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
    EXPECT_EQ(fit.wholeFactor, c.expected.wholeFactor);
    EXPECT_FALSE(fit.linear);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowFitTest,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480, 1, false}},
                      FitCase{1280, 960, {0, 0, 1280, 960, 2, false}},
                      FitCase{1279, 960, {319, 240, 640, 480, 1, false}},  // just short of 2x
                      FitCase{1920, 1017, {320, 28, 1280, 960, 2, false}}, // a maximised window
                      FitCase{2000, 1500, {40, 30, 1920, 1440, 3, false}},
                      FitCase{600, 400, {0, 0, 640, 480, 1, false}}));     // smaller: from the corner

// In a 1280 x 960 window every picture pixel is two by two.
TEST(WindowFitTest, PointerMapsBackThroughTheWholeFactor)
{
    const PictureFit fit = fitPictureWhole(640, 480, 1280, 960);
    int x = -1, y = -1;
    screenToPicture(fit, 640, 480, 600, 560, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 280);
    screenToPicture(fit, 640, 480, 1279, 959, &x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    screenToPicture(fit, 640, 480, 1, 1, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

struct PointCase {
    int screenX, screenY;
    int pictureX, pictureY;
};

class ScreenToPictureTest : public ::testing::TestWithParam<PointCase> {};

// On 1920 x 1080 the picture spans x 240 to 1679 at 2.25 screen pixels per
// picture pixel.
TEST_P(ScreenToPictureTest, MapsAndClampsOverTheBars)
{
    const PointCase& c = GetParam();
    PictureFit fit = fitPicture(640, 480, 1920, 1080);
    int x = -1, y = -1;
    screenToPicture(fit, 640, 480, c.screenX, c.screenY, &x, &y);
    EXPECT_EQ(x, c.pictureX);
    EXPECT_EQ(y, c.pictureY);
}

INSTANTIATE_TEST_SUITE_P(Points, ScreenToPictureTest,
                         ::testing::Values(PointCase{240, 0, 0, 0},        // the picture's corner
                                           PointCase{960, 540, 320, 240},  // the middle
                                           PointCase{1679, 1079, 639, 479}, // the far corner
                                           PointCase{241, 2, 0, 0},         // within the first art pixel
                                           PointCase{243, 3, 1, 1},         // the second art pixel
                                           PointCase{100, 500, 0, 222},     // over the left bar
                                           PointCase{239, 500, 0, 222},     // just left of the picture
                                           PointCase{1900, 500, 639, 222},  // over the right bar
                                           PointCase{-5, -5, 0, 0},         // outside the window
                                           PointCase{5000, 5000, 639, 479}));

} // namespace
