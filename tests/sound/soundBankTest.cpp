// The sound bank on OpenAL Soft's real mixer, heard through its wave driver.
#include "messageBox.h"
#include "soundBank.h"
#include "waveFixtures.h"
#include "waveOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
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

class WaveOutputEnvironment : public ::testing::Environment {
public:
    void SetUp() override { routeOutputToFile(); }
    void TearDown() override
    {
        CloseSoundBank();
        removeOutputFolder();
    }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new WaveOutputEnvironment);

constexpr int SILENCE = 200;     // louder than this counts as sound
constexpr size_t MIN_GAP = 2000; // quieter stretches shorter than this belong to the sound

void waitMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::vector<int> squareWave(int frames, int period, int amplitude)
{
    std::vector<int> values;
    for (int i = 0; i < frames; ++i)
        values.push_back(i % period < period / 2 ? amplitude : -amplitude);
    return values;
}

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override { boxCount = 0; }
    void TearDown() override { CloseSoundBank(); }

    // Writes a fixture wave into the private folder and returns its path.
    std::string fixture(const std::string& name, const Bytes& image)
    {
        paths.push_back(routeOutputToFile() + "/" + name);
        writeFile(paths.back(), image);
        return paths.back();
    }

    // Closes the bank, which completes the recording, and finds its sounds.
    std::vector<SoundRun> closeAndListen()
    {
        CloseSoundBank();
        recording = recordedLeftChannel();
        return soundRuns(recording, SILENCE, MIN_GAP);
    }

    std::vector<std::string> paths;
    std::vector<int> recording;
};

TEST_F(SoundBankTest, PlayedSoundReachesTheOutputAndUnknownIdsDoNothing)
{
    const int frames = OUTPUT_RATE * 15 / 100;
    const std::string path = fixture("tone.wav", waveFile(1, 44100, 16, pcm16(squareWave(frames, 100, 8000))));
    const SoundSpec rows[] = {{path.c_str(), 100, 1, 44100, 16}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 1), 0);

    EXPECT_EQ(PlaySoundById(999, 1), 0);
    EXPECT_EQ(PlaySoundById(999, 0), 0);
    EXPECT_EQ(StopSoundById(999), 0);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    waitMs(300);

    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(double(runs[0].end - runs[0].start), frames, 300);
    EXPECT_GT(runs[0].peak, 3000);
}

// The ghost's play runs muted: its sounds are not heard, and a stop it
// asks for leaves the player's music playing.
TEST_F(SoundBankTest, MutedPlaysAndStopsDoNothing)
{
    const int frames = OUTPUT_RATE * 15 / 100;
    const std::string tone = fixture("muted.wav", waveFile(1, 44100, 16, pcm16(squareWave(frames, 100, 8000))));
    const SoundSpec rows[] = {{tone.c_str(), 100, 1, 44100, 16}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 1), 0);

    MuteSoundBank(true);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    waitMs(300);
    MuteSoundBank(false);
    EXPECT_EQ(PlaySoundById(100, 0), 0); // the loop
    waitMs(100);
    MuteSoundBank(true);
    EXPECT_EQ(StopSoundById(100), 0);
    waitMs(100);
    MuteSoundBank(false);
    EXPECT_EQ(StopSoundById(100), 0);
    waitMs(100);

    // One sound only: the loop, unbroken by the muted stop, about 200 ms long.
    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GT(double(runs[0].end - runs[0].start), OUTPUT_RATE * 0.15);
}

TEST_F(SoundBankTest, PlaysAtTheRateOfItsTableRowNotOfItsFile)
{
    // 0.1 s at 22050 Hz, listed once at 6500 Hz and once at 22050 Hz.
    const std::string path = fixture("fast.wav", waveFile(1, 22050, 16, pcm16(squareWave(2205, 100, 8000))));
    const SoundSpec rows[] = {{path.c_str(), 1, 1, 6500, 16}, {path.c_str(), 2, 1, 22050, 16}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 2), 0);

    EXPECT_EQ(PlaySoundById(1, 1), 0);
    waitMs(450);
    EXPECT_EQ(PlaySoundById(2, 1), 0);
    waitMs(250);

    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 2u);
    const double slow = double(runs[0].end - runs[0].start);
    const double normal = double(runs[1].end - runs[1].start);
    EXPECT_NEAR(normal, OUTPUT_RATE / 10.0, 200);
    EXPECT_NEAR(slow / normal, 22050.0 / 6500.0, 0.1);
}

TEST_F(SoundBankTest, ElevenOncePlaysSoundTenTimesTogether)
{
    const int frames = OUTPUT_RATE / 5;
    const std::string path = fixture("level.wav", waveFile(1, 44100, 16, pcm16(std::vector<int>(frames, 2000))));
    const SoundSpec rows[] = {{path.c_str(), 105, 1, 44100, 16}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 1), 0);

    EXPECT_EQ(PlaySoundById(105, 1), 0);
    waitMs(300);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(PlaySoundById(105, 1), 0);
    waitMs(300);

    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 2u);
    // Ten voices add up to ten times one; an eleventh would make it eleven.
    EXPECT_NEAR(double(runs[1].peak) / runs[0].peak, 10.0, 0.3);
    // Heard together, not one after another.
    EXPECT_LT(double(runs[1].end - runs[1].start), frames * 1.2);
}

