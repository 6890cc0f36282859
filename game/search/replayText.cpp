/*
 * Turns a run between a list of controls, one entry per frame, and text lines that each hold the
 * keys and the number of frames they are held. parseReplay reads that text and formatReplay writes
 * it, both with the same letters.
 */
#include "replayText.h"

#include <sstream>

// New frames go after those already in *frames, and frameLimit counts only the ones in this text.
// On -1 the frames of the earlier lines stay in *frames.
int parseReplay(const std::string& text, std::vector<PlayControls>* frames, size_t frameLimit)
{
    size_t total = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string keys;
        long count = 0;
        if (!(fields >> keys) || keys[0] == '#')
            continue; // blank line or comment
        if (!(fields >> count) || count <= 0 || count > 100000)
            return -1;
        total += static_cast<size_t>(count);
        if (total > frameLimit)
            return -1;
        PlayControls c{false, false, false, false};
        if (keys != "-") {
            for (char k : keys) {
                if (k == 'L')
                    c.left = true;
                else if (k == 'R')
                    c.right = true;
                else if (k == 'J')
                    c.jump = true;
                else if (k == 'F')
                    c.fire = true;
                else
                    return -1;
            }
        }
        frames->insert(frames->end(), static_cast<size_t>(count), c);
    }
    return 0;
}

// The letters come in a fixed order, so equal controls give equal text, which formatReplay relies
// on to find its stretches.
static std::string keysOf(const PlayControls& c)
{
    std::string keys;
    if (c.left)
        keys += 'L';
    if (c.right)
        keys += 'R';
    if (c.jump)
        keys += 'J';
    if (c.fire)
        keys += 'F';
    return keys.empty() ? "-" : keys;
}

std::string formatReplay(const std::vector<PlayControls>& frames)
{
    std::string text;
    size_t i = 0;
    while (i < frames.size()) {
        const std::string keys = keysOf(frames[i]);
        // For the frames R, R, RJ, j stops at 2 and "R 2" is written; i then goes on from 2 and
        // gives "RJ 1".
        size_t j = i + 1;
        while (j < frames.size() && keysOf(frames[j]) == keys)
            ++j;
        text += keys + " " + std::to_string(j - i) + "\n";
        i = j;
    }
    return text;
}
