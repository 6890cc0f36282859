/*
 * Writes and reads run files: comment lines in front, then the controls as replay text.
 * parseRunFile goes over the text twice, first for the level hash and then, through parseReplay,
 * for the frames. readRunFile puts the file and size checks before it.
 */
#include "runFile.h"

#include "regularFile.h"
#include "replayText.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

static const char HEADER[] = "# BrinkoRun 1";
static const char LEVEL_PREFIX[] = "# level ";

std::string formatRunFile(const RunFile& run)
{
    std::string text = std::string(HEADER) + "\n";
    if (run.hasLevelHash) {
        // Sixteen hex digits and the closing zero. The padding of %016 matters, as readHash
        // refuses any other length.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016" PRIx64, run.levelHash);
        text += std::string(LEVEL_PREFIX) + hash + "\n";
    }
    return text + formatReplay(run.frames);
}

static bool readHash(const std::string& digits, uint64_t* hash)
{
    if (digits.size() != 16)
        return false;
    uint64_t value = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        // Each digit adds four bits, so "1f" gives 1 * 16 + 15 = 31, and sixteen digits fill the
        // 64 bits exactly. Of the letters, only lowercase a to f get this far.
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    *hash = value;
    return true;
}

int parseRunFile(const std::string& text, RunFile* run, std::string* error)
{
    *run = RunFile{};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(LEVEL_PREFIX, 0) == 0) {
            // sizeof counts the closing zero of the prefix, hence the - 1. A trailing space or
            // carriage return makes the rest 17 characters long, and the line is refused.
            if (!readHash(line.substr(sizeof LEVEL_PREFIX - 1), &run->levelHash)) {
                *error = "the level line does not hold a level hash";
                return -1;
            }
            run->hasLevelHash = true;
        }
    }
    // parseReplay passes over the comment lines.
    if (parseReplay(text, &run->frames, RUN_FRAME_LIMIT) != 0) {
        *error = "a line is not controls and a frame count, or more than 100000 frames";
        return -1;
    }
    return 0;
}

int readRunFile(const std::string& path, RunFile* run, std::string* error)
{
    std::string text;
    if (readRegularFile(path.c_str(), RUN_FILE_LIMIT, &text) != 0) {
        *error = "missing, unreadable or not a regular file";
        return -1;
    }
    if (text.size() > RUN_FILE_LIMIT) {
        *error = "larger than 1 MB";
        return -1;
    }
    return parseRunFile(text, run, error);
}
