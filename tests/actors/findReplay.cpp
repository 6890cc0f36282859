// Writes a replay of a shipped level: the level search's run from its start
// to the goal without being hurt, in the replay format.
//
//   findReplay LEVEL.peboMap OUT.txt [beam width] [frames per step]
//
// Deterministic: the same level gives the same script.
#include "levelLoader.h"
#include "levelSearch.h"
#include "replayText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: findReplay LEVEL.peboMap OUT.txt [beam width] [frames per step]\n");
        return 2;
    }
    SearchOptions options;
    if (argc > 3)
        options.beamWidth = std::atoi(argv[3]);
    if (argc > 4)
        options.framesPerStep = std::atoi(argv[4]);
    std::string text;
    SearchResult result;
    if (readLevelFile(argv[1], &text) != 0 || searchLevel(text, options, &result) != 0) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    if (result.outcome != SEARCH_FINISHED) {
        std::printf("not finished: furthest column %d (%s)\n", result.furthestColumn, causeWords(result.cause).word);
        return 1;
    }
    std::ofstream(argv[2], std::ios::binary) << formatReplay(result.controls);
    std::printf("goal reached in frame %zu, lives %d\n", result.controls.size(), result.lives);
    return 0;
}
