#include "effects.h"

#include <cmath>

namespace {

// Every effect is scaled to this peak, clear of clipping, unless that would
// make it louder on average than effectRms: then the average decides, so that
// buzzy square tones do not stand out over the softer ones.
constexpr double effectPeak = 0.8;
constexpr double effectRms = 0.25;

constexpr WaveFormat stereo44k16 = {2, 44100, 16};
constexpr WaveFormat stereo6500x8 = {2, 6500, 8};
constexpr WaveFormat stereo11k8 = {2, 11025, 8};

// A short pitched note of a pulse voice, used by the little melodies below.
Tone note(const char* name, double start, double gate, double volume, double duty = 0.25)
{
    double hz = noteHz(name);
    return {.wave = Wave::pulse, .duty = duty, .fromHz = hz, .toHz = hz, .startSec = start,
            .gateSec = gate, .volume = volume, .attackSec = 0.003, .releaseSec = 0.03};
}

std::vector<Effect> buildTable()
{
    std::vector<Effect> table;

    // 100: a coin pops out of a block. A bright two-step bell: a short A6
    // strike, then E7 ringing out with a soft octave shimmer.
    table.push_back({"s1.wav", stereo44k16, {
        {.wave = Wave::sine, .fromHz = 1760, .toHz = 1760, .gateSec = 0.045, .volume = 0.5, .releaseSec = 0.01},
        {.wave = Wave::triangle, .fromHz = 1760, .toHz = 1760, .gateSec = 0.045, .volume = 0.2, .releaseSec = 0.01},
        {.wave = Wave::sine, .fromHz = 2637, .toHz = 2637, .startSec = 0.045, .gateSec = 0.05, .volume = 0.55,
         .decayPerSec = 5.0, .releaseSec = 0.3},
        {.wave = Wave::triangle, .fromHz = 2637, .toHz = 2637, .startSec = 0.045, .gateSec = 0.05, .volume = 0.25,
         .decayPerSec = 9.0, .releaseSec = 0.2},
        {.wave = Wave::sine, .fromHz = 5274, .toHz = 5274, .startSec = 0.05, .gateSec = 0.03, .volume = 0.12,
         .decayPerSec = 20.0, .releaseSec = 0.12},
    }});

    // 101: a brick breaks. A dull knock under three crumbling noise bursts,
    // each darker than the last.
    table.push_back({"s2.wav", stereo6500x8, {
        {.wave = Wave::triangle, .fromHz = 170, .toHz = 60, .gateSec = 0.12, .volume = 0.7, .releaseSec = 0.04},
        {.wave = Wave::noise, .fromHz = 3000, .toHz = 500, .gateSec = 0.12, .volume = 1.6, .decayPerSec = 6.0,
         .releaseSec = 0.06, .seed = 11},
        {.wave = Wave::noise, .fromHz = 2200, .toHz = 400, .startSec = 0.09, .gateSec = 0.1, .volume = 1.2,
         .decayPerSec = 8.0, .releaseSec = 0.06, .seed = 23},
        {.wave = Wave::noise, .fromHz = 1500, .toHz = 300, .startSec = 0.19, .gateSec = 0.1, .volume = 0.9,
         .decayPerSec = 10.0, .releaseSec = 0.08, .seed = 37},
    }});

    // 102: an item rises out of a block. A warbling upward glide with a
    // quieter voice a fifth below.
    table.push_back({"s3.wav", stereo6500x8, {
        {.wave = Wave::pulse, .duty = 0.5, .fromHz = 220, .toHz = 880, .gateSec = 0.42, .volume = 0.4,
         .attackSec = 0.01, .releaseSec = 0.06, .vibratoHz = 14, .vibratoDepth = 0.03},
        {.wave = Wave::triangle, .fromHz = 147, .toHz = 587, .gateSec = 0.42, .volume = 0.35,
         .attackSec = 0.01, .releaseSec = 0.06, .vibratoHz = 14, .vibratoDepth = 0.03},
    }});

    // 103: the player takes an item. A quick major arpeggio up two octaves.
    table.push_back({"s4.wav", stereo6500x8, {
        note("G4", 0.000, 0.04, 0.4), note("C5", 0.045, 0.04, 0.4), note("E5", 0.090, 0.04, 0.4),
        note("G5", 0.135, 0.04, 0.4), note("C6", 0.180, 0.04, 0.4),
        {.wave = Wave::pulse, .duty = 0.25, .fromHz = 1318.5, .toHz = 1318.5, .startSec = 0.225, .gateSec = 0.14,
         .volume = 0.4, .attackSec = 0.003, .decayPerSec = 5.0, .releaseSec = 0.08, .vibratoHz = 10,
         .vibratoDepth = 0.01},
    }});

    // 104: the player throws a shot. A fast downward zap with a puff of air.
    table.push_back({"s5.wav", stereo6500x8, {
        {.wave = Wave::pulse, .duty = 0.5, .fromHz = 1500, .toHz = 260, .gateSec = 0.11, .volume = 0.45,
         .releaseSec = 0.03},
        {.wave = Wave::hiss, .fromHz = 1800, .toHz = 1800, .gateSec = 0.03, .volume = 0.3, .releaseSec = 0.02,
         .seed = 5},
    }});

    // 105: an enemy is defeated. A click and a falling boing.
    table.push_back({"s6.wav", stereo6500x8, {
        {.wave = Wave::noise, .fromHz = 2800, .toHz = 2800, .gateSec = 0.015, .volume = 1.0, .releaseSec = 0.01,
         .seed = 3},
        {.wave = Wave::triangle, .fromHz = 720, .toHz = 120, .gateSec = 0.18, .volume = 0.7,
         .attackSec = 0.004, .releaseSec = 0.05},
        {.wave = Wave::pulse, .duty = 0.25, .fromHz = 360, .toHz = 60, .gateSec = 0.18, .volume = 0.18,
         .attackSec = 0.004, .releaseSec = 0.05},
    }});

    // 106: a brick is bumped from below. A short low thud.
    table.push_back({"s7.wav", stereo6500x8, {
        {.wave = Wave::triangle, .fromHz = 210, .toHz = 80, .gateSec = 0.07, .volume = 0.85, .releaseSec = 0.04},
        {.wave = Wave::noise, .fromHz = 1200, .toHz = 300, .gateSec = 0.035, .volume = 1.0, .releaseSec = 0.02,
         .seed = 7},
    }});

    // 107: the big player is hurt and shrinks. Four wobbly steps down.
    std::vector<Tone> shrink;
    const char* shrinkNotes[] = {"G5", "D5", "A4", "E4"};
    for (int i = 0; i < 4; ++i) {
        double hz = noteHz(shrinkNotes[i]);
        shrink.push_back({.wave = Wave::pulse, .duty = 0.5, .fromHz = hz, .toHz = hz * 0.94,
                          .startSec = 0.12 * i, .gateSec = 0.1, .volume = 0.4, .attackSec = 0.004,
                          .releaseSec = 0.03, .vibratoHz = 11, .vibratoDepth = 0.04});
    }
    table.push_back({"s8.wav", stereo6500x8, shrink});

    // 108: the player reaches the goal. A short rising fanfare over a
    // triangle bass, ending on a held C major chord.
    table.push_back({"s9.wav", stereo6500x8, {
        note("C5", 0.00, 0.09, 0.35), note("E5", 0.11, 0.09, 0.35), note("G5", 0.22, 0.09, 0.35),
        note("C6", 0.33, 0.20, 0.35), note("G5", 0.56, 0.09, 0.35),
        {.wave = Wave::pulse, .duty = 0.25, .fromHz = 1046.5, .toHz = 1046.5, .startSec = 0.68, .gateSec = 0.55,
         .volume = 0.35, .attackSec = 0.005, .decayPerSec = 1.5, .releaseSec = 0.2, .vibratoHz = 6,
         .vibratoDepth = 0.008},
        note("E5", 0.68, 0.55, 0.18, 0.5), note("G4", 0.68, 0.55, 0.15, 0.5),
        {.wave = Wave::triangle, .fromHz = 130.8, .toHz = 130.8, .gateSec = 0.30, .volume = 0.5, .releaseSec = 0.03},
        {.wave = Wave::triangle, .fromHz = 196.0, .toHz = 196.0, .startSec = 0.33, .gateSec = 0.32, .volume = 0.5,
         .releaseSec = 0.03},
        {.wave = Wave::triangle, .fromHz = 130.8, .toHz = 130.8, .startSec = 0.68, .gateSec = 0.55, .volume = 0.5,
         .decayPerSec = 1.0, .releaseSec = 0.2},
    }});

    // 109: the player dies. A surprised blip upwards, then a slow sad
    // slide down the scale with a trembling last note.
    table.push_back({"s10.wav", stereo11k8, {
        {.wave = Wave::pulse, .duty = 0.5, .fromHz = 500, .toHz = 1000, .gateSec = 0.1, .volume = 0.35,
         .releaseSec = 0.03},
        note("F5", 0.22, 0.16, 0.35, 0.5), note("E5", 0.40, 0.16, 0.35, 0.5), note("Eb5", 0.58, 0.16, 0.35, 0.5),
        {.wave = Wave::pulse, .duty = 0.5, .fromHz = 587.3, .toHz = 554.4, .startSec = 0.76, .gateSec = 0.5,
         .volume = 0.35, .attackSec = 0.004, .decayPerSec = 1.5, .releaseSec = 0.2, .vibratoHz = 6,
         .vibratoDepth = 0.02},
        {.wave = Wave::triangle, .fromHz = 146.8, .toHz = 138.6, .startSec = 0.22, .gateSec = 1.04, .volume = 0.45,
         .attackSec = 0.01, .decayPerSec = 0.8, .releaseSec = 0.2},
    }});

    return table;
}

} // namespace

const std::vector<Effect>& effectTable()
{
    static const std::vector<Effect> table = buildTable();
    return table;
}

std::vector<double> renderEffect(const Effect& effect)
{
    std::vector<double> mix;
    for (const Tone& tone : effect.tones) {
        renderTone(tone, effect.format.samplesPerSec, &mix);
    }
    double peak = 0.0;
    double power = 0.0;
    for (double sample : mix) {
        peak = std::fmax(peak, std::fabs(sample));
        power += sample * sample;
    }
    if (peak > 0.0) {
        double rms = std::sqrt(power / static_cast<double>(mix.size()));
        double gain = std::fmin(effectPeak / peak, effectRms / rms);
        for (double& sample : mix) {
            sample *= gain;
        }
    }
    return mix;
}
