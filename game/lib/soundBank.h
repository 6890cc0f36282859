#pragma once
// The game's bank of eleven wave sounds, played by numeric id.
// Start-up opens it first of all and shutdown closes it last; the frame
// plays and stops sounds by id. Without an audio device every call does
// nothing and the game runs silent.

struct GameWindow;

// One row of the bank's table. The sound is played as if its samples had
// these channels, rate and sample size, whatever the wave file says.
struct SoundSpec {
    const char* path;     // wave file, relative to the working directory
    int id;               // the number game code plays it by
    int channels;         // 1 mono, 2 stereo
    int samplesPerSecond; // playback rate
    int bitsPerSample;    // 8 (unsigned) or 16 (signed)
};

constexpr int SOUND_COUNT = 11;

// The game's sounds: ids 100 to 109 the effects, 110 the background music.
inline constexpr SoundSpec SOUND_TABLE[SOUND_COUNT] = {
    {"sounds/s1.wav", 100, 2, 44100, 16}, // a coin comes out of a block
    {"sounds/s2.wav", 101, 2, 6500, 8},   // a brick breaks into pieces
    {"sounds/s3.wav", 102, 2, 6500, 8},   // an item comes out of a block
    {"sounds/s4.wav", 103, 2, 6500, 8},   // the player takes an item
    {"sounds/s5.wav", 104, 2, 6500, 8},   // the player fires a shot
    {"sounds/s6.wav", 105, 2, 6500, 8},   // an enemy is defeated
    {"sounds/s7.wav", 106, 2, 6500, 8},   // a brick-look block is bumped from below
    {"sounds/s8.wav", 107, 2, 6500, 8},   // the big player is hurt and becomes small
    {"sounds/s9.wav", 108, 2, 6500, 8},   // the player reaches the goal
    {"sounds/s10.wav", 109, 2, 11025, 8}, // the player dies
    {"sounds/bg.wav", 110, 1, 11025, 8},  // background music, looped during play
};

// Opens the default audio device and loads every row's wave into ten
// voices. Returns 0, or -1: no device (the bank stays disabled), or a file
// failed to load (earlier rows stay playable, that one and later ones do not).
int OpenSoundBank(GameWindow* window, const SoundSpec* specs, int count);

// oneShot != 0: plays the sound once on its first idle voice (dropped when
// all ten are busy). oneShot == 0: loops it on voice 0; a loop already
// running keeps going without a restart. Returns 0, or -1 when the device
// refused to play. An unknown id or a disabled bank gives 0.
int PlaySoundById(int id, int oneShot);

// Stops every voice of the sound, keeping each one's position, so that the
// next loop continues where it stopped. Returns 0, or -1 when a voice
// refused to stop. An unknown id or a disabled bank gives 0.
int StopSoundById(int id);

// Releases every voice and the device.
void CloseSoundBank();
