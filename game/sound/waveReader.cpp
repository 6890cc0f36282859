#include "waveReader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Sizes are added in 64 bits so that a hostile 32-bit size cannot wrap.
uint64_t readLe32(const unsigned char* p)
{
    return uint64_t(p[0]) | uint64_t(p[1]) << 8 | uint64_t(p[2]) << 16 | uint64_t(p[3]) << 24;
}

bool hasId(const unsigned char* p, const char* id)
{
    return std::memcmp(p, id, 4) == 0;
}

// The position after a chunk whose header starts at `at`: header, data and
// the pad byte that keeps chunks on even offsets.
uint64_t chunkEnd(uint64_t at, uint64_t dataSize)
{
    return at + 8 + dataSize + (dataSize & 1);
}

} // namespace

int findWaveSamples(const unsigned char* image, size_t imageSize, int frameBytes, WaveSamples* samples)
{
    const uint64_t end = imageSize;

    // The RIFF chunk of form "WAVE": id, size and form type, 12 bytes.
    uint64_t riff = 0;
    for (;;) {
        if (riff + 12 > end)
            return -1;
        const unsigned char* header = image + riff;
        if (hasId(header, "RIFF") && hasId(header + 8, "WAVE"))
            break;
        riff = chunkEnd(riff, readLe32(header + 4));
    }
    // Sub-chunks are looked for only inside the RIFF chunk and the file.
    uint64_t riffEnd = riff + 8 + readLe32(image + riff + 4);
    if (riffEnd > end)
        riffEnd = end;

    // The first sub-chunk is the format chunk, whatever its id. Its first
    // 18 bytes are read from the file even when the chunk is shorter, as a
    // 16-byte PCM format chunk is; only the format tag is used.
    const uint64_t format = riff + 12;
    if (format + 8 > riffEnd)
        return -1;
    const uint64_t formatData = format + 8;
    if (formatData + 18 > end)
        return -1;
    const unsigned formatTag = image[formatData] | image[formatData + 1] << 8;
    if (formatTag != 1)
        return -1;

    // The "data" sub-chunk, after the format chunk.
    uint64_t chunk = chunkEnd(format, readLe32(image + format + 4));
    for (;;) {
        if (chunk + 8 > riffEnd)
            return -1;
        if (hasId(image + chunk, "data"))
            break;
        chunk = chunkEnd(chunk, readLe32(image + chunk + 4));
    }

    // A data size beyond the end of the file keeps what the file has, and a
    // partial frame at the end is dropped.
    const uint64_t dataStart = chunk + 8;
    uint64_t size = readLe32(image + chunk + 4);
    if (size > end - dataStart)
        size = end - dataStart;
    const uint64_t frame = frameBytes > 1 ? uint64_t(frameBytes) : 1;
    size -= size % frame;
    if (size == 0)
        return -1;
    samples->offset = size_t(dataStart);
    samples->size = size_t(size);
    return 0;
}

int readWholeFile(const char* path, std::vector<unsigned char>* bytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    bytes->clear();
    int result = 0;
    try {
        unsigned char block[65536];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, file)) > 0)
            bytes->insert(bytes->end(), block, block + got);
        if (std::ferror(file))
            result = -1;
    } catch (const std::bad_alloc&) {
        result = -1;
    }
    std::fclose(file);
    return result;
}
