#include "x11Errors.h"

#include <X11/Xlib.h>

#include <cstdio>

static int reportX11Error(Display* display, XErrorEvent* error)
{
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
