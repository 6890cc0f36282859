#pragma once
// The X11 side of the game window as the display device leaves it.
struct GameWindow;

// Creating an OpenGL renderer makes SDL create the X window anew; this
// refreshes the window's X11 handles so the rest of the game (keyboard
// state, class-name lookups) sees the live window. Does nothing off X11.
void refreshX11Window(GameWindow* window);

// SDL marks a desktop-fullscreen window as full screen and leaves its size
// to the window manager; without one (a bare X server) the window would stay
// 640 x 480 while the renderer scales for the whole screen. This moves the X
// window to (0, 0) at the screen's size. Does nothing off X11.
void coverScreen(GameWindow* window, int screenWidth, int screenHeight);
