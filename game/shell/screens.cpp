#include "screens.h"

#include "catalogue.h"
#include "draw.h"
#include "gameState.h"
#include "hud.h"
#include "input.h"
#include "mainLoop.h"
#include "openAddress.h"
#include "webSite.h"

#include <string>

Screens screens;

constexpr int SLIDING_WIDTH = 264;
constexpr int SLIDING_HEIGHT = 157;
constexpr int SLIDE_STEP = 5;     // pixels a sliding screen rises per frame
constexpr int HOLD_FRAMES = 30;   // a screen is done once held longer than this
constexpr int PANEL_WIDTH = 264;
constexpr int PANEL_HEIGHT = 160;
constexpr int POINTER_RESET_X = 10;
constexpr int POINTER_RESET_Y = 10;

static void placeBeginScreen(Screens* s)
{
    s->startButton = {249, 116, 401, 151};
    s->quitButton = {250, 397, 400, 431};
    s->sceneListButton = {250, 178, 400, 211};
    s->makeSceneButton = {250, 240, 400, 273};
    s->sceneListButton2 = {250, 337, 400, 370};
}

static void placeControlPanel(Screens* s)
{
    s->upperExitButton = {582, 131, 631, 154};
    s->lowerExitButton = {579, 354, 628, 379};
}

static void resetSlidingScreen(SlidingScreen* screen)
{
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
    resetSlidingScreen(screen);
}

static void placePanel(InfoPanel* panel, int slot, int displayWidth, int displayHeight)
{
    panel->slot = slot;
    panel->width = PANEL_WIDTH;
    panel->height = PANEL_HEIGHT;
    panel->x = displayWidth / 2 - PANEL_WIDTH / 2;
    panel->y = displayHeight / 2 - PANEL_HEIGHT / 2;
    panel->visible = 0;
}

static void placeGetLevelsPanel(InfoPanel* panel, int displayWidth, int displayHeight)
{
    placePanel(panel, SLOT_GET_MAP, displayWidth, displayHeight);
    panel->button = {panel->x + 95, panel->y + 108, panel->x + 171, panel->y + 144};
}

static void placeNewVersionPanel(InfoPanel* panel, int displayWidth, int displayHeight)
{
    placePanel(panel, SLOT_NEW_VERSION, displayWidth, displayHeight);
    panel->button = {panel->x + 100, panel->y + 113, panel->x + 168, panel->y + 140};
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

static bool hit(const HotSpot& spot)
{
    return clickedInside(spot.left, spot.top, spot.right, spot.bottom);
}

static int beginScreenSection(Screens* s, StateMachine* machine)
{
    if (hit(s->startButton)) {
        machine->gameState = STATE_PLAYING;
        machine->levelPhase = LEVEL_PENDING;
    }
    if (hit(s->quitButton))
        return HOT_SPOTS_END_GAME;
    if (hit(s->sceneListButton)) {
        openWebLink(LINK_SCENE_LIST);
        return HOT_SPOTS_END_GAME;
    }
    if (hit(s->makeSceneButton)) {
        openWebLink(LINK_MAKE_SCENE);
        return HOT_SPOTS_END_GAME;
    }
    if (hit(s->sceneListButton2)) {
        openWebLink(LINK_SCENE_LIST);
        return HOT_SPOTS_END_GAME;
    }
    return HOT_SPOTS_GO_ON;
}

int runHotSpotSections()
{
    Screens* s = &screens;
    StateMachine* machine = &stateMachine;
    if (!mouseState.clicked)
        return HOT_SPOTS_GO_ON;

    // Each section reads the state at its own turn: a start click on the
    // begin screen is tested against the control panel too (it cannot hit).
    if (machine->gameState == STATE_BEGIN) {
        int result = beginScreenSection(s, machine);
        if (result != HOT_SPOTS_GO_ON)
            return result;
    }
    if (machine->gameState == STATE_PLAYING && (hit(s->upperExitButton) || hit(s->lowerExitButton)))
        return HOT_SPOTS_END_GAME;
    if (machine->gameState == STATE_NO_LEVEL && hit(s->getLevelsPanel.button)) {
        openWebLink(LINK_SCENE_LIST);
        machine->gameState = STATE_RESTART;
        return HOT_SPOTS_END_STEP;
    }
    if (machine->gameState == STATE_NEW_VERSION && hit(s->newVersionPanel.button)) {
        openWebLink(LINK_DOWNLOAD);
        return HOT_SPOTS_END_GAME;
    }
    return HOT_SPOTS_GO_ON;
}

void openWebLink(const char* path)
{
    std::string address = std::string(webSiteBase()) + path;
    openAddress(address.c_str());
    resetPointer();
}

void resetPointer()
{
    mainLoop.windowPointerX = POINTER_RESET_X;
    mainLoop.windowPointerY = POINTER_RESET_Y;
    mouseState.x = POINTER_RESET_X;
    mouseState.y = POINTER_RESET_Y;
    SetPointerPosition(POINTER_RESET_X, POINTER_RESET_Y);
}

static int drawSlidingScreen(const SlidingScreen* screen)
{
    return DrawSlot(screen->x, screen->y, nullptr, screen->slot, false);
}

int slideScreen(SlidingScreen* screen)
{
    if (!screen->arrived) {
        screen->y -= SLIDE_STEP;
        if (screen->y <= screen->startY / 2 - screen->height / 2)
            screen->arrived = 1;
    }
    drawSlidingScreen(screen);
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

int drawBeginScreen()
{
    return DrawSlot(0, 0, nullptr, SLOT_BEGIN_SCREEN, false);
}

int drawPanelIfVisible(const InfoPanel* panel)
{
    if (!panel->visible)
        return 0;
    return DrawSlot(panel->x, panel->y, nullptr, panel->slot, false);
}
