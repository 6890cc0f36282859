// Writing PCM RIFF wave files.
#pragma once
#include <string>
#include <vector>

// The sample layout of one wave file.
struct WaveFormat {
    int channels;       // 1 or 2; a stereo file carries the same signal on both sides
    int samplesPerSec;  // frames per second
    int bitsPerSample;  // 8 (unsigned) or 16 (signed little-endian)
};

// Writes mono samples in -1 … +1 as a PCM wave file in the given format.
// Values are rounded to the nearest step and clamped. The format chunk is the
// 18-byte record with a zero extra size, which every PCM reader accepts.
// Returns 0, or -1 when the file cannot be written.
int writeWaveFile(const std::string& path, const std::vector<double>& samples, const WaveFormat& format);
