// One synthesised tone: an oscillator with a pitch glide, vibrato and an
// envelope, mixed into a sample buffer. Effects and music are built from them.
#pragma once
#include <cstdint>
#include <vector>

enum class Wave {
    sine,
    triangle,
    pulse, // duty gives the high part of the cycle; 0.5 is a square
    noise, // white noise through a low-pass whose cut-off glides fromHz → toHz
    hiss,  // white noise above a high-pass at fromHz → toHz
};

struct Tone {
    Wave wave = Wave::sine;
    double duty = 0.5;         // pulse only
    double fromHz = 440.0;     // pitch (or cut-off) at the start
    double toHz = 440.0;       // reached at the end of the gate, on an exponential glide
    double startSec = 0.0;     // where the tone begins in the buffer
    double gateSec = 0.1;      // how long the tone is held before its release
    double volume = 0.5;       // peak amplitude before the envelope
    double attackSec = 0.002;  // linear rise at the start
    double decayPerSec = 0.0;  // exponential fall while held (0 keeps the level)
    double releaseSec = 0.02;  // smooth fall to silence after the gate
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // relative pitch swing, 0.01 is about a sixth of a semitone
    std::uint32_t seed = 1;    // noise generator start
};

// Adds the tone into out (mono, rate samples per second), growing it when the
// tone runs past its end. Oscillators are band-limited to below rate / 2.
void renderTone(const Tone& tone, int rate, std::vector<double>* out);

// Equal-tempered pitch of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz).
// Returns a negative value when the name is not a note.
double noteHz(const char* name);
