#include "imageFiles.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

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

void putBe32(std::string* out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<char>((v >> shift) & 0xFF));
}

int writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return -1;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : -1;
}

uint32_t crc32(const std::string& bytes, size_t from)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putChunk(std::string* out, const char* type, const std::string& data)
{
    putBe32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out->size();
    out->append(type, 4);
    out->append(data);
    putBe32(out, crc32(*out, start));
}

}  // namespace

int writeBmp(const std::string& path, const Image* image)
{
    const uint32_t rowBytes = (static_cast<uint32_t>(image->width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image->height);
    std::string out;
    out += "BM";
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

int writePng(const std::string& path, const Image* image, bool useClear, uint32_t clear)
{
    std::string raw;  // filter byte 0, then RGB or RGBA, per row
    for (int row = 0; row < image->height; ++row) {
        raw.push_back('\0');
        for (int col = 0; col < image->width; ++col) {
            const uint32_t c = pixelAt(image, col, row);
            raw.push_back(static_cast<char>((c >> 16) & 0xFF));
            raw.push_back(static_cast<char>((c >> 8) & 0xFF));
            raw.push_back(static_cast<char>(c & 0xFF));
            if (useClear)
                raw.push_back(c == clear ? '\0' : '\xFF');
        }
    }
    std::string zlib = "\x78\x01";
    size_t pos = 0;
    do {
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        zlib.push_back(last ? '\x01' : '\x00');
        putLe16(&zlib, static_cast<uint32_t>(len));
        putLe16(&zlib, static_cast<uint32_t>(~len & 0xFFFF));
        zlib.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;  // Adler-32
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    putBe32(&zlib, (b << 16) | a);

    std::string header;
    putBe32(&header, static_cast<uint32_t>(image->width));
    putBe32(&header, static_cast<uint32_t>(image->height));
    header.push_back('\x08');                    // 8 bits per channel
    header.push_back(useClear ? '\x06' : '\x02');  // RGBA or RGB
    header += std::string("\x00\x00\x00", 3);    // deflate, no filter variants, no interlace
    std::string out = "\x89PNG\r\n\x1a\n";
    putChunk(&out, "IHDR", header);
    putChunk(&out, "IDAT", zlib);
    putChunk(&out, "IEND", "");
    return writeBytes(path, out);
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
                const auto byte = static_cast<uint8_t>(bytes[pos + row * rowBytes + col / 8]);
                putPixel(image, col, row, (byte >> (7 - col % 8)) & 1);
            }
        return 0;
    }
    for (int i = 0; i < width * height; ++i) {
        while (pos < bytes.size() && bytes[pos] != '0' && bytes[pos] != '1')
            ++pos;
        if (pos >= bytes.size())
            return -1;
        image->pixels[i] = bytes[pos++] == '1' ? 1 : 0;
    }
    return 0;
}
