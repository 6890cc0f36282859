#pragma once
// Hears what the sound bank plays through OpenAL Soft's loopback device,
// which mixes exactly the frames asked for, when asked, and never on a
// clock of its own: what a test hears does not depend on the machine's load.
#include <AL/alc.h>
#include <AL/alext.h>

#include <vector>

constexpr int OUTPUT_RATE = 44100;

// The context the bank makes on the device: one channel of float samples
// without the limiter, so that a mono 16-bit sample played at the output's
// rate comes out as it went in, and voices add up unchanged.
inline constexpr ALCint LOOPBACK_ATTRIBUTES[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, OUTPUT_RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0,
};

struct LoopbackOutput {
    ALCdevice* device = nullptr; // closed by whoever it is handed to
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<int> heard; // every frame mixed so far, in 16-bit sample steps
};

// Opens a loopback device for LOOPBACK_ATTRIBUTES and returns it, or null
// when OpenAL has no loopback device or cannot mix that format.
ALCdevice* openLoopbackOutput(LoopbackOutput* output);

// Mixes the next `frames` frames of the device's context and appends them
// to `heard`.
void renderFrames(LoopbackOutput* output, int frames);
