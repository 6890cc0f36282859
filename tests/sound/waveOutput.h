#pragma once
// Hears what the sound bank plays: OpenAL Soft's wave driver writes what
// would reach the speakers into a file, 16-bit stereo at 44100 Hz.
#include <cstddef>
#include <string>
#include <vector>

constexpr int OUTPUT_RATE = 44100;

// Makes a private folder with an OpenAL config naming the output file and
// points ALSOFT_CONF and ALSOFT_DRIVERS at it. OpenAL reads them once, so
// this must run before the process's first OpenAL call. Returns the folder.
std::string routeOutputToFile();

// Removes the folder and every file in it.
void removeOutputFolder();

// The left channel of what the device wrote between opening and closing
// the bank (the file is complete once the device is closed).
std::vector<int> recordedLeftChannel();

// A stretch of sound: samples louder than the threshold, gaps shorter than
// `minGap` samples merged into it. `end` is one past the last loud sample.
struct SoundRun {
    size_t start;
    size_t end;
    int peak; // largest magnitude
};
std::vector<SoundRun> soundRuns(const std::vector<int>& samples, int threshold, size_t minGap);
