// Asks every top-level X11 window whose WM_CLASS class is argv[1] to close,
// with the WM_DELETE_WINDOW message a window manager sends. Exit status 0
// when at least one window was asked, 1 when none was found.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: closeWindowByClass CLASS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    int asked = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XClassHint hint{};
        if (!XGetClassHint(display, children[i], &hint))
            continue;
        bool match = hint.res_class && std::strcmp(hint.res_class, argv[1]) == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (!match)
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, children[i], False, NoEventMask, &event);
        ++asked;
    }
    if (children)
        XFree(children);
    XSync(display, False);
    XCloseDisplay(display);
    return asked > 0 ? 0 : 1;
}
