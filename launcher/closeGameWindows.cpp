#include "closeGameWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

static bool hasClass(Display* display, Window window, const char* className)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    bool match = (hint.res_name && std::strcmp(hint.res_name, className) == 0)
        || (hint.res_class && std::strcmp(hint.res_class, className) == 0);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

static bool hasWmClass(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return true;
}

// The application's own top-level window: a child of the root without a
// window manager, or the first window below a reparenting manager's frame
// that carries a WM_CLASS.
static Window clientWindow(Display* display, Window window, int depth)
{
    if (hasWmClass(display, window))
        return window;
    if (depth == 0)
        return None;
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && found == None; ++i)
            found = clientWindow(display, children[i], depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

static void askToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

int closeGameWindows(const QString& className)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    const QByteArray name = className.toLocal8Bit();
    int asked = 0;
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            Window client = clientWindow(display, children[i], 2);
            if (client != None && hasClass(display, client, name.constData())) {
                askToClose(display, client);
                ++asked;
            }
        }
    }
    if (children)
        XFree(children);
    XFlush(display);
    XSync(display, False);
    XCloseDisplay(display);
    return asked;
}
