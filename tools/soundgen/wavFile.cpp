/*
 * Builds a whole wave file in memory and then writes it out in one go. writeWaveFile computes the
 * sizes first, because the header states them ahead of the data, then appends header and samples
 * through the put helpers, which store numbers low byte first whatever the machine's byte order.
 */
#include "wavFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void putU16(std::vector<unsigned char>* out, unsigned value)
{
    out->push_back(static_cast<unsigned char>(value & 0xFF));
    out->push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void putU32(std::vector<unsigned char>* out, std::uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

void putTag(std::vector<unsigned char>* out, const char* tag)
{
    out->insert(out->end(), tag, tag + 4);
}

// One quantised sample in the file's encoding.
void putSample(std::vector<unsigned char>* out, double value, int bits)
{
    double clamped = std::fmax(-1.0, std::fmin(1.0, value));
    if (bits == 8) {
        // Silence is 128, and the extremes -1 and 1 become 1 and 255.
        long level = std::lround(128.0 + 127.0 * clamped);
        out->push_back(static_cast<unsigned char>(level));
    } else {
        long level = std::lround(32767.0 * clamped);
        // The mask keeps the two's complement pattern of negative levels: -32767 becomes 0x8001.
        putU16(out, static_cast<unsigned>(level) & 0xFFFF);
    }
}

} // namespace

int writeWaveFile(const std::string& path, const std::vector<double>& samples, const WaveFormat& format)
{
    const unsigned blockAlign = static_cast<unsigned>(format.channels * (format.bitsPerSample / 8));
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * blockAlign);
    const bool padded = (dataSize % 2) != 0; // chunks are word aligned

    std::vector<unsigned char> bytes;
    bytes.reserve(46 + dataSize + 1);
    putTag(&bytes, "RIFF");
    // Counts everything after this field, padding included. Three 8-bit mono samples give 4 + 26 +
    // 8 + 4 = 42 in a file of 50 bytes.
    putU32(&bytes, 4 + (8 + 18) + (8 + dataSize + (padded ? 1 : 0)));
    putTag(&bytes, "WAVE");
    putTag(&bytes, "fmt ");
    putU32(&bytes, 18);
    putU16(&bytes, 1); // PCM
    putU16(&bytes, static_cast<unsigned>(format.channels));
    putU32(&bytes, static_cast<std::uint32_t>(format.samplesPerSec));
    putU32(&bytes, static_cast<std::uint32_t>(format.samplesPerSec) * blockAlign);
    putU16(&bytes, blockAlign);
    putU16(&bytes, static_cast<unsigned>(format.bitsPerSample));
    putU16(&bytes, 0); // no extra format bytes
    putTag(&bytes, "data");
    // The padding byte is not part of this count.
    putU32(&bytes, dataSize);
    for (double sample : samples) {
        for (int channel = 0; channel < format.channels; ++channel) {
            putSample(&bytes, sample, format.bitsPerSample);
        }
    }
    if (padded) {
        bytes.push_back(0);
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return -1;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may be written out only by fclose, so its result counts as well; it runs even
    // after a short write, which releases the file.
    bool closed = std::fclose(file) == 0;
    return written && closed ? 0 : -1;
}
