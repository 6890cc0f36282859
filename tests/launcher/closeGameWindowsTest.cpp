// Finding and closing game windows on a real X display: client windows
// below frames of any depth, and only the windows of the class and process
// asked for.
#include "closeGameWindows.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <unistd.h>

class CloseGameWindowsTest : public QObject {
    Q_OBJECT

    Display* display = nullptr;
    Window top = None;  // a private, never mapped stand-in for the root

    Window window(Window parent)
    {
        return XCreateSimpleWindow(display, parent, 0, 0, 64, 48, 0, 0, 0);
    }

    void setClass(Window w, const char* name)
    {
        XClassHint hint{const_cast<char*>(name), const_cast<char*>(name)};
        XSetClassHint(display, w, &hint);
    }

    void setPid(Window w, long pid)
    {
        unsigned long value = static_cast<unsigned long>(pid);
        XChangeProperty(display, w, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
            reinterpret_cast<unsigned char*>(&value), 1);
    }

    // What a window manager puts on the clients it manages.
    void setWmState(Window w)
    {
        Atom wmState = XInternAtom(display, "WM_STATE", False);
        long state[2] = {1, static_cast<long>(None)};
        XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(state), 2);
    }

    Window game(Window parent, const char* className, long pid)
    {
        Window w = window(parent);
        setClass(w, className);
        setPid(w, pid);
        return w;
    }

    // Whether w received a WM_DELETE_WINDOW request, waiting up to a second.
    bool askedToClose(Window w)
    {
        Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (int i = 0; i < 20; ++i) {
            XEvent event;
            while (XCheckTypedWindowEvent(display, w, ClientMessage, &event)) {
                if (event.xclient.message_type == protocols
                    && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
                    return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

private slots:
    // One connection for the whole run: an X server with no clients left
    // resets, and refuses connections while it does.
    void initTestCase()
    {
        display = XOpenDisplay(nullptr);
        QVERIFY2(display, "needs an X display");
    }

    void cleanupTestCase()
    {
        if (display)
            XCloseDisplay(display);
    }

    void init() { top = window(DefaultRootWindow(display)); }

    void cleanup()
    {
        XDestroyWindow(display, top);
        XSync(display, False);
    }

    // The old search stopped at the first window with any class two levels
    // down; a frame that has a class of its own then hid the game.
    void clientsBelowFramesOfAnyDepth()
    {
        Window bare = game(top, "ZANTORPEBOWINCLASS0", 1);        // no manager: the top-level is the client

        Window frame = window(top);
        setClass(frame, "openbox-frame");
        Window framed = game(frame, "ZANTORPEBOWINCLASS1", 1);
        setWmState(framed);

        Window outer = window(top);
        Window middle = window(window(outer));
        Window deep = game(window(middle), "ZANTORPEBOWINCLASS2", 1);
        setWmState(deep);

        std::vector<XWindow> clients = clientWindowsBelow(display, top);
        std::sort(clients.begin(), clients.end());
        std::vector<XWindow> expected{bare, framed, deep};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(clients, expected);
    }

    void gameWindowByClassAndProcess_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<long>("pid");
        QTest::addColumn<bool>("isGame");
        QTest::newRow("its class and process") << QByteArray("ZANTORPEBOWINCLASS0") << 4242L << true;
        QTest::newRow("another launcher's game") << QByteArray("ZANTORPEBOWINCLASS0") << 4243L << false;
        QTest::newRow("another class") << QByteArray("ZANTORPEBOWINCLASS1") << 4242L << false;
        QTest::newRow("a prefix of the class") << QByteArray("ZANTORPEBOWINCLASS") << 4242L << false;
    }

    void gameWindowByClassAndProcess()
    {
        QFETCH(QByteArray, className);
        QFETCH(long, pid);
        QFETCH(bool, isGame);
        Window w = game(top, "ZANTORPEBOWINCLASS0", 4242);
        QCOMPARE(isGameWindow(display, w, className, pid), isGame);
        Window withoutPid = window(top);
        setClass(withoutPid, "ZANTORPEBOWINCLASS0");
        QVERIFY(!isGameWindow(display, withoutPid, className, pid));
    }

    // Two top-level windows of the same class, as games of two launchers:
    // only the one of the process asked for is asked to close, under a
    // window manager (found in its client list) or without one.
    void closesOnlyTheWindowOfItsProcess()
    {
        const char* name = "ZANTORPEBOWINCLASS7";
        Window mine = game(DefaultRootWindow(display), name, getpid());
        Window theirs = game(DefaultRootWindow(display), name, getpid() + 1);
        Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (Window w : {mine, theirs}) {
            XSetWMProtocols(display, w, &deleteWindow, 1);
            XSelectInput(display, w, StructureNotifyMask);
            XMapWindow(display, w);
        }
        XSync(display, False);
        // A manager lists a window once it manages it.
        QTRY_COMPARE_WITH_TIMEOUT(closeGameWindows(QString::fromLatin1(name), getpid()), 1, 5000);
        QVERIFY(askedToClose(mine));
        QVERIFY(!askedToClose(theirs));
        XDestroyWindow(display, mine);
        XDestroyWindow(display, theirs);
        XSync(display, False);
    }
};

QTEST_GUILESS_MAIN(CloseGameWindowsTest)
#include "closeGameWindowsTest.moc"
