#pragma once
// The screens besides the playing field, their hot spots and the web pages
// some of them open. Start-up places them (placeScreens); the state steps
// draw them; the frame runs the hot spots of the current state (runHotSpots)
// after the input step.
#include "gameState.h"
#include "input.h"
#include "screenLayout.h"

// A clickable rectangle in the screen's pixels; a click counts only strictly inside it.
using HotSpot = ScreenRect;

// The end and pass screens: they rise from below the picture, are held,
// then end.
struct SlidingScreen {
    int slot;          // surface slot of its picture
    int x;             // left edge: display width / 2 - width / 2
    int y;             // top edge; starts at startY and moves up 5 pixels a frame
    int width, height; // 264 x 157
    int startY;        // the display's height: just below the bottom edge
    int arrived;       // it has reached its resting place
    int done;          // its hold is over
    int holdFrames;    // frames counted since it arrived
};

// The panels shown when the level file cannot be used.
struct InfoPanel {
    int slot;          // surface slot of its picture
    int x, y;          // top-left corner: centred on the display
    int width, height; // 264 x 160
    int visible;       // set by its state's step; nothing clears it again
    HotSpot button;    // its one hot spot, placed from offsets to (x, y)
};

struct Screens {
    SlidingScreen endScreen;       // after a game over
    SlidingScreen passScreen;      // after a passed level
    InfoPanel getLevelsPanel;      // the level file cannot be read
    InfoPanel newVersionPanel;     // the level file is in an unknown format
    HotSpot startButton;           // begin screen, in the order they are tested
    HotSpot quitButton;
    HotSpot sceneListButton;
    HotSpot makeSceneButton;
    HotSpot sceneListButton2;
    HotSpot upperExitButton;       // control panel beside the playing field
    HotSpot lowerExitButton;
};

// Start-up, once the screens' bitmaps are loaded: every place and hot spot below.
void placeScreens(Screens* s, int displayWidth, int displayHeight);

// The hot-spot step of every frame, after the input step and before the
// state step: tests the hot spots of the begin screen, the control panel,
// the get-levels panel and the get-new-version panel in this order, each
// only while `state` is its state and only in a frame with a click. Returns
// what the clicked hot spot asks for (start play, open a page, restart,
// quit), or nothing.
ShellAction runHotSpots(const Screens* s, GameStateCode state, const MouseState* mouse);

// Puts the pointer at (10, 10) until the mouse moves again: after a page
// was opened.
void resetPointer(MouseState* mouse);

// The sliding screen's frame: moves it, draws it, counts its hold. Returns
// 1 in the frame in which it ends (it is then reset for its next showing), else 0.
int slideScreen(SlidingScreen* screen);

// Draw operations of the state steps: one opaque copy each. A copy that
// fails leaves that part of the picture as it was; the frame goes on.
void drawBeginScreen();
void drawPanelIfVisible(const InfoPanel* panel);
