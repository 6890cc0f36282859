#pragma once
// Builders of RIFF wave images for the sound tests: well-formed files and
// the broken ones a user could put in sounds/.
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

void putLe16(Bytes* bytes, unsigned value);
void putLe32(Bytes* bytes, uint32_t value);
Bytes operator+(Bytes a, const Bytes& b);

// A chunk: id, the given size field, the data, and a pad byte when the
// data is odd. `chunk` writes the true size.
Bytes chunkWithSize(const char* id, uint32_t sizeField, const Bytes& data);
Bytes chunk(const char* id, const Bytes& data);

// "RIFF", its true size and "WAVE", then the sub-chunks.
Bytes riffWave(const Bytes& subChunks);

// The 16 bytes of a PCM "fmt " chunk's data.
Bytes pcmFormat(int channels, int samplesPerSecond, int bitsPerSample);

// A plain PCM wave file: "fmt " then "data".
Bytes waveFile(int channels, int samplesPerSecond, int bitsPerSample, const Bytes& samples);

// 16-bit little-endian samples.
Bytes pcm16(const std::vector<int>& values);

void writeFile(const std::string& path, const Bytes& bytes);
