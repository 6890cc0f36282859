#pragma once
// soundlib: loads a wave file into the voices of one sound.
// Called by OpenSoundBank for each row of its table.
#include <AL/al.h>

constexpr int VOICE_COUNT = 10;

// One sound: a single OpenAL buffer holding all its samples, shared by ten
// sources, its voices, so that up to ten copies can sound at once.
struct WaveVoices {
    ALuint buffer = 0;
    ALuint voices[VOICE_COUNT] = {};
};

// Reads the wave file at `path` with the RIFF reader and puts its samples
// into a new buffer in the given format (the table's, not the file's):
// 1 or 2 channels of 8-bit unsigned or 16-bit signed samples at any rate.
// Then makes the ten voices. Needs a current OpenAL context. Returns 0, or
// -1: the file is missing, not RIFF "WAVE", not PCM or has no samples; or
// OpenAL refused the buffer or a voice, which also shows a diagnostic box
// naming soundlib, the error and "Play". On -1 nothing is left allocated.
int LoadWaveVoices(const char* path, WaveVoices* voices, int channels, int samplesPerSecond, int bitsPerSample);

// Deletes the voices and the buffer.
void ReleaseWaveVoices(WaveVoices* voices);
