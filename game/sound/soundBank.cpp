#include "soundBank.h"

#include "soundBankDevice.h"
#include "soundlib.h"

#include <AL/alc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

struct SoundEntry {
    bool loaded = false; // false: the wave failed to load; the entry has no id
    int id = 0;
    WaveVoices voices;
};

// The process's one sound bank, opened at start-up and closed at shutdown.
struct SoundBank {
    ALCdevice* device = nullptr;   // the default audio device, or the one handed in
    ALCcontext* context = nullptr; // current while the bank is open
    bool enabled = false;          // false without a device: every call does nothing
    std::vector<SoundEntry> entries; // one per table row, in table order
    bool muted = false;            // MuteSoundBank: plays and stops do nothing
    int stateLog = -1;             // BRINKO_SOUND_LOG's file, -1 when none
};

SoundBank soundBank;

// The first loaded entry with this id, or null (also when disabled).
SoundEntry* findSound(int id)
{
    if (!soundBank.enabled)
        return nullptr;
    for (SoundEntry& entry : soundBank.entries)
        if (entry.loaded && entry.id == id)
            return &entry;
    return nullptr;
}

bool isPlaying(ALuint voice)
{
    ALint state = AL_INITIAL;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

const char* stateName(ALint state)
{
    switch (state) {
    case AL_PLAYING:
        return "playing";
    case AL_PAUSED:
        return "paused";
    case AL_STOPPED:
        return "stopped";
    default:
        return "initial";
    }
}

// The state the device reports for the sound's first voice, for the tests.
void logSoundState(const SoundEntry& entry)
{
    if (soundBank.stateLog < 0)
        return;
    ALint state = AL_INITIAL;
    alGetSourcei(entry.voices.voices[0], AL_SOURCE_STATE, &state);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "sound %d %s\n", entry.id, stateName(state));
    if (write(soundBank.stateLog, line, static_cast<size_t>(length)) != length)
        soundBank.stateLog = -1; // a full disk ends the log, not the game
}

void openStateLog()
{
    const char* path = std::getenv("BRINKO_SOUND_LOG");
    if (!path || !*path || soundBank.stateLog >= 0)
        return;
    soundBank.stateLog = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0644);
    if (soundBank.stateLog < 0)
        std::fprintf(stderr, "pebo: sounds are not logged: cannot create %s\n", path);
}

} // namespace

void MuteSoundBank(bool muted)
{
    soundBank.muted = muted;
}

int OpenSoundBank(GameWindow* window, const SoundSpec* rows, int count)
{
    (void)window; // OpenAL plays for the process, not for a window
    CloseSoundBank(); // the old device is closed before the new one opens
    return OpenSoundBankOnDevice(alcOpenDevice(nullptr), nullptr, rows, count);
}

int OpenSoundBankOnDevice(ALCdevice* device, const ALCint* contextAttributes, const SoundSpec* rows, int count)
{
    CloseSoundBank();
    soundBank.entries.assign(count > 0 ? std::size_t(count) : 0, SoundEntry{});

    soundBank.device = device;
    if (!soundBank.device)
        return -1;
    soundBank.context = alcCreateContext(soundBank.device, contextAttributes);
    if (!soundBank.context || !alcMakeContextCurrent(soundBank.context)) {
        if (soundBank.context)
            alcDestroyContext(soundBank.context);
        alcCloseDevice(soundBank.device);
        soundBank.context = nullptr;
        soundBank.device = nullptr;
        return -1;
    }
    soundBank.enabled = true;
    openStateLog();

    for (int i = 0; i < count; ++i) {
        const SoundSpec& row = rows[i];
        SoundEntry& entry = soundBank.entries[std::size_t(i)];
        if (LoadWaveVoices(row.path, &entry.voices, row.channels, row.samplesPerSecond, row.bitsPerSample) != 0)
            return -1; // this row and the later ones stay silent
        entry.id = row.id;
        entry.loaded = true;
    }
    return 0;
}

int PlaySoundById(int id, int oneShot)
{
    SoundEntry* entry = soundBank.muted ? nullptr : findSound(id);
    if (!entry)
        return 0;
    alGetError();
    if (oneShot == 0) {
        // The loop lives on voice 0. Playing it again would restart it, so a
        // running voice only has its looping switched on.
        const ALuint voice = entry->voices.voices[0];
        alSourcei(voice, AL_LOOPING, AL_TRUE);
        if (!isPlaying(voice))
            alSourcePlay(voice); // a paused voice resumes where it stopped
        const int result = alGetError() == AL_NO_ERROR ? 0 : -1;
        logSoundState(*entry);
        return result;
    }
    for (ALuint voice : entry->voices.voices) {
        if (isPlaying(voice))
            continue;
        alSourcei(voice, AL_LOOPING, AL_FALSE);
        alSourcePlay(voice);
        return alGetError() == AL_NO_ERROR ? 0 : -1;
    }
    return 0; // all ten voices busy: the request is dropped
}

int StopSoundById(int id)
{
    SoundEntry* entry = soundBank.muted ? nullptr : findSound(id);
    if (!entry)
        return 0;
    alGetError();
    for (ALuint voice : entry->voices.voices) {
        alSourcePause(voice); // keeps the position: the music resumes there
        if (alGetError() != AL_NO_ERROR)
            return -1;
    }
    logSoundState(*entry);
    return 0;
}

void CloseSoundBank()
{
    for (SoundEntry& entry : soundBank.entries)
        if (entry.loaded)
            ReleaseWaveVoices(&entry.voices);
    soundBank.entries.clear();
    soundBank.enabled = false;
    if (soundBank.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(soundBank.context);
        soundBank.context = nullptr;
    }
    if (soundBank.device) {
        alcCloseDevice(soundBank.device);
        soundBank.device = nullptr;
    }
}
