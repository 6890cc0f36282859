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

// The ids game code plays the sounds by.
enum SoundId {
    SOUND_COIN = 100,           // a coin comes out of a block
    SOUND_BRICK_BREAK = 101,    // a brick breaks into pieces
    SOUND_ITEM_OUT = 102,       // an item comes out of a block
    SOUND_ITEM_TAKEN = 103,     // the player takes an item
    SOUND_SHOT = 104,           // the player fires a shot
    SOUND_ENEMY_DEFEATED = 105, // an enemy is defeated
    SOUND_BRICK_BUMP = 106,     // a brick-look block is bumped from below
    SOUND_SHRINK = 107,         // the big player is hurt and becomes small
    SOUND_GOAL = 108,           // the player reaches the goal
    SOUND_DEATH = 109,          // the player dies
    SOUND_MUSIC = 110,          // background music, looped during play
};

constexpr int SOUND_COUNT = 11;

// Each row's file and the format it is played in.
inline constexpr SoundSpec SOUND_TABLE[SOUND_COUNT] = {
    {"sounds/s1.wav", SOUND_COIN, 2, 44100, 16},
    {"sounds/s2.wav", SOUND_BRICK_BREAK, 2, 6500, 8},
    {"sounds/s3.wav", SOUND_ITEM_OUT, 2, 6500, 8},
    {"sounds/s4.wav", SOUND_ITEM_TAKEN, 2, 6500, 8},
    {"sounds/s5.wav", SOUND_SHOT, 2, 6500, 8},
    {"sounds/s6.wav", SOUND_ENEMY_DEFEATED, 2, 6500, 8},
    {"sounds/s7.wav", SOUND_BRICK_BUMP, 2, 6500, 8},
    {"sounds/s8.wav", SOUND_SHRINK, 2, 6500, 8},
    {"sounds/s9.wav", SOUND_GOAL, 2, 6500, 8},
    {"sounds/s10.wav", SOUND_DEATH, 2, 11025, 8},
    {"sounds/bg.wav", SOUND_MUSIC, 1, 22050, 16},
};

// Opens the default audio device and loads every row's wave into ten
// voices. When the environment names a file in BRINKO_SOUND_LOG (one the
// bank creates itself), every loop played or sound stopped writes a line
// there with the state the device then reports for its first voice
// ("sound 110 paused"), so tests can hear what the player would. Returns 0, or -1: no device (the bank stays disabled), or a file
// failed to load (earlier rows stay playable, that one and later ones do not).
int OpenSoundBank(GameWindow* window, const SoundSpec* rows, int count);

// oneShot != 0: plays the sound once on its first idle voice (dropped when
// all ten are busy). oneShot == 0: loops it on voice 0; a loop already
// running keeps going without a restart. Returns 0, or -1 when the device
// refused to play. An unknown id or a disabled bank gives 0.
int PlaySoundById(int id, int oneShot);

// Stops every voice of the sound, keeping each one's position, so that the
// next loop continues where it stopped. Returns 0, or -1 when a voice
// refused to stop. An unknown id or a disabled bank gives 0.
int StopSoundById(int id);

// While muted, PlaySoundById and StopSoundById do nothing: the ghost's play
// runs its frames unheard, and leaves the player's sounds as they are.
void MuteSoundBank(bool muted);

// Releases every voice and the device.
void CloseSoundBank();
