/*
 * Renders single tones into a shared buffer and turns note names into frequencies. For each sample
 * renderTone works out the pitch from glide and vibrato, derives an oscillator or filtered noise
 * value from it, and adds that value, shaped by envelope, to what the buffer already holds.
 * sineSum builds triangle and pulse waves from partials, with harmonicGain fading those that come
 * near half the rate.
 */
#include "tone.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double pi = 3.14159265358979323846;

// Gain of harmonic k of a tone at hz: 1 well below half the rate, fading to
// 0 over the last fifth before it, so glides add and drop partials smoothly.
double harmonicGain(int k, double hz, int rate)
{
    double nyquist = rate / 2.0;
    // At 22050 samples per second the fade runs from 8820 to 11025 Hz, so a partial at 9922.5 Hz
    // gets 0.5.
    double room = (nyquist - k * hz) / (0.2 * nyquist);
    return room <= 0.0 ? 0.0 : (room >= 1.0 ? 1.0 : room);
}

double sineSum(Wave wave, double duty, double phase, double hz, int rate)
{
    if (wave == Wave::sine) {
        return std::sin(2.0 * pi * phase);
    }
    double sum = 0.0;
    // The sum ends once k times hz reaches half the rate, so hz has to be above zero.
    for (int k = 1;; ++k) {
        double gain = harmonicGain(k, hz, rate);
        if (gain <= 0.0) {
            break;
        }
        if (wave == Wave::triangle) {
            if (k % 2 == 1) {
                double sign = ((k / 2) % 2 == 0) ? 1.0 : -1.0;
                sum += gain * sign * std::sin(2.0 * pi * k * phase) / (k * k) * (8.0 / (pi * pi));
            }
        } else {
            // A pulse is the difference of two saws a duty apart.
            double partial = std::sin(2.0 * pi * k * phase) - std::sin(2.0 * pi * k * (phase - duty));
            sum += gain * partial / k * (2.0 / pi);
        }
    }
    return sum;
}

double envelope(const Tone& tone, double t)
{
    double level = tone.attackSec > 0.0 && t < tone.attackSec ? t / tone.attackSec : 1.0;
    // Decay stops at the end of the gate, so the release fades from the level reached there.
    level *= std::exp(-tone.decayPerSec * std::fmin(t, tone.gateSec));
    if (t > tone.gateSec) {
        double gone = (t - tone.gateSec) / tone.releaseSec;
        level *= gone >= 1.0 ? 0.0 : 0.5 * (1.0 + std::cos(pi * gone));
    }
    return level;
}

} // namespace

void renderTone(const Tone& tone, int rate, std::vector<double>* out)
{
    const long first = std::lround(tone.startSec * rate);
    const long count = std::lround((tone.gateSec + tone.releaseSec) * rate);
    if (first < 0 || count <= 0) {
        return;
    }
    if (out->size() < static_cast<std::size_t>(first + count)) {
        out->resize(static_cast<std::size_t>(first + count), 0.0);
    }
    std::uint32_t noiseState = tone.seed;
    double filtered = 0.0;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double glide = std::fmin(t / tone.gateSec, 1.0);
        // Equal times give equal ratios: halfway from 440 to 880 Hz is about 622 Hz. After the
        // gate the glide stays at toHz.
        double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, glide);
        hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * pi * tone.vibratoHz * t);

        double value;
        if (tone.wave == Wave::noise || tone.wave == Wave::hiss) {
            noiseState = noiseState * 1664525u + 1013904223u;
            // The upper 24 bits of the state are scaled to the range from -1 to just under 1.
            double white = static_cast<double>(noiseState >> 8) / 8388608.0 - 1.0;
            double smoothing = 1.0 - std::exp(-2.0 * pi * std::fmin(hz, rate / 2.0) / rate);
            filtered += smoothing * (white - filtered);
            value = tone.wave == Wave::noise ? filtered : white - filtered;
        } else {
            value = sineSum(tone.wave, tone.duty, phase, hz, rate);
            // Phase is accumulated so that a changing pitch does not make the wave jump. Dropping
            // whole cycles changes nothing, because partials are whole multiples.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        (*out)[static_cast<std::size_t>(first + i)] += tone.volume * envelope(tone, t) * value;
    }
}

double noteHz(const char* name)
{
    static const int semitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') {
        return -1.0;
    }
    int semitone = semitoneOfLetter[name[0] - 'A'];
    const char* rest = name + 1;
    if (*rest == '#') {
        ++semitone;
        ++rest;
    } else if (*rest == 'b') {
        --semitone;
        ++rest;
    }
    // Exactly one octave digit, 0 to 8, must end the name.
    if (*rest < '0' || *rest > '8' || rest[1] != '\0') {
        return -1.0;
    }
    int octave = *rest - '0';
    // Semitones from A4: Bb3 gives -12 + 10 - 9 = -11, about 233.1 Hz.
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}
