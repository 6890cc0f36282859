#include "x11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>

// The game's window and whether an error named it: written by the handler,
// which runs on the main thread inside an Xlib call, read by the queue.
struct WatchedWindow {
    unsigned long id = 0;
    bool gone = false;
};

static WatchedWindow watched;

static int reportX11Error(Display* display, XErrorEvent* error)
{
    const bool aboutOurWindow = watched.id != 0 && error->resourceid == watched.id;
    if (aboutOurWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        watched.gone = true; // destroyed by another program meanwhile
        return 0;
    }
    if (error->error_code == BadWindow)
        return 0; // a window that went away meanwhile
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "pebo: X error ignored: %s (request %d)\n", text, error->request_code);
    return 0;
}

void keepGoingOnX11Errors()
{
    XSetErrorHandler(reportX11Error);
}

void watchWindowForErrors(unsigned long x11Window)
{
    watched = WatchedWindow{x11Window, false};
}

int takeWatchedWindowGone(unsigned long* x11Window)
{
    if (!watched.gone)
        return 0;
    watched.gone = false;
    *x11Window = watched.id;
    return 1;
}
