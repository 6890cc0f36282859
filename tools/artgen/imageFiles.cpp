/*
 * Turns pictures into file bytes and back. BMP and PBM are handled by hand, while PNG goes through
 * libpng's simplified interface. Both readers check the header before they make the picture.
 * writeBmp collects the whole file in a string and hands it to writeBytes in one go; writePng and
 * encodePng share pngPixels, which lays out the rows and the description libpng needs. BMP stores
 * its rows bottom-up and its colours as blue, green, red, so both BMP functions turn the order
 * round.
 */
#include "imageFiles.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include <png.h>

#include "regularFile.h"

namespace {

void putLe16(std::string* out, uint32_t v)
{
    out->push_back(static_cast<char>(v & 0xFF));
    out->push_back(static_cast<char>((v >> 8) & 0xFF));
}

void putLe32(std::string* out, uint32_t v)
{
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}

int writeBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps a 0x0A byte in the pixels from becoming CR LF on Windows; trunc empties an
    // old file as soon as it is opened.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return -1;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : -1;
}

uint32_t le32(const std::string& bytes, size_t at)
{
    // char may be signed, so a byte of 0xFF must pass through unsigned char or its sign bits would
    // fill the higher bytes. Nothing is checked here: the caller makes sure that at + 3 is inside.
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

}  // namespace

int readBmp(const std::string& path, Image* image)
{
    constexpr size_t LIMIT = 16u << 20;
    constexpr uint32_t LARGEST_SIDE = 8192;
    std::string bytes;
    if (readRegularFile(path.c_str(), LIMIT, &bytes) != 0 || bytes.size() > LIMIT || bytes.size() < 54 ||
        bytes.compare(0, 2, "BM") != 0)
        return -1;
    const uint32_t offset = le32(bytes, 10), width = le32(bytes, 18), height = le32(bytes, 22);
    // Planes and bits per pixel are neighbouring 16-bit fields, read here as one number: 1 plane
    // and 24 bits give 0x00180001.
    const uint32_t bitsAndPlanes = le32(bytes, 26), compression = le32(bytes, 30);
    // A top-down BMP has a negative height, which reads as a huge unsigned number and fails the
    // size limit.
    if (bitsAndPlanes != (24u << 16 | 1u) || compression != 0 || width == 0 || height == 0 || width > LARGEST_SIDE ||
        height > LARGEST_SIDE)
        return -1;
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    // The offset is compared first so that the subtraction cannot wrap below zero. Up to here
    // *image is untouched, so a refused file leaves the caller's picture as it was.
    if (offset > bytes.size() || (bytes.size() - offset) / rowBytes < height)
        return -1;
    *image = makeImage(static_cast<int>(width), static_cast<int>(height), 0);
    for (uint32_t row = 0; row < height; ++row) {
        const size_t start = offset + (height - 1 - row) * rowBytes;
        for (uint32_t col = 0; col < width; ++col) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + col * 3);
            putPixel(image, static_cast<int>(col), static_cast<int>(row),
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0]);
        }
    }
    return 0;
}

