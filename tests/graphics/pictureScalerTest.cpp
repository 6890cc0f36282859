// Full screen's scaling on the processor: a whole factor repeats pixels
// exactly, blends never leave the range of their two pixels nor read past
// the picture (the sanitizer run watches that), on screens of several sizes.
#include "pictureScaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Scaled {
    PictureFit fit;
    std::vector<uint32_t> screen;
    uint32_t at(int x, int y) const { return screen[static_cast<size_t>(y) * fit.width + x]; }
};

// Scales a `width` x `height` picture (in a buffer of exactly its size) to a
// screen of `screenWidth` x `screenHeight`; only the picture's part is kept.
Scaled scale(const std::vector<uint32_t>& picture, int width, int height, int screenWidth, int screenHeight)
{
    Scaled out;
    out.fit = fitPicture(width, height, screenWidth, screenHeight);
    out.screen.assign(static_cast<size_t>(out.fit.width) * out.fit.height, 0xDEADBEEF);
    PictureScaler scaler;
    preparePictureScaler(&scaler, width, height, out.fit);
    scalePicture(&scaler, picture.data(), width * 4, out.screen.data(), out.fit.width * 4);
    return out;
}

uint32_t patternColour(int x, int y)
{
    return uint32_t(x * 37 % 256) << 16 | uint32_t(y * 91 % 256) << 8 | uint32_t((x + y) * 13 % 256);
}

std::vector<uint32_t> pattern(int width, int height)
{
    std::vector<uint32_t> picture(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[static_cast<size_t>(y) * width + x] = patternColour(x, y);
    return picture;
}

TEST(PictureScalerTest, WholeFactorRepeatsEveryPixelExactly)
{
    for (int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        Scaled out = scale(pattern(640, 480), 640, 480, 640 * factor, 480 * factor);
        ASSERT_FALSE(out.fit.linear);
        int wrong = 0;
        for (int y = 0; y < out.fit.height; ++y)
            for (int x = 0; x < out.fit.width; ++x)
                wrong += out.at(x, y) != patternColour(x / factor, y / factor);
        EXPECT_EQ(wrong, 0);
    }
}

struct ScreenSize {
    int width, height;
};

class PictureScalerBlendTest : public ::testing::TestWithParam<ScreenSize> {};

// Every channel of a screen pixel lies within that channel's range over the
// 2 x 2 picture pixels around its middle, and the picture's corners keep
// their own colours.
TEST_P(PictureScalerBlendTest, BlendsStayBetweenNeighbours)
{
    const ScreenSize& size = GetParam();
    Scaled out = scale(pattern(640, 480), 640, 480, size.width, size.height);
    int outside = 0;
    for (int y = 0; y < out.fit.height; ++y)
        for (int x = 0; x < out.fit.width; ++x) {
            int px = std::min(639, static_cast<int>((x + 0.5) * 640 / out.fit.width - 0.5 + 0.0001));
            int py = std::min(479, static_cast<int>((y + 0.5) * 480 / out.fit.height - 0.5 + 0.0001));
            px = std::max(px, 0);
            py = std::max(py, 0);
            for (int shift : {0, 8, 16}) {
                int low = 255, high = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        int c = patternColour(std::min(px + dx, 639), std::min(py + dy, 479)) >> shift & 0xFF;
                        low = std::min(low, c);
                        high = std::max(high, c);
                    }
                int seen = out.at(x, y) >> shift & 0xFF;
                outside += seen < low || seen > high;
            }
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(out.at(0, 0), patternColour(0, 0));
    EXPECT_EQ(out.at(out.fit.width - 1, out.fit.height - 1), patternColour(639, 479));
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureScalerBlendTest,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1280, 720}, ScreenSize{1024, 768},
                                           ScreenSize{1366, 768}, ScreenSize{3840, 2160}, ScreenSize{800, 600}));

} // namespace
