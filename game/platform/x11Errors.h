#pragma once
// X errors that must not end the game. Xlib's default handler exits the
// process on any error, skipping shutdown. A window manager destroys its
// frame windows whenever it likes (openbox does when a full-screen window
// is hidden), and SDL then asks about a frame that is already gone: that
// BadWindow is harmless. Other errors are printed and play goes on.
//
// Another program may destroy the game's own window at any moment, also
// while a drawing request is on its way to it: the error that request meets
// is how the game learns first that its window is gone, ahead of the
// window system's notice. Such an error is not printed; the message queue
// reports the window as destroyed, so that nothing is drawn into it again.

// Installs the handler; called once by initPlatform. Does nothing off X11.
void keepGoingOnX11Errors();

// The game's own X window, which the errors are told apart by; set by
// openWindow.
void watchWindowForErrors(unsigned long x11Window);

// 1 (once) when an error has named the watched window since the last call,
// with that window in *x11Window; else 0.
int takeWatchedWindowGone(unsigned long* x11Window);
