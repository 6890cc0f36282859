// Closing the games the launcher started, found by their X11 window class.
#pragma once

#include <QString>

// Sends WM_DELETE_WINDOW to every top-level window whose WM_CLASS name or
// class is className, then flushes and syncs the display. Returns the number
// of windows asked to close, -1 when no X display can be opened.
int closeGameWindows(const QString& className);
