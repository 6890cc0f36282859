// The cost of one play frame without the wait: the actors' step plus the
// whole composition of the picture (background, scene, panel), on each
// level given, played along its stored replay so that the scene scrolls
// and fills as in a real game. Runs in the program folder (for bmps/) on a
// 32-bit back buffer without a window.
// Usage: playFrameBench DIST_DIR REPLAY_DIR LEVEL_FILE...
// Prints one line per level: its name, the frames played and the median
// microseconds of a frame over the replay (repeated until 2000 frames ran).
#include "caption.h"
#include "catalogue.h"
#include "displayState.h"
#include "draw.h"
#include "hud.h"
#include "replayScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string baseName(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int loadPictures()
{
    if (LoadPictureGroups(GROUP_BACKGROUND, GROUP_LAST) != 0) {
        std::fprintf(stderr, "playFrameBench: cannot load %s\n", CatalogueFailedPath().c_str());
        return -1;
    }
    return 0;
}

// The frame as the game runs it between reading the input and presenting.
void playFrame(Play* play, const PlayControls& controls)
{
    DrawSlot(0, 0, nullptr, SLOT_BACKGROUND, false);
    runPlayFrame(play, controls);
    drawPlay(play);
    DrawHud(play->player.lives, play->player.shotAllowance, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: playFrameBench DIST_DIR REPLAY_DIR LEVEL_FILE...\n");
        return 2;
    }
    if (chdir(argv[1]) != 0 || OpenBackBuffer(640, 480, 32, SLOT_COUNT) != 0 || OpenGameFont(&display.font) != 0 ||
        loadPictures() != 0)
        return 1;
    const std::string replays = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string level = argv[i];
        std::vector<PlayControls> script;
        if (readReplay(replays + "/" + baseName(level) + ".txt", &script) != 0)
            script.assign(600, PlayControls{false, true, false, false}); // no replay: run right
        std::vector<double> micros;
        while (micros.size() < 2000) {
            Play play;
            if (startReplayLevel(&play, level) != 0) {
                std::fprintf(stderr, "playFrameBench: cannot start %s\n", level.c_str());
                return 1;
            }
            PrepareCaption(play.levelMap.caption);
            for (const PlayControls& controls : script) {
                auto start = std::chrono::steady_clock::now();
                playFrame(&play, controls);
                micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            }
        }
        std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
        std::printf("%s %zu %.1f\n", baseName(level).c_str(), script.size(), micros[micros.size() / 2]);
    }
    CloseDisplay();
    return 0;
}
