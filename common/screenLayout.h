#pragma once
// Where things are on the game's screens, written once: the buttons that the
// game tests clicks against and tools/artgen paints, the places of the side
// panel's numbers and caption, the pages the buttons open and the digits of
// the launch modes. Plain data without library headers: the game, the
// launcher, tools/artgen and the tests read it.

// The game's picture, which every screen fills: the playing field and the
// side panel side by side. Actors below its bottom edge have left play.
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// A rectangle in a picture's own pixels. A click counts strictly inside it;
// the painted button covers it, edges included.
struct ScreenRect {
    int left, top, right, bottom;
};

enum ScreenButtonId {
    BUTTON_START,       // begin screen: play
    BUTTON_SCENE_LIST,  // begin screen: the page of levels to download
    BUTTON_MAKE_SCENE,  // begin screen: the page on making levels
    BUTTON_SCENE_LIST2, // begin screen: the page of levels again
    BUTTON_QUIT,        // begin screen
    BUTTON_UPPER_EXIT,  // side panel: ends the game
    BUTTON_LOWER_EXIT,  // side panel: ends the game
    BUTTON_GET_LEVELS,  // the panel shown when the level file cannot be read
    BUTTON_NEW_VERSION, // the panel shown when the level file is of an unknown format
    BUTTON_COUNT,
};

struct ScreenButton {
    ScreenButtonId id;
    const char* picture; // the picture it is painted on
    ScreenRect rect;     // in that picture's pixels
    const char* label;   // painted on it
};

inline constexpr ScreenButton SCREEN_BUTTONS[BUTTON_COUNT] = {
    {BUTTON_START, "bmps/begin.bmp", {249, 116, 401, 151}, "开始游戏"},
    {BUTTON_SCENE_LIST, "bmps/begin.bmp", {250, 178, 400, 211}, "下载新关卡"},
    {BUTTON_MAKE_SCENE, "bmps/begin.bmp", {250, 240, 400, 273}, "自己制作关卡"},
    {BUTTON_SCENE_LIST2, "bmps/begin.bmp", {250, 337, 400, 370}, "浏览关卡"},
    {BUTTON_QUIT, "bmps/begin.bmp", {250, 397, 400, 431}, "退出游戏"},
    {BUTTON_UPPER_EXIT, "bmps/controllorYR.bmp", {6, 131, 55, 154}, "退出"},
    {BUTTON_LOWER_EXIT, "bmps/controllorYR.bmp", {3, 354, 52, 379}, "退出"},
    {BUTTON_GET_LEVELS, "bmps/getMap.bmp", {95, 108, 171, 144}, "下载关卡"},
    {BUTTON_NEW_VERSION, "bmps/getNewVersion.bmp", {100, 113, 168, 140}, "下载"},
};

constexpr bool buttonsInOrder()
{
    for (int i = 0; i < BUTTON_COUNT; ++i)
        if (SCREEN_BUTTONS[i].id != i)
            return false;
    return true;
}
static_assert(buttonsInOrder(), "SCREEN_BUTTONS holds each button at its id");

// The side panel (bmps/controllorYR.bmp) stands at the right of the playing
// field; the places below are in its own pixels.
constexpr int SIDE_PANEL_X = 576;
constexpr int SIDE_PANEL_VALUE_X = 46;                   // left edge of the white numbers
constexpr int SIDE_PANEL_VALUE_Y[3] = {177, 219, 259};  // lives, shots, level number
constexpr int SIDE_PANEL_CAPTION_Y = 321;                // the level's caption: top of its text cell,
constexpr int SIDE_PANEL_CAPTION_LEFT = 4;               //   its left edge,
constexpr int SIDE_PANEL_CAPTION_RIGHT = 60;             //   and nothing at or past this column

// Pages of the publisher's web site, by their path and query.
constexpr const char* PAGE_DOWNLOAD = "/club/gameDownload.htm";
constexpr const char* PAGE_SCENE_LIST = "/scene/sceneC.asp?method=listByType&type=4&page=1";
constexpr const char* PAGE_MAKE_SCENE = "/club/makeScene.asp?type=1";
// The launcher's three web tabs.
constexpr const char* ONLINE_PAGES[3] = {"/club/softIndex.htm", "/club/softMobileGame.htm", "/club/softMobileSong.htm"};

// The display modes a launch line's fourth field names, by digit, in the
// order the launcher offers them.
enum LaunchMode {
    LAUNCH_FULL_SCREEN_32, // full screen, 32 bits per pixel
    LAUNCH_FULL_SCREEN_16, // full screen, 16 bits per pixel
    LAUNCH_WINDOW,         // a window on the desktop
    LAUNCH_MODE_COUNT,
};
constexpr char LAUNCH_MODE_DIGITS[LAUNCH_MODE_COUNT] = {'0', '1', '2'};
