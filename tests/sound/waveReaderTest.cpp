// The RIFF reader against well-formed and broken wave images.
#include "waveFixtures.h"
#include "waveReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One image with the answer expected of findWaveSamples. Cases that must fail leave offset and
// size at 0, and the test does not compare them.
struct ReaderCase {
    const char* name;
    Bytes image;
    int frameBytes;
    int result;         // 0 or -1
    size_t offset = 0;  // expected samples when result is 0
    size_t size = 0;
};

// Counts up from 1, so samples(3) is 1, 2, 3; the cast wraps the value to 0 after 255.
Bytes samples(size_t count)
{
    Bytes bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back((unsigned char)(i + 1));
    return bytes;
}

// The tag fills the first two bytes, low one first: 0xFFFE becomes FE FF. The rest stays as
// pcmFormat made it, so the tag alone can cause a refusal.
Bytes withFormatTag(unsigned tag)
{
    Bytes format = pcmFormat(1, 8000, 8);
    format[0] = tag & 0xFF;
    format[1] = tag >> 8;
    return format;
}

// The whole chunk, 8 bytes of header and 16 of data, not the bare data that pcmFormat returns.
const Bytes FORMAT = chunk("fmt ", pcmFormat(2, 22050, 16));
const Bytes FORM{'W', 'A', 'V', 'E'};

// The expected offsets add up from the chunk sizes: 12 bytes of RIFF header, 24 of "fmt " chunk
// and 8 of "data" header give 44. A "LIST" chunk of 5 bytes in between adds 8 + 5 + 1 for the pad,
// hence 58. Expected sizes are whole frames of bytes really present: 6 bytes with 4-byte frames
// leave 4, whatever the size field says.
std::vector<ReaderCase> readerCases()
{
    return {
        // Files that load.
        {"Plain", waveFile(2, 22050, 16, samples(8)), 4, 0, 44, 8},
        {"FormatWithExtraSize", riffWave(chunk("fmt ", pcmFormat(1, 8000, 8) + Bytes{0, 0}) + chunk("data", samples(8))), 1, 0, 46, 8},
        {"OddFirstChunkPadded", riffWave(chunk("fmt ", pcmFormat(1, 8000, 8) + Bytes{0, 0, 0}) + chunk("data", samples(8))), 1, 0, 48, 8},
        {"ChunkBeforeDataSkipped", riffWave(FORMAT + chunk("LIST", samples(5)) + chunk("data", samples(8))), 4, 0, 58, 8},
        {"TopLevelChunkBeforeRiff", chunk("JUNK", samples(3)) + waveFile(1, 8000, 8, samples(4)), 1, 0, 56, 4},
        {"FirstChunkTakenAsFormatWhateverItsId", riffWave(chunk("abcd", pcmFormat(1, 8000, 8)) + chunk("data", samples(4))), 1, 0, 44, 4},
        {"PartialFrameDropped", riffWave(FORMAT + chunk("data", samples(9))), 4, 0, 44, 8},
        {"DataSizeBeyondFileCut", riffWave(FORMAT + chunkWithSize("data", 100000, samples(8))), 2, 0, 44, 8},
        {"DataSizeBeyondFileCutToWholeFrames", riffWave(FORMAT + chunkWithSize("data", 0xFFFFFFFF, samples(6))), 4, 0, 44, 4},
        {"FrameSizeBelowOneCountsAsOne", waveFile(1, 8000, 8, samples(3)), 0, 0, 44, 3},
        // Files that do not.
        {"Empty", Bytes{}, 1, -1},
        {"ShortHeader", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, 1, -1},
        {"NotRiff", Bytes{'R', 'I', 'F', 'X'} + waveFile(1, 8000, 8, samples(4)), 1, -1},
        {"RiffOfAnotherForm", chunk("RIFF", Bytes{'A', 'V', 'I', ' '} + FORMAT + chunk("data", samples(4))), 1, -1},
        {"TopLevelChunkOfHugeSize", chunkWithSize("JUNK", 0xFFFFFFFF, samples(2)) + waveFile(1, 8000, 8, samples(4)), 1, -1},
        {"NoFormatChunk", riffWave(Bytes{}), 1, -1},
        {"FormatCutByEndOfFile", riffWave(chunk("fmt ", Bytes(FORMAT.begin() + 8, FORMAT.begin() + 18))), 1, -1},
        {"SixteenByteFormatAtEndOfFile", riffWave(FORMAT), 1, -1},
        {"FloatFormat", riffWave(chunk("fmt ", withFormatTag(3)) + chunk("data", samples(4))), 1, -1},
        {"ExtensibleFormat", riffWave(chunk("fmt ", withFormatTag(0xFFFE)) + chunk("data", samples(4))), 1, -1},
        {"NoDataChunk", riffWave(FORMAT + chunk("LIST", samples(12))), 1, -1},
        {"FormatChunkOfHugeSize", riffWave(chunkWithSize("fmt ", 0xFFFFFFFF, pcmFormat(1, 8000, 8)) + chunk("data", samples(4))), 1, -1},
        {"SkippedChunkOfHugeSize", riffWave(FORMAT + chunkWithSize("LIST", 0xFFFFFFF0, samples(4)) + chunk("data", samples(4))), 1, -1},
        {"DataOutsideRiffChunk", chunkWithSize("RIFF", 4 + uint32_t(FORMAT.size()), FORM + FORMAT) + chunk("data", samples(4)), 1, -1},
        {"DataHeaderCut", riffWave(FORMAT + Bytes{'d', 'a', 't', 'a', 4, 0}), 1, -1},
        {"EmptyData", riffWave(FORMAT + chunk("data", Bytes{})), 1, -1},
        {"LessThanOneFrame", riffWave(FORMAT + chunk("data", samples(3))), 4, -1},
    };
}

// GoogleTest finds this by the argument's type and shows the case's name in its messages instead
// of dumping the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class WaveReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(WaveReader, FindsSamplesOnlyInsideTheImage)
{
    const ReaderCase& c = GetParam();
    // A copy of exactly the image's size, so that AddressSanitizer sees any
    // read past its end.
    auto* image = new unsigned char[c.image.size()];
    std::copy(c.image.begin(), c.image.end(), image);
    WaveSamples found{};
    const int result = findWaveSamples(image, c.image.size(), c.frameBytes, &found);
    // Freed before the assertion, because a failing ASSERT_EQ returns from the test at once.
    delete[] image;
    ASSERT_EQ(result, c.result);
    if (result == 0) {
        EXPECT_EQ(found.offset, c.offset);
        EXPECT_EQ(found.size, c.size);
    }
}

// The case names become part of the test names, so a new case needs a name of its own made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Images, WaveReader, ::testing::ValuesIn(readerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeFile, ReadsAFileAndRefusesWhatIsNoFile)
{
    char dir[] = "/tmp/brinkoReaderXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/a.wav";
    const Bytes image = waveFile(1, 8000, 8, samples(100000));
    writeFile(path, image);

    Bytes read;
    EXPECT_EQ(readWholeFile(path.c_str(), &read), 0);
    EXPECT_EQ(read, image);
    EXPECT_EQ(readWholeFile((std::string(dir) + "/missing.wav").c_str(), &read), -1);
    // On Linux a folder can be opened for reading although its bytes cannot be read, so this
    // checks more than a failed open.
    EXPECT_EQ(readWholeFile(dir, &read), -1);

    // The file goes first: std::remove deletes a folder only when it is empty.
    std::remove(path.c_str());
    std::remove(dir);
}

} // namespace
