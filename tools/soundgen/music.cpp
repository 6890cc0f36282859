/*
 * Turns song text into one normalised loop of samples. renderSong feeds the text line by line to
 * parseLine, which fills a Parser with voices and patterns and writes the numeric settings
 * straight into the Song. Order in the text matters: a pattern is measured against the bar length
 * in force at that line, and a play line can use only voices and patterns already read. Once all
 * parts prove equally long, renderVoice adds them to a shared mix, whose tail is folded and level
 * scaled before the samples reach the Song.
 */
#include "music.h"

#include "tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Peak level of the mixed loop.
constexpr double songPeak = 0.85;

// The tokens in notes come from patterns that parsePattern accepted, so later code calls
// tokenSteps on them without testing for -1.
struct Voice {
    Tone sound;          // wave, volume and envelope; pitch and timing per note
    double sweep = 1.0;  // pitch at the end of a note relative to its start
    double pitch = 1000; // cut-off of the "x" hit of noise voices
    double gapSec = 0.0; // silence before the next note, so repeats articulate
    std::vector<std::string> notes; // the voice's whole part, one token a step group
};

// State of one renderSong call; song and error belong to the caller. voiceOrder keeps the order of
// declaration, which the name-sorted map loses and which decides the reference length and the
// noise seeds.
struct Parser {
    Song* song;
    std::map<std::string, Voice> voices;
    std::vector<std::string> voiceOrder;
    std::map<std::string, std::vector<std::string>> patterns;
    std::string* error;
    int line = 0;

    bool fail(const std::string& what)
    {
        *error = "line " + std::to_string(line) + ": " + what;
        return false;
    }
};

bool parseNumber(const std::string& text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so 12x fails here. Empty text would pass
    // the terminator test and is refused separately.
    return !text.empty() && end != nullptr && *end == '\0';
}

// Steps of a token "C5:2", "E4+G4:2", ".:4" or "x:2"; -1 when malformed.
int tokenSteps(const std::string& token)
{
    // The last colon splits pitches from length, and one at index 0 leaves no pitches. C5:2 gives
    // 2, while C5:0 and C5:1.5 give -1.
    std::size_t colon = token.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return -1;
    }
    double steps = 0;
    if (!parseNumber(token.substr(colon + 1), &steps) || steps < 1 || steps != std::floor(steps)) {
        return -1;
    }
    return static_cast<int>(steps);
}

bool parseVoice(Parser* parser, std::istringstream* words)
{
    std::string name, wave;
    *words >> name >> wave;
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"pulse", Wave::pulse},
        {"noise", Wave::noise}, {"hiss", Wave::hiss}};
    auto found = waves.find(wave);
    if (name.empty() || found == waves.end()) {
        return parser->fail("voice needs a name and one of sine, triangle, pulse, noise, hiss");
    }
    Voice voice;
    voice.sound.wave = found->second;
    std::string setting;
    while (*words >> setting) {
        std::size_t equals = setting.find('=');
        double value = 0;
        if (equals == std::string::npos || !parseNumber(setting.substr(equals + 1), &value)) {
            return parser->fail("voice setting '" + setting + "' is not key=number");
        }
        std::string key = setting.substr(0, equals);
        // Attack, release and gap are written in milliseconds and kept in seconds, so attack=5
        // becomes 0.005.
        if (key == "volume") voice.sound.volume = value;
        else if (key == "duty") voice.sound.duty = value;
        else if (key == "attack") voice.sound.attackSec = value / 1000.0;
        else if (key == "decay") voice.sound.decayPerSec = value;
        else if (key == "release") voice.sound.releaseSec = value / 1000.0;
        else if (key == "gap") voice.gapSec = value / 1000.0;
        else if (key == "vibrato") voice.sound.vibratoHz = value;
        else if (key == "depth") voice.sound.vibratoDepth = value;
        else if (key == "sweep") voice.sweep = value;
        else if (key == "pitch") voice.pitch = value;
        else return parser->fail("unknown voice setting '" + key + "'");
    }
    parser->voices[name] = voice;
    parser->voiceOrder.push_back(name);
    return true;
}

bool parsePattern(Parser* parser, std::istringstream* words)
{
    std::string name, equals, token;
    *words >> name >> equals;
    if (name.empty() || equals != "=") {
        return parser->fail("pattern needs 'pattern NAME = tokens'");
    }
    std::vector<std::string> tokens;
    int steps = 0;
    while (*words >> token) {
        int length = tokenSteps(token);
        if (length < 0) {
            return parser->fail("bad note '" + token + "'");
        }
        steps += length;
        tokens.push_back(token);
    }
    // With 16 steps to a bar, C4:8 E4:4 .:4 fits; a step more or less is refused.
    if (steps != parser->song->barSteps) {
        return parser->fail("pattern " + name + " has " + std::to_string(steps) + " steps, a bar has " +
                            std::to_string(parser->song->barSteps));
    }
    parser->patterns[name] = tokens;
    return true;
}

// "play VOICE = NAME NAME*4 ...": appends the patterns to the voice's part.
bool parsePlay(Parser* parser, std::istringstream* words)
{
    std::string name, equals, item;
    *words >> name >> equals;
    auto voice = parser->voices.find(name);
    if (voice == parser->voices.end() || equals != "=") {
        return parser->fail("play needs 'play VOICE = patterns' with a declared voice");
    }
    while (*words >> item) {
        int times = 1;
        std::size_t star = item.find('*');
        if (star != std::string::npos) {
            // atoi gives 0 when no number follows the star, and the test below refuses counts
            // under 1.
            times = std::atoi(item.c_str() + star + 1);
            item.resize(star);
        }
        auto pattern = parser->patterns.find(item);
        if (pattern == parser->patterns.end() || times < 1) {
            return parser->fail("unknown pattern '" + item + "'");
        }
        for (int i = 0; i < times; ++i) {
            // Tokens are copied, so redefining a pattern afterwards does not change what was
            // already appended.
            voice->second.notes.insert(voice->second.notes.end(), pattern->second.begin(), pattern->second.end());
        }
    }
    return true;
}