int writeBmp(const std::string& path, const Image* image)
{
    const uint32_t rowBytes = (static_cast<uint32_t>(image->width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image->height);
    std::string out;
    out += "BM";
    // A 2 x 2 picture has rows of 6 bytes padded to 8, so 16 bytes of pixels and a file of 70.
    putLe32(&out, 54 + dataBytes);
    putLe32(&out, 0);
    putLe32(&out, 54);
    putLe32(&out, 40);
    putLe32(&out, static_cast<uint32_t>(image->width));
    putLe32(&out, static_cast<uint32_t>(image->height));  // positive: bottom-up
    putLe16(&out, 1);
    putLe16(&out, 24);
    putLe32(&out, 0);  // BI_RGB
    putLe32(&out, dataBytes);
    putLe32(&out, 2835);  // 72 dpi
    putLe32(&out, 2835);
    putLe32(&out, 0);
    putLe32(&out, 0);
    for (int row = image->height - 1; row >= 0; --row) {
        for (int col = 0; col < image->width; ++col) {
            const uint32_t c = pixelAt(image, col, row);
            out.push_back(static_cast<char>(c & 0xFF));
            out.push_back(static_cast<char>((c >> 8) & 0xFF));
            out.push_back(static_cast<char>((c >> 16) & 0xFF));
        }
        out.append(rowBytes - static_cast<uint32_t>(image->width) * 3, '\0');
    }
    return writeBytes(path, out);
}

namespace {

// The pixels as libpng's simplified interface takes them, and their format.
struct PngPixels {
    // The braces zero the structure, which libpng requires before the fields are set.
    png_image png{};
    std::vector<png_byte> rows;
};

PngPixels pngPixels(const Image* image, bool useClear, uint32_t clear)
{
    const int channels = useClear ? 4 : 3;
    PngPixels out;
    out.rows.resize(static_cast<size_t>(image->width) * image->height * channels);
    size_t at = 0;
    for (int row = 0; row < image->height; ++row)
        for (int col = 0; col < image->width; ++col) {
            const uint32_t c = pixelAt(image, col, row);
            out.rows[at++] = static_cast<png_byte>(c >> 16 & 0xFF);
            out.rows[at++] = static_cast<png_byte>(c >> 8 & 0xFF);
            out.rows[at++] = static_cast<png_byte>(c & 0xFF);
            if (useClear)
                out.rows[at++] = c == clear ? 0 : 0xFF;
        }
    out.png.version = PNG_IMAGE_VERSION;
    out.png.width = static_cast<png_uint_32>(image->width);
    out.png.height = static_cast<png_uint_32>(image->height);
    out.png.format = useClear ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return out;
}

}  // namespace

int writePng(const std::string& path, const Image* image, bool useClear, uint32_t clear)
{
    PngPixels pixels = pngPixels(image, useClear, clear);
    // The zero after the rows is the row stride, which tells libpng that the rows lie packed
    // without padding, as pngPixels lays them.
    const int written = png_image_write_to_file(&pixels.png, path.c_str(), 0, pixels.rows.data(), 0, nullptr);
    png_image_free(&pixels.png);
    return written ? 0 : -1;
}

int encodePng(const Image* image, std::string* bytes)
{
    PngPixels pixels = pngPixels(image, false, 0);
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size; the second fills the buffer, which must
    // already have that length. The last resize cuts *bytes to the count the second call reports.
    int done = png_image_write_to_memory(&pixels.png, nullptr, &size, 0, pixels.rows.data(), 0, nullptr);
    if (done) {
        bytes->resize(size);
        done = png_image_write_to_memory(&pixels.png, bytes->data(), &size, 0, pixels.rows.data(), 0, nullptr);
        bytes->resize(size);
    }
    png_image_free(&pixels.png);
    return done ? 0 : -1;
}

int readPbm(const std::string& path, Image* image)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return -1;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t pos = 0;
    // Header fields are separated by white space; '#' starts a comment line.
    auto nextToken = [&]() {
        for (;;) {
            while (pos < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[pos])))
                ++pos;
            if (pos < bytes.size() && bytes[pos] == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n')
                    ++pos;
                continue;
            }
            break;
        }
        const size_t start = pos;
        while (pos < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[pos])))
            ++pos;
        return bytes.substr(start, pos - start);
    };
    const std::string magic = nextToken();
    // At the end of the bytes nextToken gives an empty string, which atoi turns into 0, so a
    // cut-off header is refused below.
    const int width = std::atoi(nextToken().c_str());
    const int height = std::atoi(nextToken().c_str());
    if ((magic != "P1" && magic != "P4") || width <= 0 || height <= 0 || width > 100000 || height > 100000)
        return -1;
    *image = makeImage(width, height, 0);
    if (magic == "P4") {
        ++pos;  // the single white-space byte after the height
        const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
        if (bytes.size() < pos + rowBytes * height)
            return -1;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                // The highest bit is the leftmost pixel: column 10 is in byte 1 of its row,
                // shifted right by 5.
                const auto byte = static_cast<uint8_t>(bytes[pos + row * rowBytes + col / 8]);
                putPixel(image, col, row, (byte >> (7 - col % 8)) & 1);
            }
        return 0;
    }
    for (int i = 0; i < width * height; ++i) {
        // Digits may stand close together or apart, since anything but 0 and 1 is passed over.
        while (pos < bytes.size() && bytes[pos] != '0' && bytes[pos] != '1')
            ++pos;
        if (pos >= bytes.size())
            return -1;
        image->pixels[i] = bytes[pos++] == '1' ? 1 : 0;
    }
    return 0;
}
