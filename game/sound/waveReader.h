#pragma once
// The game's own RIFF reader for wave files: finds the sample bytes in a
// file image the way the sound loader walks its chunks. Never reads outside
// the image; every size in the file is checked against it.
#include <cstddef>
#include <vector>

// Where the samples lie in a file image.
struct WaveSamples {
    size_t offset; // first sample byte
    size_t size;   // a whole number of frames, at least one
};

// Walks the image: the first RIFF chunk of form "WAVE" among the top-level
// chunks; its first sub-chunk, whatever its id, taken as the format chunk,
// of which 18 bytes must be in the file and whose format tag must be 1
// (PCM); then the "data" sub-chunk, searched within the RIFF chunk after
// the format chunk. The data size is cut to the bytes the file really has,
// then down to whole frames of `frameBytes` (values below 1 count as 1).
// Returns 0, or -1 when any step fails or no whole frame is left.
int findWaveSamples(const unsigned char* image, size_t imageSize, int frameBytes, WaveSamples* samples);

// Reads a whole file into `bytes`. Returns 0, or -1 when it cannot be read.
int readWholeFile(const char* path, std::vector<unsigned char>* bytes);
