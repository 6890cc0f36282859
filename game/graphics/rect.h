#pragma once
// A rectangle of pixels; all four edges are inclusive, so left 0 and right 31
// make a rectangle 32 pixels wide.

struct Rect {
    int left, top, right, bottom;
};
