// The shipped waves: each in the format of its row of the game's sound table,
// readable by the game's wave reader, of a sensible length and not clipped,
// and the background music loops without a jump at its seam.
#include "soundBank.h"
#include "regularFile.h"
#include "soundlib.h"
#include "waveReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Names a table row in test output.
void PrintTo(const SoundSpec& row, std::ostream* out)
{
    *out << row.path;
}

namespace {

struct Chunk {
    std::string id;
    size_t offset; // first byte of the body
    uint32_t size;
};

uint32_t readU32(const std::vector<unsigned char>& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

unsigned readU16(const std::vector<unsigned char>& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

// The sub-chunks of a RIFF "WAVE" file, in file order; empty when the
// header is not RIFF WAVE or a chunk runs past the file.
std::vector<Chunk> waveChunks(const std::vector<unsigned char>& bytes)
{
    std::vector<Chunk> chunks;
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" || readU32(bytes, 4) + 8 != bytes.size()) {
        return chunks;
    }
    for (size_t at = 12; at + 8 <= bytes.size();) {
        Chunk chunk{std::string(bytes.begin() + at, bytes.begin() + at + 4), at + 8, readU32(bytes, at + 4)};
        if (chunk.offset + chunk.size > bytes.size()) {
            return {};
        }
        chunks.push_back(chunk);
        at = chunk.offset + chunk.size + (chunk.size % 2);
    }
    return chunks;
}

// One channel's samples, scaled to -1 … +1.
std::vector<double> firstChannel(const std::vector<unsigned char>& bytes, const Chunk& data, const SoundSpec& row)
{
    std::vector<double> samples;
    const size_t frameBytes = static_cast<size_t>(row.channels * row.bitsPerSample / 8);
    for (size_t at = data.offset; at + frameBytes <= data.offset + data.size; at += frameBytes) {
        if (row.bitsPerSample == 8) {
            samples.push_back((bytes[at] - 128) / 128.0);
        } else {
            samples.push_back(static_cast<int16_t>(readU16(bytes, at)) / 32768.0);
        }
    }
    return samples;
}

// A sound file of the program folder as the game reads it; empty when it
// cannot be read or is too large.
std::vector<unsigned char> distFile(const std::string& path)
{
    std::string file;
    if (readRegularFile((std::string(BRINKO_DIST_DIR) + "/" + path).c_str(), WAVE_FILE_LIMIT, &file) != 0 ||
        file.size() > WAVE_FILE_LIMIT)
        return {};
    return std::vector<unsigned char>(file.begin(), file.end());
}

class SoundFileTest : public ::testing::TestWithParam<SoundSpec> {};

TEST_P(SoundFileTest, HasTheFormatOfItsTableRowAndPlaysCleanly)
{
    const SoundSpec row = GetParam();
    std::vector<unsigned char> bytes = distFile(row.path);
    ASSERT_FALSE(bytes.empty()) << row.path;

    std::vector<Chunk> chunks = waveChunks(bytes);
    ASSERT_GE(chunks.size(), 2u) << "not a whole RIFF WAVE file";
    const Chunk& format = chunks[0];
    ASSERT_EQ(format.id, "fmt ");
    ASSERT_GE(format.size, 18u) << "the game reads 18 bytes of the format record";
    const unsigned blockAlign = static_cast<unsigned>(row.channels * row.bitsPerSample / 8);
    EXPECT_EQ(readU16(bytes, format.offset), 1u) << "PCM";
    EXPECT_EQ(readU16(bytes, format.offset + 2), static_cast<unsigned>(row.channels));
    EXPECT_EQ(readU32(bytes, format.offset + 4), static_cast<uint32_t>(row.samplesPerSecond));
    EXPECT_EQ(readU32(bytes, format.offset + 8), row.samplesPerSecond * blockAlign);
    EXPECT_EQ(readU16(bytes, format.offset + 12), blockAlign);
    EXPECT_EQ(readU16(bytes, format.offset + 14), static_cast<unsigned>(row.bitsPerSample));

    const Chunk* data = nullptr;
    for (const Chunk& chunk : chunks) {
        if (chunk.id == "data") {
            data = &chunk;
        }
    }
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size % blockAlign, 0u);

    // The game's own reader finds the same samples.
    WaveSamples found{};
    ASSERT_EQ(findWaveSamples(bytes.data(), bytes.size(), static_cast<int>(blockAlign), &found), 0);
    EXPECT_EQ(found.offset, data->offset);
    EXPECT_EQ(found.size, data->size);

    std::vector<double> samples = firstChannel(bytes, *data, row);
    const double seconds = static_cast<double>(samples.size()) / row.samplesPerSecond;
    if (row.id == 110) {
        EXPECT_GE(seconds, 30.0) << "the background music";
    } else {
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 3.0) << "an effect";
    }
    double peak = 0.0;
    double sumOfSquares = 0.0;
    for (double sample : samples) {
        peak = std::max(peak, std::abs(sample));
        sumOfSquares += sample * sample;
    }
    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_GT(peak, 0.25) << "too quiet";
    EXPECT_GT(std::sqrt(sumOfSquares / samples.size()), 0.05) << "mostly silence";
    // An effect starts and ends near silence, so it never clicks.
    if (row.id != 110) {
        EXPECT_LT(std::abs(samples.front()), 0.05);
        EXPECT_LT(std::abs(samples.back()), 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFileTest, ::testing::ValuesIn(SOUND_TABLE),
                         [](const ::testing::TestParamInfo<SoundSpec>& info) {
                             return "id" + std::to_string(info.param.id);
                         });

// Played in a loop, the music's last sample runs into its first: the step
// across the seam must be no larger than the steps inside the tune.
TEST(BackgroundMusic, LoopsWithoutAJumpAtTheSeam)
{
    std::vector<unsigned char> bytes = distFile("sounds/bg.wav");
    std::vector<Chunk> chunks = waveChunks(bytes);
    ASSERT_EQ(chunks.size(), 2u);
    std::vector<double> samples = firstChannel(bytes, chunks[1], SOUND_TABLE[10]);
    ASSERT_GT(samples.size(), 2u);

    std::vector<double> steps;
    for (size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    const double typicalStep = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(samples.front() - samples.back()), typicalStep);
}

} // namespace
