#include "closeGameWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace {

// Windows come and go while the launcher looks at them (a game may close
// between being listed and being asked); such errors only mean that the
// window is gone.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The 32-bit items of a property of window, or none when it has no such
// property of that type.
std::vector<unsigned long> cardinals(Display* display, Window window, const char* property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1 << 16, False, type,
            &actualType, &format, &count, &after, &data) == Success
        && actualType == type && format == 32 && data) {
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool hasProperty(Display* display, Window window, Atom property)
{
    int count = 0;
    Atom* properties = XListProperties(display, window, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i)
        found = properties[i] == property;
    if (properties)
        XFree(properties);
    return found;
}

std::vector<Window> children(Display* display, Window window)
{
    Window root, parent;
    Window* list = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (XQueryTree(display, window, &root, &parent, &list, &count) && list)
        result.assign(list, list + count);
    if (list)
        XFree(list);
    return result;
}

// Appends the windows with WM_STATE at or below window, not looking below
// one that has it.
void collectClients(Display* display, Window window, Atom wmState, std::vector<Window>* clients)
{
    if (hasProperty(display, window, wmState)) {
        clients->push_back(window);
        return;
    }
    for (Window child : children(display, window))
        collectClients(display, child, wmState, clients);
}

// A manager that keeps _NET_CLIENT_LIST names its check window on the root,
// and the check window names itself; a list left behind by a manager that
// has quit is not trusted.
bool managerKeepsClientList(Display* display)
{
    Window root = DefaultRootWindow(display);
    std::vector<unsigned long> check = cardinals(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1)
        return false;
    std::vector<unsigned long> self = cardinals(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return self.size() == 1 && self[0] == check[0];
}

void askToClose(Display* display, Window window)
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

}  // namespace

std::vector<XWindow> clientWindowsBelow(Display* display, XWindow top)
{
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    std::vector<Window> clients;
    for (Window child : children(display, top)) {
        size_t before = clients.size();
        collectClients(display, child, wmState, &clients);
        if (clients.size() == before)
            clients.push_back(child);
    }
    return clients;
}

std::vector<XWindow> clientWindows(Display* display)
{
    if (managerKeepsClientList(display)) {
        std::vector<unsigned long> list = cardinals(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW);
        return std::vector<XWindow>(list.begin(), list.end());
    }
    return clientWindowsBelow(display, DefaultRootWindow(display));
}

bool isGameWindow(Display* display, XWindow window, const QByteArray& className, long pid)
{
    std::vector<unsigned long> owner = cardinals(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (owner.size() != 1 || static_cast<long>(owner[0]) != pid)
        return false;
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    bool match = (hint.res_name && className == hint.res_name) || (hint.res_class && className == hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

int closeGameWindows(const QString& className, long pid)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    XErrorHandler previous = XSetErrorHandler(ignoreError);
    const QByteArray name = className.toLocal8Bit();
    int asked = 0;
    for (Window window : clientWindows(display)) {
        if (isGameWindow(display, window, name, pid)) {
            askToClose(display, window);
            ++asked;
        }
    }
    XFlush(display);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return asked;
}
