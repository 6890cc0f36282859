// framesToGoal LEVEL: plays LEVEL with only the right control held, as the
// results test's games are played, and prints the number of play frames up
// to and including the one that reaches the goal (or -1 when it is not
// reached within ten thousand frames).
#include "play.h"
#include "replayScript.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: framesToGoal LEVEL.peboMap\n");
        return 2;
    }
    static Play play;
    if (startReplayLevel(&play, argv[1]) != 0) {
        std::fprintf(stderr, "framesToGoal: cannot start %s\n", argv[1]);
        return 1;
    }
    const PlayControls right{false, true, false, false};
    for (int frame = 1; frame <= 10000; ++frame) {
        runPlayFrame(&play, right);
        if (play.goal.reached) {
            std::printf("%d\n", frame);
            return 0;
        }
    }
    std::printf("-1\n");
    return 0;
}
