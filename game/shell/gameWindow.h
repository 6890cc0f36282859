#pragma once
// The game's window and the desktop it sits on, made once at start-up.
#include "window.h"

struct DesktopMetrics {
    int width = 0;
    int height = 0;
};

extern GameWindow gameWindow;
extern DesktopMetrics desktop;
