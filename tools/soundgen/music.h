// The background tune: a small text notation of voices and one-bar patterns
// (see assets/music/theme.txt for the notation), rendered into one loop.
#pragma once
#include <string>
#include <vector>

struct Song {
    int rate = 22050;        // samples per second of the rendered loop
    int stepSamples = 2756;  // length of one step (a sixteenth note)
    int barSteps = 16;       // every pattern must fill exactly one bar
    long loopSteps = 0;      // length of the loop, the same for every voice
    std::vector<double> samples; // the loop, loopSteps × stepSamples long
};

// Reads the notation text and renders the loop into song. Notes that ring past
// the loop's end are folded back onto its start, so the loop plays on without
// a seam. Returns 0, or -1 with a message naming the line in error.
int renderSong(const std::string& text, Song* song, std::string* error);
