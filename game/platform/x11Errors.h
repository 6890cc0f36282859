#pragma once
// X errors that must not end the game. Xlib's default handler exits the
// process on any error, skipping shutdown. A window manager destroys its
// frame windows whenever it likes (openbox does when a full-screen window
// is hidden), and SDL then asks about a frame that is already gone: that
// BadWindow is harmless. Other errors are printed and play goes on.

// Installs the handler; called once by initPlatform. Does nothing off X11.
void keepGoingOnX11Errors();
