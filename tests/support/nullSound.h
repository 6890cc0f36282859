#pragma once
// The sound bank's whole interface without a device, for tests: every call
// succeeds and is written down here instead of being heard.
#include <vector>

struct SoundLog {
    bool open = false;        // between OpenSoundBank and CloseSoundBank
    std::vector<int> played;  // ids of one-shot plays, in order
    std::vector<int> looped;  // ids started as loops
    std::vector<int> stopped; // ids stopped
    int oddFlags = 0;         // plays whose oneShot flag was neither 1 nor 0
    bool muted = false;       // MuteSoundBank: calls meanwhile are not written down
};

extern SoundLog soundLog;
