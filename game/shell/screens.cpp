/*
 * Lays out the screens around play, turns clicks on them into actions and draws them. placeScreens
 * has to run first, because the drawing and the click tests read the positions it stores.
 * runHotSpots changes nothing itself: it returns an action, with a page where one is to be opened,
 * for the caller to carry out. A sliding screen keeps its progress in its own record and moves on
 * by one step with each slideScreen call.
 */
#include "screens.h"

#include "catalogue.h"
#include "draw.h"

constexpr int SLIDING_WIDTH = 264;
constexpr int SLIDING_HEIGHT = 157;
constexpr int SLIDE_STEP = 5;     // pixels a sliding screen rises per frame
constexpr int HOLD_FRAMES = 30;   // a screen is done once held longer than this
constexpr int PANEL_WIDTH = 264;
constexpr int PANEL_HEIGHT = 160;
constexpr int POINTER_RESET_X = 10;
constexpr int POINTER_RESET_Y = 10;

// A button of the screen layout on a picture drawn with its corner at (x, y).
static HotSpot placeButton(ScreenButtonId id, int x, int y)
{
    const ScreenRect& r = SCREEN_BUTTONS[id].rect;
    // The layout's offsets are added to the picture's corner, so a picture at (0, 0) keeps them as
    // they are.
    return {x + r.left, y + r.top, x + r.right, y + r.bottom};
}

static void placeBeginScreen(Screens* s)
{
    s->startButton = placeButton(BUTTON_START, 0, 0);
    s->quitButton = placeButton(BUTTON_QUIT, 0, 0);
    s->sceneListButton = placeButton(BUTTON_SCENE_LIST, 0, 0);
    s->makeSceneButton = placeButton(BUTTON_MAKE_SCENE, 0, 0);
    s->sceneListButton2 = placeButton(BUTTON_SCENE_LIST2, 0, 0);
}

static void placeControlPanel(Screens* s)
{
    s->upperExitButton = placeButton(BUTTON_UPPER_EXIT, SIDE_PANEL_X, 0);
    s->lowerExitButton = placeButton(BUTTON_LOWER_EXIT, SIDE_PANEL_X, 0);
}

static void resetSlidingScreen(SlidingScreen* screen)
{
    // Only the progress goes back; slot, size, x and startY stay, so the screen can rise again
    // without being placed anew.
    screen->y = screen->startY;
    screen->arrived = 0;
    screen->done = 0;
    screen->holdFrames = 0;
}

static void placeSlidingScreen(SlidingScreen* screen, int slot, int displayWidth, int displayHeight)
{
    screen->slot = slot;
    screen->width = SLIDING_WIDTH;
    screen->height = SLIDING_HEIGHT;
    screen->x = displayWidth / 2 - SLIDING_WIDTH / 2;
    screen->startY = displayHeight;
    // startY must be set before this, since the reset copies it into y.
    resetSlidingScreen(screen);
}

static void placePanel(InfoPanel* panel, int slot, int displayWidth, int displayHeight)
{
    panel->slot = slot;
    panel->width = PANEL_WIDTH;
    panel->height = PANEL_HEIGHT;
    // On a display 640 wide this gives 320 - 132 = 188.
    panel->x = displayWidth / 2 - PANEL_WIDTH / 2;
    panel->y = displayHeight / 2 - PANEL_HEIGHT / 2;
    panel->visible = 0;
}

static void placeGetLevelsPanel(InfoPanel* panel, int displayWidth, int displayHeight)
{
    placePanel(panel, SLOT_GET_MAP, displayWidth, displayHeight);
    // placePanel has to come first: the button is offset from the x and y it sets.
    panel->button = placeButton(BUTTON_GET_LEVELS, panel->x, panel->y);
}

static void placeNewVersionPanel(InfoPanel* panel, int displayWidth, int displayHeight)
{
    placePanel(panel, SLOT_NEW_VERSION, displayWidth, displayHeight);
    panel->button = placeButton(BUTTON_NEW_VERSION, panel->x, panel->y);
}

void placeScreens(Screens* s, int displayWidth, int displayHeight)
{
    placeBeginScreen(s);
    placeControlPanel(s);
    placeSlidingScreen(&s->endScreen, SLOT_END_SCREEN, displayWidth, displayHeight);
    placeSlidingScreen(&s->passScreen, SLOT_PASS_SCREEN, displayWidth, displayHeight);
    placeGetLevelsPanel(&s->getLevelsPanel, displayWidth, displayHeight);
    placeNewVersionPanel(&s->newVersionPanel, displayWidth, displayHeight);
}

static bool hit(const MouseState* mouse, const HotSpot& spot)
{
    return clickedInside(mouse, spot.left, spot.top, spot.right, spot.bottom);
}

// The state picks which rectangles count, so a click on a button's place in another state does
// nothing. A panel's button is tested whether or not the panel is visible.
ShellAction runHotSpots(const Screens* s, GameStateCode state, const MouseState* mouse)
{
    if (!mouse->clicked)
        return {};
    // The hot spots do not overlap, so at most one of them is hit.
    switch (state) {
    case STATE_BEGIN:
        if (hit(mouse, s->startButton))
            return {ACTION_NEW_GAME};
        if (hit(mouse, s->quitButton))
            return {ACTION_QUIT};
        if (hit(mouse, s->sceneListButton) || hit(mouse, s->sceneListButton2))
            return {ACTION_QUIT, PAGE_SCENE_LIST};
        if (hit(mouse, s->makeSceneButton))
            return {ACTION_QUIT, PAGE_MAKE_SCENE};
        break;
    case STATE_PLAYING:
        if (hit(mouse, s->upperExitButton) || hit(mouse, s->lowerExitButton))
            return {ACTION_QUIT};
        break;
    case STATE_NO_LEVEL:
        // The page opens but the game stays running, with a restart in place of the quit that goes
        // with the other pages.
        if (hit(mouse, s->getLevelsPanel.button))
            return {ACTION_RESTART, PAGE_SCENE_LIST};
        break;
    case STATE_NEW_VERSION:
        if (hit(mouse, s->newVersionPanel.button))
            return {ACTION_QUIT, PAGE_DOWNLOAD};
        break;
    default:
        break;
    }
    return {};
}

void resetPointer(MouseState* mouse)
{
    mouse->x = POINTER_RESET_X;
    mouse->y = POINTER_RESET_Y;
}

// Expects one call per frame. With startY 480 and height 157 the resting limit is 240 - 78 = 162:
// after 64 calls y is 160 and the screen has arrived. That same call counts as the first held
// frame, the 94th call brings holdFrames to 31 and sets done, and the 95th returns 1.
int slideScreen(SlidingScreen* screen)
{
    if (!screen->arrived) {
        screen->y -= SLIDE_STEP;
        if (screen->y <= screen->startY / 2 - screen->height / 2)
            screen->arrived = 1;
    }
    DrawSlot(screen->x, screen->y, nullptr, screen->slot, false);
    // Tested after the draw, so the last frame still shows the picture at rest; resetting earlier
    // would draw it at startY.
    if (screen->done) {
        resetSlidingScreen(screen);
        return 1;
    }
    if (screen->arrived) {
        screen->holdFrames += 1;
        if (screen->holdFrames > HOLD_FRAMES)
            screen->done = 1;
    }
    return 0;
}

void drawBeginScreen()
{
    DrawSlot(0, 0, nullptr, SLOT_BEGIN_SCREEN, false);
}

void drawPanelIfVisible(const InfoPanel* panel)
{
    if (panel->visible)
        DrawSlot(panel->x, panel->y, nullptr, panel->slot, false);
}