TEST_F(SoundBankTest, StoppedLoopContinuesWhereItStoppedAndARepeatedLoopDoesNotRestart)
{
    // A 2 s rising ramp: each sample's level tells where in the sound it is.
    const int frames = OUTPUT_RATE * 2;
    std::vector<int> ramp;
    for (int i = 0; i < frames; ++i)
        ramp.push_back(1000 + 20000 * i / frames);
    const std::string path = fixture("ramp.wav", waveFile(1, 44100, 16, pcm16(ramp)));
    const SoundSpec rows[] = {{path.c_str(), 110, 1, 44100, 16}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 1), 0);

    EXPECT_EQ(PlaySoundById(110, 0), 0);
    waitMs(100);
    EXPECT_EQ(PlaySoundById(110, 0), 0);
    waitMs(100);
    EXPECT_EQ(StopSoundById(110), 0);
    waitMs(150);
    EXPECT_EQ(PlaySoundById(110, 0), 0);
    waitMs(100);

    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<int>& heard = recording;
    const size_t edge = 300; // leave out the voices' start and stop ramps
    ASSERT_GT(runs[0].end - runs[0].start, 2 * edge);
    // The repeated loop request kept the ramp rising.
    for (size_t i = runs[0].start + edge; i + 1 < runs[0].end - edge; ++i)
        ASSERT_GE(heard[i + 1], heard[i] - 50) << "the loop restarted at output sample " << i;
    const int begun = heard[runs[0].start + edge];
    const int stopped = heard[runs[0].end - edge];
    const int resumed = heard[runs[1].start + edge];
    EXPECT_GT(stopped, begun + 500);
    EXPECT_NEAR(resumed, stopped, 200);
}

TEST_F(SoundBankTest, GameSoundsOfTheProgramFolderLoadAndPlay)
{
    std::string paths[SOUND_COUNT];
    SoundSpec rows[SOUND_COUNT];
    for (int i = 0; i < SOUND_COUNT; ++i) {
        paths[i] = std::string(BRINKO_DIST_DIR) + "/" + SOUND_TABLE[i].path;
        rows[i] = SOUND_TABLE[i];
        rows[i].path = paths[i].c_str();
    }
    ASSERT_EQ(OpenSoundBank(nullptr, rows, SOUND_COUNT), 0);
    for (const SoundSpec& row : SOUND_TABLE)
        EXPECT_EQ(PlaySoundById(row.id, row.id == 110 ? 0 : 1), 0);
    waitMs(200);
    EXPECT_FALSE(closeAndListen().empty());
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
    const std::string good = fixture("good.wav", waveFile(1, 44100, 16, pcm16(squareWave(4410, 100, 8000))));
    std::string broken = routeOutputToFile() + "/" + row.file;
    if (row.validWave)
        broken = fixture(row.file, waveFile(1, 44100, 16, pcm16(squareWave(4410, 100, 8000))));
    else if (std::string(row.file) != "missing.wav")
        broken = fixture(row.file, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    const SoundSpec rows[] = {
        {good.c_str(), 1, 1, 44100, 16},
        {broken.c_str(), 2, 1, row.samplesPerSecond, row.bitsPerSample},
        {good.c_str(), 3, 1, 44100, 16},
    };
    EXPECT_EQ(OpenSoundBank(nullptr, rows, 3), -1);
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
    waitMs(200);
    EXPECT_EQ(PlaySoundById(1, 1), 0);
    waitMs(200);
    const std::vector<SoundRun> runs = closeAndListen();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(double(runs[0].end - runs[0].start), 4410, 300);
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

TEST_P(WavesFromOtherPrograms, LoadAndPlay)
{
    const ForeignWave& wave = GetParam();
    const std::string path = routeOutputToFile() + "/" + wave.name + ".wav";
    std::string command = wave.command;
    command.replace(command.find("{}"), 2, path);
    command += " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const SoundSpec rows[] = {{path.c_str(), 100, wave.channels, wave.samplesPerSecond, wave.bitsPerSample}};
    ASSERT_EQ(OpenSoundBank(nullptr, rows, 1), 0);
    EXPECT_EQ(PlaySoundById(100, 1), 0);
    waitMs(300);
    EXPECT_FALSE(closeAndListen().empty());
}

INSTANTIATE_TEST_SUITE_P(Writers, WavesFromOtherPrograms,
                         ::testing::Values(ForeignWave{"soxStereo16", "sox -n -r 22050 -c 2 -b 16 -e signed-integer {} synth 0.1 sine 440", 2, 22050, 16},
                                           ForeignWave{"soxMono8", "sox -n -r 11025 -c 1 -b 8 -e unsigned-integer {} synth 0.1 square 300", 1, 11025, 8},
                                           ForeignWave{"espeakNg", "espeak-ng -w {} brinko", 1, 22050, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
