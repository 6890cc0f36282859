#pragma once
// The screens besides the playing field, their hot spots and the web pages
// some of them open. Start-up places them (placeScreens); the state steps
// draw them; the input step runs the hot spots of the current state
// (runHotSpotSections).

// A clickable rectangle; a click counts only strictly inside it.
struct HotSpot {
    int left, top, right, bottom;
};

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

extern Screens screens;

// Pages of the publisher's web site, by their path and query.
constexpr const char* LINK_DOWNLOAD = "/club/gameDownload.htm";
constexpr const char* LINK_SCENE_LIST = "/scene/sceneC.asp?method=listByType&type=4&page=1";
constexpr const char* LINK_MAKE_SCENE = "/club/makeScene.asp?type=1";

// Start-up, once the screens' bitmaps are loaded: every place and hot spot below.
void placeScreens(Screens* s, int displayWidth, int displayHeight);

// Results of runHotSpotSections.
constexpr int HOT_SPOTS_GO_ON = 0;    // the input step goes on
constexpr int HOT_SPOTS_END_STEP = 1; // the input step ends at once with 0
constexpr int HOT_SPOTS_END_GAME = -1; // the game ends

// Runs the hot spots of the begin screen, the control panel, the get-levels
// panel and the get-new-version panel in this order, each only while its
// state is current and only in a frame with a click.
int runHotSpotSections();

// Opens webSiteBase() + `path` in the user's browser (the result is
// ignored), then resetPointer.
void openWebLink(const char* path);

// Puts the pointer at (10, 10) in the window's pointer, the mouse record and
// the drawn pointer, until the mouse moves again.
void resetPointer();

// The sliding screen's frame: moves it, draws it, counts its hold. Returns
// 1 in the frame in which it ends (it is then reset for its next showing), else 0.
int slideScreen(SlidingScreen* screen);

// Draw operations of the state steps: one opaque copy each. Return 0, or -1.
int drawBeginScreen();
int drawPanelIfVisible(const InfoPanel* panel);
