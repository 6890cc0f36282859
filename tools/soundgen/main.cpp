// soundgen: writes the game's waves, s1.wav to s10.wav and bg.wav.
//
//   soundgen <music notation file> <output folder>
//
// Everything is computed from the effect table and the notation, so two runs
// give byte-identical files.
#include "effects.h"
#include "music.h"
#include "wavFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The background music's row of the game's sound table: id 110, mono, 16 bits at
// 22,050 Hz, so that no resampling fizz lies in the audible band.
constexpr WaveFormat musicFormat = {1, 22050, 16};

int writeOrComplain(const std::string& path, const std::vector<double>& samples, const WaveFormat& format)
{
    if (writeWaveFile(path, samples, format) != 0) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return -1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <music notation file> <output folder>\n");
        return 1;
    }
    const std::string folder = std::string(argv[2]) + "/";

    for (const Effect& effect : effectTable()) {
        if (writeOrComplain(folder + effect.file, renderEffect(effect), effect.format) != 0) {
            return 1;
        }
    }

    std::ifstream musicFile(argv[1], std::ios::binary);
    if (!musicFile) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream notation;
    notation << musicFile.rdbuf();
    Song song;
    std::string error;
    if (renderSong(notation.str(), &song, &error) != 0) {
        std::fprintf(stderr, "soundgen: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (song.rate != musicFormat.samplesPerSec) {
        std::fprintf(stderr, "soundgen: %s: the music must be rendered at %d samples per second\n", argv[1],
                     musicFormat.samplesPerSec);
        return 1;
    }
    return writeOrComplain(folder + "bg.wav", song.samples, musicFormat) == 0 ? 0 : 1;
}
