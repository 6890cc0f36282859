#pragma once
// The drawing interface (draw.h) without a display, for tests: every call is
// written down here, and all of them fail while `failing` is set.
#include "draw.h"

#include <cstdint>
#include <string>
#include <vector>

struct DrawCall {
    int x, y, slot;
    bool keyed;
    bool hasSource; // a part of the picture was asked for
    Rect source;    // that part, when hasSource
};

struct TextCall {
    std::string text;
    int x, y;
    uint32_t colour;
    int target;
};

struct DrawLog {
    bool failing = false; // every call returns -1 (and is still written down)
    std::vector<DrawCall> slots;
    std::vector<TextCall> texts;
};

extern DrawLog drawLog;
