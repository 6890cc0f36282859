#pragma once
// The game window's size in window mode: the window can be resized and
// maximised, and the size the player last left it at is kept in the
// settings file (windowSize), so the next windowed game opens at it.
#include "playerSettings.h"

#include <string>

struct WindowSize {
    int width;
    int height;
};

constexpr WindowSize SMALLEST_WINDOW = {640, 480}; // the picture one to one

// The kept size when it is usable: at least SMALLEST_WINDOW and within the
// desktop (`desktopWidth` x `desktopHeight`). Otherwise SMALLEST_WINDOW,
// with the reason in *notice when a size was kept (damaged or absurd).
WindowSize windowSizeToOpen(const PlayerSettings& settings, int desktopWidth, int desktopHeight, std::string* notice);

// Keeps `size` in the settings file at `path`, read again now so that what
// the launcher saved meanwhile stays. A damaged file is left as it is (the
// player's keys in it are not lost), and a file that holds the size already
// is not written. Returns 0, or -1 with the reason in *error.
int keepWindowSize(const std::string& path, WindowSize size, std::string* error);
