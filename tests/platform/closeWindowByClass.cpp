// Asks every X11 window whose WM_CLASS class is argv[1] to close, with the
// WM_DELETE_WINDOW message a window manager sends. The whole tree is walked:
// under a reparenting window manager the client windows sit inside frames.
// Exit status 0 when at least one window was asked, 1 when none was found.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

static Atom protocols;
static Atom deleteWindow;

static bool hasClass(Display* display, Window window, const char* wanted)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    bool match = hint.res_class && std::strcmp(hint.res_class, wanted) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

static void askToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

// Returns the number of windows asked at or below `window`.
static int closeBelow(Display* display, Window window, const char* wanted)
{
    int asked = 0;
    if (hasClass(display, window, wanted)) {
        askToClose(display, window);
        ++asked;
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return asked;
    for (unsigned i = 0; i < count; ++i)
        asked += closeBelow(display, children[i], wanted);
    if (children)
        XFree(children);
    return asked;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: closeWindowByClass CLASS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    int asked = closeBelow(display, DefaultRootWindow(display), argv[1]);
    XSync(display, False);
    XCloseDisplay(display);
    return asked > 0 ? 0 : 1;
}
