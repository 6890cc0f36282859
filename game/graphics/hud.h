#pragma once
// The heads-up display (the control panel at the right with four lines of
// text) and the software mouse pointer drawn in full screen.
#include <string>

// Draws the side panel (slot 4) at its place and over it, in white, at the
// places of the screen layout: `lives`, `shotAllowance`, `levelNumber` (the
// level counter plus one) and the caption that PrepareCaption (caption.h)
// rendered when the level started. Returns 0, or -1 when the panel could not
// be drawn (no text is drawn then).
int DrawHud(int lives, int shotAllowance, int levelNumber);

// Draws "暂停" (in English "Paused") in white over the middle of the playing field, while play is
// paused. Returns 0, or -1.
int DrawPauseNotice();

// Loads the pointer picture (bmps/cursor2.bmp, slot 16, black transparent)
// and hides the system cursor in full screen. Returns 0, or -1 when the
// picture could not be loaded.
int InitPointer();

// Draws the pointer picture keyed with its hot spot (7, 0) at (x, y), the
// pointer's position in the 640 x 480 picture (the input step's mouse record
// holds it). Called in full screen only. Returns 0, or -1.
int DrawPointer(int x, int y);
