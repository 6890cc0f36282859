/*
 * Turns one wave file into a playable sound: the bytes are read and checked first, then copied
 * into one OpenAL buffer, which is attached to each source in turn. Loading and releasing share
 * the rule that a zero name means nothing was made, so a half-finished load can be undone by the
 * ordinary release.
 */
#include "soundlib.h"

#include "messageBox.h"
#include "waveReader.h"

#include <cstdio>
#include <vector>

namespace {

ALenum bufferFormat(int channels, int bitsPerSample)
{
    if (channels == 1 && bitsPerSample == 8)
        return AL_FORMAT_MONO8;
    if (channels == 1 && bitsPerSample == 16)
        return AL_FORMAT_MONO16;
    if (channels == 2 && bitsPerSample == 8)
        return AL_FORMAT_STEREO8;
    if (channels == 2 && bitsPerSample == 16)
        return AL_FORMAT_STEREO16;
    return AL_NONE; // OpenAL refuses it, and the diagnostic box names the error
}

// The diagnostic box of a voice that could not be made.
void showVoiceError(ALenum error)
{
    const ALchar* name = alGetString(error);
    char text[160];
    std::snprintf(text, sizeof text, "File: soundlib\nError Code: %s (0x%04X)\nCalling: Play",
                  name ? name : "unknown", unsigned(error));
    showMessageBox("soundlib", text);
}

} // namespace

int LoadWaveVoices(const char* path, WaveVoices* voices, int channels, int samplesPerSecond, int bitsPerSample)
{
    *voices = WaveVoices{};
    std::vector<unsigned char> image;
    if (readWholeFile(path, &image) != 0)
        return -1;
    // Bytes of one sample across the channels: 2 channels of 16 bits give 2 * (16 / 8) = 4, so 10
    // data bytes are cut to 8.
    const int frameBytes = channels * (bitsPerSample / 8);
    WaveSamples samples{};
    if (findWaveSamples(image.data(), image.size(), frameBytes, &samples) != 0)
        return -1;

    // OpenAL keeps an error until it is read, so an older one would be blamed on this load.
    alGetError(); // start from a clear error state
    alGenBuffers(1, &voices->buffer);
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) {
        alBufferData(voices->buffer, bufferFormat(channels, bitsPerSample), image.data() + samples.offset,
                     ALsizei(samples.size), samplesPerSecond);
        error = alGetError();
    }
    // The first error ends the loop; the voices not reached keep the 0 set at the start.
    for (int i = 0; i < VOICE_COUNT && error == AL_NO_ERROR; ++i) {
        alGenSources(1, &voices->voices[i]);
        error = alGetError();
        if (error == AL_NO_ERROR) {
            alSourcei(voices->voices[i], AL_BUFFER, ALint(voices->buffer));
            error = alGetError();
        }
    }
    if (error != AL_NO_ERROR) {
        showVoiceError(error);
        ReleaseWaveVoices(voices);
        return -1;
    }
    return 0;
}

void ReleaseWaveVoices(WaveVoices* voices)
{
    for (ALuint& voice : voices->voices) {
        if (voice != 0)
            alDeleteSources(1, &voice);
        voice = 0;
    }
    // The sources go first, because OpenAL refuses to delete a buffer still attached to one.
    if (voices->buffer != 0)
        alDeleteBuffers(1, &voices->buffer);
    voices->buffer = 0;
    alGetError();
}
