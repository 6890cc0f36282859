// Feeds arbitrary bytes to the RIFF reader: it must never read outside the
// image, and what it finds must lie inside it in whole frames.
#include "waveReader.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int frameBytes : {1, 2, 4}) {
        WaveSamples found{};
        if (findWaveSamples(data, size, frameBytes, &found) != 0)
            continue;
        if (found.size == 0 || found.size % frameBytes != 0 || found.offset > size || found.size > size - found.offset)
            std::abort();
        volatile unsigned sum = 0;
        for (size_t i = 0; i < found.size; ++i)
            sum = sum + data[found.offset + i]; // AddressSanitizer checks every byte
    }
    return 0;
}