bool parseLine(Parser* parser, const std::string& text)
{
    std::istringstream words(text.substr(0, text.find('#')));
    std::string keyword;
    if (!(words >> keyword)) {
        return true;
    }
    double value = 0;
    std::string argument;
    if (keyword == "voice") return parseVoice(parser, &words);
    if (keyword == "pattern") return parsePattern(parser, &words);
    if (keyword == "play") return parsePlay(parser, &words);
    // The remaining keywords take a number of at least 1, so the rate can serve as a divisor. The
    // casts below cut off any fraction.
    if (!(words >> argument) || !parseNumber(argument, &value) || value < 1) {
        return parser->fail("'" + keyword + "' needs a positive number");
    }
    if (keyword == "rate") parser->song->rate = static_cast<int>(value);
    else if (keyword == "step") parser->song->stepSamples = static_cast<int>(value);
    else if (keyword == "bar") parser->song->barSteps = static_cast<int>(value);
    else return parser->fail("unknown keyword '" + keyword + "'");
    return true;
}

// Renders one voice's part into mix; -1 on a note name that is not a pitch.
int renderVoice(const Song& song, const Voice& voice, std::uint32_t seed, std::vector<double>* mix,
                std::string* error)
{
    const double stepSec = static_cast<double>(song.stepSamples) / song.rate;
    long position = 0;
    for (const std::string& token : voice.notes) {
        int steps = tokenSteps(token);
        std::string pitches = token.substr(0, token.rfind(':'));
        if (pitches != ".") {
            std::istringstream chord(pitches);
            std::string name;
            // Chord notes share start and length but get separate seeds. Names are first checked
            // here, since parsePattern looks only at lengths.
            while (std::getline(chord, name, '+')) {
                double hz = name == "x" ? voice.pitch : noteHz(name.c_str());
                if (hz <= 0) {
                    *error = "'" + name + "' is not a note";
                    return -1;
                }
                Tone tone = voice.sound;
                tone.fromHz = hz;
                tone.toHz = hz * voice.sweep;
                // Starts come from the step count, not from summed seconds, so rounding does not
                // build up: at 2756 samples a step, step 4 starts at sample 11024.
                tone.startSec = position * stepSec;
                // The gap shortens the sound but not the steps taken: two default steps last about
                // 0.25 s, and a 20 ms gap leaves 0.23 s. The 5 ms floor covers a gap longer than
                // the note and keeps the gate above zero, because renderTone divides by it.
                tone.gateSec = std::fmax(steps * stepSec - voice.gapSec, 0.005);
                tone.seed = seed++;
                renderTone(tone, song.rate, mix);
            }
        }
        position += steps;
    }
    return 0;
}

} // namespace

int renderSong(const std::string& text, Song* song, std::string* error)
{
    Parser parser{song, {}, {}, {}, error};
    std::istringstream lines(text);
    std::string lineText;
    while (std::getline(lines, lineText)) {
        ++parser.line;
        if (!parseLine(&parser, lineText)) {
            return -1;
        }
    }

    // Zero means not yet known: the first voice sets the length and the others must match it. A
    // declared voice that plays nothing is an error too.
    song->loopSteps = 0;
    for (const std::string& name : parser.voiceOrder) {
        long steps = 0;
        for (const std::string& token : parser.voices[name].notes) {
            steps += tokenSteps(token);
        }
        if (song->loopSteps == 0) {
            song->loopSteps = steps;
        }
        if (steps == 0 || steps != song->loopSteps) {
            *error = "voice " + name + " plays " + std::to_string(steps) + " steps, not " +
                     std::to_string(song->loopSteps);
            return -1;
        }
    }
    if (song->loopSteps == 0) {
        *error = "no voice plays anything";
        return -1;
    }

    std::vector<double> mix;
    std::uint32_t seed = 1;
    for (const std::string& name : parser.voiceOrder) {
        if (renderVoice(*song, parser.voices[name], seed, &mix, error) != 0) {
            return -1;
        }
        // Notes take consecutive seeds, so this spacing keeps the seeds of two voices apart for up
        // to 100000 notes a voice.
        seed += 100000;
    }

    // Fold what rings past the end back onto the start: played in a loop,
    // the seam then sounds exactly like the music going on.
    const std::size_t loopSamples = static_cast<std::size_t>(song->loopSteps) * song->stepSamples;
    // A part ending in rests can leave the mix short, so it is padded; a longer mix keeps its tail
    // for the fold.
    mix.resize(std::max(mix.size(), loopSamples), 0.0);
    // A loop of 16 steps at 2756 samples is 44096 long, so a tail sample at 44100 lands on 4. The
    // modulo also wraps a tail longer than the loop.
    for (std::size_t i = loopSamples; i < mix.size(); ++i) {
        mix[i % loopSamples] += mix[i];
    }
    mix.resize(loopSamples);

    // Measured after the fold, which can raise the level. A peak of 1.7 gives a factor of 0.5, and
    // a silent mix gets 0 instead of a division by zero. Voice volumes therefore count only
    // relative to one another.
    double peak = 0.0;
    for (double sample : mix) {
        peak = std::fmax(peak, std::fabs(sample));
    }
    for (double& sample : mix) {
        sample *= peak > 0.0 ? songPeak / peak : 0.0;
    }
    song->samples = std::move(mix);
    return 0;
}
