#pragma once
// The proven run to watch, drawn as SVG over the level's picture: a view
// the size of the game's playing field that follows the hero, and the whole
// level as a strip with the path. Animated with SMIL, so it plays without
// any script.
#include "pages.h"

#include <string>
#include <vector>

constexpr int RUN_VIEW_SAMPLES = 600; // at most this many points of the run go into the page

// The two SVG pictures of the run of `level`: the view that follows the
// hero (empty for an empty `run`), and the strip of the whole level with the
// path (empty `run`: the picture alone).
struct RunView {
    std::string camera;
    std::string strip;
};
RunView runView(const PublishedLevel& level, const std::vector<PathPoint>& run);
