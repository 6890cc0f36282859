// Prints how unforgiving a level is along a run through it (see
// levelDifficulty.h), with the run's length, the pit columns and objects.
//
//   levelMeasure LEVEL.peboMap REPLAY.txt [--where]
//
// With --where, also the slip frames in each stretch of ten columns, to show
// where a level is unforgiving.
#include "levelDifficulty.h"
#include "replayScript.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const bool where = argc == 4 && std::string(argv[3]) == "--where";
    if (argc != 3 && !where) {
        std::fprintf(stderr, "usage: levelMeasure LEVEL.peboMap REPLAY.txt [--where]\n");
        return 2;
    }
    auto play = std::make_unique<Play>();
    std::vector<PlayControls> replay;
    if (startReplayLevel(play.get(), argv[1]) != 0 || readReplay(argv[2], &replay) != 0) {
        std::fprintf(stderr, "levelMeasure: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    std::vector<int> slipXs;
    const LevelDifficulty d = measureLevel(play.get(), replay, &slipXs);
    std::printf("slip frames %d, run %d frames, pit columns %d, objects %d%s\n", d.slipFrames, d.runFrames,
                d.pitColumns, d.objects, d.reachedGoal ? "" : " (the run misses the goal)");
    if (where) {
        int perStretch[LEVEL_COLUMNS / 10 + 1] = {};
        for (int x : slipXs)
            perStretch[std::min(x / 320, LEVEL_COLUMNS / 10)] += 1;
        for (int s = 0; s <= LEVEL_COLUMNS / 10; ++s)
            if (perStretch[s])
                std::printf("  columns %3d..%3d: %d\n", s * 10, s * 10 + 9, perStretch[s]);
    }
    return d.reachedGoal ? 0 : 1;
}
