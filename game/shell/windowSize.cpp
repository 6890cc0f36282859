/*
 * Carries the window size from one game to the next through the player's settings.
 * windowSizeToOpen judges the stored size against the desktop at start-up, and keepWindowSize puts
 * a changed size back among the other settings.
 */
#include "windowSize.h"

#include "makeFolders.h"
#include "safeWrite.h"

WindowSize windowSizeToOpen(const PlayerSettings& settings, int desktopWidth, int desktopHeight, std::string* notice)
{
    notice->clear();
    const int width = settings.windowWidth;
    const int height = settings.windowHeight;
    // 0 x 0 counts as no size kept, so no notice is given; 0 x 700 goes on and is reported.
    if (width == 0 && height == 0)
        return SMALLEST_WINDOW;
    // One bad side rejects the whole size: 1000 x 400 opens at 640 x 480, not at 1000 x 480.
    if (width >= SMALLEST_WINDOW.width && height >= SMALLEST_WINDOW.height && width <= desktopWidth &&
        height <= desktopHeight)
        return WindowSize{width, height};
    *notice = width < 0 ? std::string("the kept window size is damaged")
                        : "the kept window size " + std::to_string(width) + " x " + std::to_string(height) +
                              " does not fit the desktop";
    *notice += ": the window opens at 640 x 480";
    return SMALLEST_WINDOW;
}

int keepWindowSize(const std::string& path, WindowSize size, std::string* error)
{
    PlayerSettings settings;
    std::string damage;
    if (path.empty()) {
        *error = "no settings folder";
        return -1;
    }
    if (readSettings(path, &settings, &damage) != 0) {
        *error = "the settings file " + path + " is damaged (" + damage + ")";
        return -1;
    }
    if (settings.windowWidth == size.width && settings.windowHeight == size.height)
        return 0;
    settings.windowWidth = size.width;
    settings.windowHeight = size.height;
    WriteFailure failure;
    const size_t slash = path.rfind('/');
    // The tests run left to right, so nothing is written unless the path has a folder part and
    // makeFolders succeeded for it.
    if (slash == std::string::npos || slash == 0 || !makeFolders(path.substr(0, slash)) || writeFileSafely(path, formatSettings(settings), &failure) != 0) {
        *error = "cannot write " + path + ": " + writeFailureText(failure);
        return -1;
    }
    return 0;
}
