// The sound bank on OpenAL Soft's real mixer, heard through its loopback
// device: each step mixes a fixed number of frames, so every check is on
// exact sample positions.
#include "loopbackOutput.h"
#include "messageBox.h"
#include "soundBankDevice.h"
#include "waveFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The diagnostic box is recorded here instead of being shown: this
// definition takes the place of the platform's, whose object file then
// never gets linked in.
namespace {
int boxCount = 0;
std::string boxCaption;
std::string boxText;
} // namespace

int showMessageBox(const char* caption, const char* text)
{
    ++boxCount;
    boxCaption = caption;
    boxText = text;
    return 0;
}

namespace {

using Frames = std::vector<int>;

Frames squareWave(int frames, int period, int amplitude)
{
    Frames values;
    for (int i = 0; i < frames; ++i)
        values.push_back(i % period < period / 2 ? amplitude : -amplitude);
    return values;
}

// Every sample a different level, so a heard sample tells where in the
// sound the voice was.
Frames numberedSamples(int frames)
{
    Frames values;
    for (int i = 0; i < frames; ++i)
        values.push_back(1000 + i);
    return values;
}

Frames silence(int frames)
{
    return Frames(static_cast<size_t>(frames), 0);
}

// `count` frames of `sound` from `from` on, as a looping voice plays them.
Frames looped(const Frames& sound, int from, int count)
{
    Frames values;
    for (int i = 0; i < count; ++i)
        values.push_back(sound[static_cast<size_t>(from + i) % sound.size()]);
    return values;
}

Frames operator+(Frames a, const Frames& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names the first frame where the two differ.
::testing::AssertionResult sameFrames(const Frames& heard, const Frames& expected)
{
    const size_t common = std::min(heard.size(), expected.size());
    for (size_t i = 0; i < common; ++i)
        if (heard[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "output frame " << i << " is " << heard[i] << ", expected " << expected[i];
    if (heard.size() != expected.size())
        return ::testing::AssertionFailure() << heard.size() << " frames heard, " << expected.size() << " expected";
    return ::testing::AssertionSuccess();
}

bool allSilent(Frames::const_iterator begin, Frames::const_iterator end)
{
    return std::all_of(begin, end, [](int sample) { return sample == 0; });
}

// How many frames are at least this loud.
long framesAtLeast(const Frames& heard, int level)
{
    return std::count_if(heard.begin(), heard.end(), [level](int sample) { return sample >= level; });
}

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxCount = 0;
        char name[] = "/tmp/brinkoSoundXXXXXX";
        if (!mkdtemp(name))
            throw std::runtime_error("cannot make a temporary folder");
        folder = name;
    }

    void TearDown() override
    {
        CloseSoundBank();
        std::filesystem::remove_all(folder);
    }

    // Writes a fixture wave into the private folder and returns its path.
    std::string fixture(const std::string& name, const Bytes& image)
    {
        paths.push_back(folder + "/" + name);
        writeFile(paths.back(), image);
        return paths.back();
    }

    // Opens the bank on a new loopback device, which it then owns. -2 when
    // OpenAL has no loopback device, which fails the test.
    int openBank(const SoundSpec* rows, int count)
    {
        ALCdevice* device = openLoopbackOutput(&output);
        if (!device) {
            ADD_FAILURE() << "OpenAL Soft gives no loopback device for mono float output";
            return -2;
        }
        return OpenSoundBankOnDevice(device, LOOPBACK_ATTRIBUTES, rows, count);
    }

    void render(int frames) { renderFrames(&output, frames); }

    const Frames& heard() const { return output.heard; }

    std::string folder;
    std::vector<std::string> paths;
    LoopbackOutput output;
};

TEST_F(SoundBankTest, PlayedSoundReachesTheOutputOnceAndUnknownIdsDoNothing)
{
    const Frames tone = squareWave(6615, 100, 8000);
    const std::string path = fixture("tone.wav", waveFile(1, 44100, 16, pcm16(tone)));
    const SoundSpec rows[] = {{path.c_str(), 100, 1, 44100, 16}};
    ASSERT_EQ(openBank(rows, 1), 0);

    EXPECT_EQ(PlaySoundById(999, 1), 0);
    EXPECT_EQ(PlaySoundById(999, 0), 0);
    render(4410);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    EXPECT_EQ(StopSoundById(999), 0);
    render(13230);

    EXPECT_TRUE(sameFrames(heard(), silence(4410) + tone + silence(6615)));
}

// The ghost's play runs muted: its sounds are not heard, and a stop it
// asks for leaves the player's music playing.
TEST_F(SoundBankTest, MutedPlaysAndStopsDoNothing)
{
    const Frames tone = numberedSamples(6615);
    const std::string path = fixture("muted.wav", waveFile(1, 44100, 16, pcm16(tone)));
    const SoundSpec rows[] = {{path.c_str(), 100, 1, 44100, 16}};
    ASSERT_EQ(openBank(rows, 1), 0);

    MuteSoundBank(true);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    render(8820);
    MuteSoundBank(false);
    EXPECT_EQ(PlaySoundById(100, 0), 0); // the loop
    render(4410);
    MuteSoundBank(true);
    EXPECT_EQ(StopSoundById(100), 0);
    render(4410);
    MuteSoundBank(false);
    EXPECT_EQ(StopSoundById(100), 0);
    render(4410);

    // The loop alone, unbroken by the muted stop, round its end and on.
    EXPECT_TRUE(sameFrames(heard(), silence(8820) + looped(tone, 0, 8820) + silence(4410)));
}

TEST_F(SoundBankTest, PlaysAtTheRateOfItsTableRowNotOfItsFile)
{
    // 0.1 s at 22050 Hz of one level, listed at 6500 Hz and at 22050 Hz.
    constexpr int fileFrames = 2205;
    constexpr int level = 8000;
    const std::string path = fixture("fast.wav", waveFile(1, 22050, 16, pcm16(Frames(fileFrames, level))));
    const SoundSpec rows[] = {{path.c_str(), 1, 1, 6500, 16}, {path.c_str(), 2, 1, 22050, 16}};
    ASSERT_EQ(openBank(rows, 2), 0);

    for (const SoundSpec& row : rows) {
        SCOPED_TRACE(row.samplesPerSecond);
        output.heard.clear();
        EXPECT_EQ(PlaySoundById(row.id, 1), 0);
        render(OUTPUT_RATE / 2);
        // The resampler smooths the ends, which half the level marks to
        // within one of the file's frames; the mixer's fixed-point step
        // through the file may be off by a thousandth.
        const double outputPerFileFrame = double(OUTPUT_RATE) / row.samplesPerSecond;
        const double expected = fileFrames * outputPerFileFrame;
        EXPECT_NEAR(double(framesAtLeast(heard(), level / 2)), expected, outputPerFileFrame + expected / 1000);
        EXPECT_EQ(*std::max_element(heard().begin(), heard().end()), level);
        EXPECT_TRUE(allSilent(heard().end() - OUTPUT_RATE / 20, heard().end()));
    }
}

TEST_F(SoundBankTest, ElevenOncePlaysSoundTenTimesTogether)
{
    const Frames level(8820, 2000);
    const std::string path = fixture("level.wav", waveFile(1, 44100, 16, pcm16(level)));
    const SoundSpec rows[] = {{path.c_str(), 105, 1, 44100, 16}};
    ASSERT_EQ(openBank(rows, 1), 0);

    EXPECT_EQ(PlaySoundById(105, 1), 0);
    render(13230);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(PlaySoundById(105, 1), 0);
    render(13230);

    // Ten voices at once add up to ten times one; the eleventh is dropped.
    EXPECT_TRUE(sameFrames(heard(), level + silence(4410) + Frames(8820, 20000) + silence(4410)));
}

TEST_F(SoundBankTest, StoppedLoopContinuesWhereItStoppedAndARepeatedLoopDoesNotRestart)
{
    const Frames sound = numberedSamples(30000);
    const std::string path = fixture("numbered.wav", waveFile(1, 44100, 16, pcm16(sound)));
    const SoundSpec rows[] = {{path.c_str(), 110, 1, 44100, 16}};
    ASSERT_EQ(openBank(rows, 1), 0);

    EXPECT_EQ(PlaySoundById(110, 0), 0);
    render(4410);
    EXPECT_EQ(PlaySoundById(110, 0), 0);
    render(4410);
    EXPECT_EQ(StopSoundById(110), 0);
    render(6615);
    EXPECT_EQ(PlaySoundById(110, 0), 0);
    render(4410);

    EXPECT_TRUE(sameFrames(heard(), looped(sound, 0, 8820) + silence(6615) + looped(sound, 8820, 4410)));
}

// Each of the eleven sounds soundgen writes into the program folder, alone:
// heard, and a one-shot ends by itself within the file's length at its
// row's rate; the music loops until stopped.
TEST_F(SoundBankTest, GameSoundsOfTheProgramFolderLoadAndPlay)
{
    std::string paths[SOUND_COUNT];
    SoundSpec rows[SOUND_COUNT];
    for (int i = 0; i < SOUND_COUNT; ++i) {
        paths[i] = std::string(BRINKO_DIST_DIR) + "/" + SOUND_TABLE[i].path;
        rows[i] = SOUND_TABLE[i];
        rows[i].path = paths[i].c_str();
    }
    ASSERT_EQ(openBank(rows, SOUND_COUNT), 0);
    for (const SoundSpec& row : rows) {
        SCOPED_TRACE(row.id);
        const bool music = row.id == SOUND_MUSIC;
        const auto fileFrames = std::filesystem::file_size(row.path) / unsigned(row.channels * row.bitsPerSample / 8);
        const int length = music ? 2 * OUTPUT_RATE : int(fileFrames * OUTPUT_RATE / unsigned(row.samplesPerSecond)) + 1;
        output.heard.clear();
        EXPECT_EQ(PlaySoundById(row.id, music ? 0 : 1), 0);
        render(length);
        EXPECT_FALSE(allSilent(heard().begin(), heard().end()));
        if (music) {
            EXPECT_FALSE(allSilent(heard().end() - OUTPUT_RATE / 10, heard().end())) << "the music ended";
            EXPECT_EQ(StopSoundById(row.id), 0);
        }
        render(OUTPUT_RATE / 10);
        EXPECT_TRUE(allSilent(heard().begin() + length, heard().end()));
    }
}

struct BrokenRow {
    const char* name;
    const char* file;      // fixture file name, or a missing one
    bool validWave;        // whether the fixture is a wave at all
    int bitsPerSample;
    int samplesPerSecond;
    const char* errorCode; // in the diagnostic box, or null for no box
};

void PrintTo(const BrokenRow& row, std::ostream* out)
{
    *out << row.name;
}

class SoundBankLoadFailure : public SoundBankTest, public ::testing::WithParamInterface<BrokenRow> {};

TEST_P(SoundBankLoadFailure, StopsLoadingAtTheBrokenRowAndKeepsEarlierSounds)
{
    const BrokenRow& row = GetParam();
    const Frames tone = squareWave(4410, 100, 8000);
    const std::string good = fixture("good.wav", waveFile(1, 44100, 16, pcm16(tone)));
    std::string broken = folder + "/" + row.file;
    if (row.validWave)
        broken = fixture(row.file, waveFile(1, 44100, 16, pcm16(tone)));
    else if (std::string(row.file) != "missing.wav")
        broken = fixture(row.file, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    const SoundSpec rows[] = {
        {good.c_str(), 1, 1, 44100, 16},
        {broken.c_str(), 2, 1, row.samplesPerSecond, row.bitsPerSample},
        {good.c_str(), 3, 1, 44100, 16},
    };
    EXPECT_EQ(openBank(rows, 3), -1);
    if (row.errorCode) {
        ASSERT_EQ(boxCount, 1);
        EXPECT_EQ(boxCaption, "soundlib");
        EXPECT_NE(boxText.find("soundlib"), std::string::npos) << boxText;
        EXPECT_NE(boxText.find(row.errorCode), std::string::npos) << boxText;
        EXPECT_NE(boxText.find("Play"), std::string::npos) << boxText;
    } else {
        EXPECT_EQ(boxCount, 0);
    }

    // Rows 2 and 3 have no id and stay silent (they would be a first sound
    // of their own); row 1 plays.
    EXPECT_EQ(PlaySoundById(2, 1), 0);
    EXPECT_EQ(PlaySoundById(3, 1), 0);
    render(4410);
    EXPECT_EQ(PlaySoundById(1, 1), 0);
    render(8820);
    EXPECT_TRUE(sameFrames(heard(), silence(4410) + tone + silence(4410)));
}

INSTANTIATE_TEST_SUITE_P(Rows, SoundBankLoadFailure,
                         ::testing::Values(BrokenRow{"MissingFile", "missing.wav", false, 16, 44100, nullptr},
                                           BrokenRow{"NotAWave", "text.wav", false, 16, 44100, nullptr},
                                           BrokenRow{"NoOpenAlFormat", "odd.wav", true, 12, 44100, "0xA002"},
                                           BrokenRow{"ZeroRate", "still.wav", true, 16, 0, "0xA003"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForeignWave {
    const char* name;
    const char* command; // writes the file named where "{}" stands
    int channels;
    int samplesPerSecond;
    int bitsPerSample;
};

void PrintTo(const ForeignWave& wave, std::ostream* out)
{
    *out << wave.name;
}

class WavesFromOtherPrograms : public SoundBankTest, public ::testing::WithParamInterface<ForeignWave> {};

// Heard, and over within the file's length.
TEST_P(WavesFromOtherPrograms, LoadAndPlay)
{
    const ForeignWave& wave = GetParam();
    const std::string path = folder + "/" + wave.name + ".wav";
    std::string command = wave.command;
    command.replace(command.find("{}"), 2, path);
    command += " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const SoundSpec rows[] = {{path.c_str(), 100, wave.channels, wave.samplesPerSecond, wave.bitsPerSample}};
    ASSERT_EQ(openBank(rows, 1), 0);
    const auto fileFrames = std::filesystem::file_size(path) / unsigned(wave.channels * wave.bitsPerSample / 8);
    const int length = int(fileFrames * OUTPUT_RATE / unsigned(wave.samplesPerSecond)) + 1;

    EXPECT_EQ(PlaySoundById(100, 1), 0);
    render(length + OUTPUT_RATE / 10);
    EXPECT_FALSE(allSilent(heard().begin(), heard().begin() + length));
    EXPECT_TRUE(allSilent(heard().begin() + length, heard().end()));
}

INSTANTIATE_TEST_SUITE_P(Writers, WavesFromOtherPrograms,
                         ::testing::Values(ForeignWave{"soxStereo16", "sox -n -r 22050 -c 2 -b 16 -e signed-integer {} synth 0.1 sine 440", 2, 22050, 16},
                                           ForeignWave{"soxMono8", "sox -n -r 11025 -c 1 -b 8 -e unsigned-integer {} synth 0.1 square 300", 1, 11025, 8},
                                           ForeignWave{"espeakNg", "espeak-ng -w {} brinko", 1, 22050, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
