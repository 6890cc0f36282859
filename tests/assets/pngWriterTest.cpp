// The art tools' PNG writer (libpng underneath): what it writes reads back,
// through libpng, as the same pixels in the same order, with the clear
// colour fully transparent when asked; a path it cannot write gives -1; the
// same picture encoded in memory is the same bytes.
#include "imageFiles.h"

#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct ReadBack {
    int width = 0, height = 0;
    std::vector<png_byte> rgba;
};

bool readPng(const std::string& path, ReadBack* out)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    png.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(png.width);
    out->height = static_cast<int>(png.height);
    out->rgba.assign(PNG_IMAGE_SIZE(png), 0);
    const bool done = png_image_finish_read(&png, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return done;
}

TEST(PngWriter, WritesPixelsInOrderWithOrWithoutTheClearColour)
{
    const std::string dir = std::string(WORK_DIR) + "/png";
    std::filesystem::create_directories(dir);
    Image image = makeImage(3, 2, 0x102030);
    putPixel(&image, 1, 0, 0xFF0000);
    putPixel(&image, 2, 0, 0x00FF00);
    putPixel(&image, 0, 1, 0x0000FF);
    putPixel(&image, 2, 1, 0xABCDEF);
    for (const bool useClear : {false, true}) {
        const std::string path = dir + (useClear ? "/clear.png" : "/opaque.png");
        ASSERT_EQ(writePng(path, &image, useClear, 0x102030), 0);
        ReadBack back;
        ASSERT_TRUE(readPng(path, &back)) << path;
        ASSERT_EQ(back.width, 3);
        ASSERT_EQ(back.height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const uint32_t c = pixelAt(&image, x, y);
                const png_byte* p = &back.rgba[static_cast<size_t>(y * 3 + x) * 4];
                EXPECT_EQ(p[0] << 16 | p[1] << 8 | p[2], static_cast<int>(c)) << path << " " << x << "," << y;
                EXPECT_EQ(p[3], useClear && c == 0x102030 ? 0 : 255) << path << " " << x << "," << y;
            }
    }
}

// The bytes made in memory (for writers that write the file themselves)
// are those of the file.
TEST(PngWriter, EncodesInMemoryTheSameBytesAsTheFile)
{
    const std::string path = std::string(WORK_DIR) + "/png/encoded.png";
    std::filesystem::create_directories(std::string(WORK_DIR) + "/png");
    Image image = makeImage(40, 7, 0x4070F0);
    fillRect(&image, 5, 1, 9, 4, 0xC05020);
    ASSERT_EQ(writePng(path, &image), 0);
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string encoded;
    ASSERT_EQ(encodePng(&image, &encoded), 0);
    EXPECT_FALSE(encoded.empty());
    EXPECT_EQ(encoded, written);
}

TEST(PngWriter, ReportsAPathItCannotWrite)
{
    const Image image = makeImage(2, 2, 0);
    EXPECT_EQ(writePng(std::string(WORK_DIR) + "/no such folder/x.png", &image), -1);
}

}  // namespace
