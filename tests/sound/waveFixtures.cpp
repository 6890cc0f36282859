/*
 * Builds wave images in memory from the inside out: samples become bytes, the bytes a data chunk,
 * and that follows the format chunk inside one RIFF chunk. Sizes come from finished contents, so
 * inner chunks are built first.
 */
#include "waveFixtures.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

void putLe16(Bytes* bytes, unsigned value)
{
    bytes->push_back(value & 0xFF);
    bytes->push_back(value >> 8 & 0xFF);
}

void putLe32(Bytes* bytes, uint32_t value)
{
    putLe16(bytes, value & 0xFFFF);
    putLe16(bytes, value >> 16);
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The size field is written as given, even where it disagrees with the data; id needs at least
// four characters.
Bytes chunkWithSize(const char* id, uint32_t sizeField, const Bytes& data)
{
    Bytes bytes(id, id + 4);
    putLe32(&bytes, sizeField);
    bytes = bytes + data;
    // Chunks are padded to even length, uncounted in their own size field: 3 data bytes give size
    // 3 and 12 bytes in all.
    if (data.size() % 2 == 1)
        bytes.push_back(0);
    return bytes;
}

Bytes chunk(const char* id, const Bytes& data)
{
    return chunkWithSize(id, uint32_t(data.size()), data);
}

Bytes riffWave(const Bytes& subChunks)
{
    Bytes form{'W', 'A', 'V', 'E'};
    return chunk("RIFF", form + subChunks);
}

Bytes pcmFormat(int channels, int samplesPerSecond, int bitsPerSample)
{
    Bytes bytes;
    // Whole bytes per frame: stereo 16-bit gives 4, while mono 12-bit rounds down to 1.
    const int blockAlign = channels * bitsPerSample / 8;
    putLe16(&bytes, 1);
    putLe16(&bytes, channels);
    putLe32(&bytes, samplesPerSecond);
    putLe32(&bytes, samplesPerSecond * blockAlign);
    putLe16(&bytes, blockAlign);
    putLe16(&bytes, bitsPerSample);
    return bytes;
}

Bytes waveFile(int channels, int samplesPerSecond, int bitsPerSample, const Bytes& samples)
{
    return riffWave(chunk("fmt ", pcmFormat(channels, samplesPerSecond, bitsPerSample)) + chunk("data", samples));
}

Bytes pcm16(const std::vector<int>& values)
{
    Bytes bytes;
    for (int value : values)
        putLe16(&bytes, unsigned(value) & 0xFFFF);
    return bytes;
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
