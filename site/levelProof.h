#pragma once
// The proof of an uploaded level: the game's own loader reads it, the level
// search finishes it within a budget of time and memory, and the slip
// measure rates the run it found. Everything a published level carries
// besides its bytes and picture comes from here.
#include "levelSearch.h"

#include <string>
#include <vector>

struct ProofBudget {
    int milliseconds = 5000; // wall-clock time of one search; then the cause is "time"
    int beamWidth = 300;     // worlds kept per step: bounds the search's memory
    int frameLimit = 6000;   // no run longer than this (three minutes of play)
};

struct LevelProof {
    bool finished = false;
    // Not finished: "unreadable", "pit", "enemy", "wall" or "time", and the
    // column of the furthest point (0 when unreadable).
    std::string cause;
    int column = 0;
    // Finished: the run's length, its text form (replayText), the hero's
    // path along it and the level's slip frames.
    int frames = 0;
    std::string run;
    std::vector<PathPoint> path;
    int difficulty = 0;
    std::string caption; // the caption as UTF-8, decoded as the game decodes it, control bytes left out
};

// Proves the level file `bytes`. Always fills *proof; returns 0 when finished, -1 otherwise.
int proveLevel(const std::string& bytes, const ProofBudget& budget, LevelProof* proof);

// A caption or author name (untrusted bytes) as the site shows it: UTF-8 as
// the game decodes captions (else GBK), without control characters, at most
// `limit` bytes of whole characters.
std::string displayText(const std::string& bytes, size_t limit);
