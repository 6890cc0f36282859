// The game's ten short sound effects, as tables of tones.
#pragma once
#include "tone.h"
#include "wavFile.h"

#include <vector>

struct Effect {
    const char* file;      // name under sounds/
    WaveFormat format;     // the format of the game's sound table row for this file
    std::vector<Tone> tones;
};

// All ten effects, s1.wav (id 100) to s10.wav (id 109), in id order.
const std::vector<Effect>& effectTable();

// Renders an effect's tones and scales the mix to a fixed peak.
std::vector<double> renderEffect(const Effect& effect);
