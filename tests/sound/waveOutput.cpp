/*
 * Routes OpenAL's output into a wave file and turns that file back into numbers a test can check.
 * The folder's path is kept in outputFolder: routeOutputToFile sets it, and recordedLeftChannel
 * and removeOutputFolder work from it. The samples read back can go to soundRuns, which groups the
 * loud ones into stretches.
 */
#include "waveOutput.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string outputFolder;

unsigned readLe32(const std::vector<unsigned char>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24;
}

} // namespace

std::string routeOutputToFile()
{
    // A second call gets the first folder again, so the file OpenAL was pointed at stays the one
    // read back.
    if (!outputFolder.empty())
        return outputFolder;
    char dir[] = "/tmp/brinkoSoundXXXXXX";
    if (!mkdtemp(dir))
        throw std::runtime_error("cannot make a temporary folder");
    outputFolder = dir;
    std::ofstream conf(outputFolder + "/alsoft.conf");
    conf << "[general]\n"
            "channels = stereo\n"
            "sample-type = int16\n"
            "frequency = 44100\n"
            "output-limiter = false\n"
            "dither = false\n"
            "hrtf = false\n"
            "[wave]\n"
            "file = " << outputFolder << "/output.wav\n";
    conf.close();
    setenv("ALSOFT_CONF", (outputFolder + "/alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return outputFolder;
}

void removeOutputFolder()
{
    if (!outputFolder.empty())
        std::filesystem::remove_all(outputFolder);
}

std::vector<int> recordedLeftChannel()
{
    std::ifstream in(outputFolder + "/output.wav", std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The driver writes "RIFF", "WAVE", an extensible "fmt " chunk, "data".
    size_t at = 12;
    while (at + 8 <= b.size() && std::memcmp(&b[at], "data", 4) != 0)
        at += 8 + readLe32(b, at + 4);
    if (at + 8 > b.size())
        throw std::runtime_error("no data chunk in the recorded output");
    std::vector<int> left;
    // A frame is 4 bytes: left low, left high, right low, right high. The cast restores the sign,
    // so FF FF reads as -1.
    for (size_t frame = at + 8; frame + 4 <= b.size(); frame += 4)
        left.push_back(int16_t(b[frame] | b[frame + 1] << 8));
    return left;
}

std::vector<SoundRun> soundRuns(const std::vector<int>& samples, int threshold, size_t minGap)
{
    std::vector<SoundRun> runs;
    for (size_t i = 0; i < samples.size(); ++i) {
        const int magnitude = std::abs(samples[i]);
        if (magnitude <= threshold)
            continue;
        // With minGap 5 and a run ending at 10, a loud sample at 14 joins it and one at 15 starts
        // a new run.
        if (runs.empty() || i - runs.back().end >= minGap)
            runs.push_back({i, i + 1, magnitude});
        runs.back().end = i + 1;
        if (magnitude > runs.back().peak)
            runs.back().peak = magnitude;
    }
    return runs;
}
