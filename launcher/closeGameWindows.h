// Closing the games the launcher started, found by their X11 window class
// and the process that owns the window.
#pragma once

#include <QString>

#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XWindow;

// Sends WM_DELETE_WINDOW to every client window whose WM_CLASS name or class
// is className and whose _NET_WM_PID is pid, then flushes and syncs the
// display. Returns the number of windows asked to close, -1 when no X
// display can be opened.
int closeGameWindows(const QString& className, long pid);

// The client windows of the display: the window manager's _NET_CLIENT_LIST
// when a manager that keeps one runs, else the clients found below the root.
std::vector<XWindow> clientWindows(Display* display);

// The client windows below top: each window that carries WM_STATE, at any
// depth below the windows that do not; a child of top with no such window
// below it is a client itself (no window manager reparented it).
std::vector<XWindow> clientWindowsBelow(Display* display, XWindow top);

// Whether window is a game of className run by process pid.
bool isGameWindow(Display* display, XWindow window, const QByteArray& className, long pid);
