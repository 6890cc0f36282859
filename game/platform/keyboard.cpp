#include "keyboard.h"
#include "keyLatch.h"
#include "window.h"

#include <SDL.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <cstring>

// Where each key of the game sits: SDL's scancode (the USB usage of that
// place) and the XKB name of the same place. Both name the position on a US
// keyboard, so F, J, K and D stay where they are on any layout.
struct KeyPlace {
    GameKey key;
    SDL_Scancode scancode;
    char xkbName[5];
};

static constexpr KeyPlace keyPlaces[GAME_KEY_COUNT] = {
    {KEY_UP, SDL_SCANCODE_UP, "UP"},        {KEY_DOWN, SDL_SCANCODE_DOWN, "DOWN"},
    {KEY_LEFT, SDL_SCANCODE_LEFT, "LEFT"},  {KEY_RIGHT, SDL_SCANCODE_RIGHT, "RGHT"},
    {KEY_A, SDL_SCANCODE_A, "AC01"},        {KEY_D, SDL_SCANCODE_D, "AC03"},
    {KEY_W, SDL_SCANCODE_W, "AD02"},        {KEY_S, SDL_SCANCODE_S, "AC02"},
    {KEY_SPACE, SDL_SCANCODE_SPACE, "SPCE"}, {KEY_LCONTROL, SDL_SCANCODE_LCTRL, "LCTL"},
    {KEY_LSHIFT, SDL_SCANCODE_LSHIFT, "LFSH"}, {KEY_TAB, SDL_SCANCODE_TAB, "TAB"},
    {KEY_Z, SDL_SCANCODE_Z, "AB01"},        {KEY_X, SDL_SCANCODE_X, "AB02"},
    {KEY_C, SDL_SCANCODE_C, "AB03"},        {KEY_V, SDL_SCANCODE_V, "AB04"},
    {KEY_F, SDL_SCANCODE_F, "AC04"},        {KEY_G, SDL_SCANCODE_G, "AC05"},
    {KEY_H, SDL_SCANCODE_H, "AC06"},        {KEY_J, SDL_SCANCODE_J, "AC07"},
    {KEY_K, SDL_SCANCODE_K, "AC08"},        {KEY_L, SDL_SCANCODE_L, "AC09"},
    {KEY_P, SDL_SCANCODE_P, "AD10"},        {KEY_PAUSE, SDL_SCANCODE_PAUSE, "PAUS"},
    {KEY_ESCAPE, SDL_SCANCODE_ESCAPE, "ESC"},
};

// The snapshot is indexed by GameKey: each key's row sits at its own index.
static constexpr bool rowsFollowTheKeys()
{
    for (int i = 0; i < GAME_KEY_COUNT; ++i)
        if (keyPlaces[i].key != i)
            return false;
    return true;
}
static_assert(rowsFollowTheKeys(), "keyPlaces lists every GameKey at its own index");

static Display* keycodeDisplay(const KeyboardDevice* keyboard)
{
    return static_cast<Display*>(keyboard->keycodeDisplay);
}

// Returns 0, or -1 when the server tells no key names (no XKB).
static int lookUpKeycodes(KeyboardDevice* keyboard, Display* display)
{
    XkbDescPtr map = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (map && XkbGetNames(display, XkbKeyNamesMask, map) != Success)
        map->names = nullptr;
    if (!map || !map->names || !map->names->keys) {
        if (map)
            XkbFreeKeyboard(map, 0, True);
        return -1;
    }
    std::memset(keyboard->keycodes, 0, sizeof keyboard->keycodes);
    for (int code = map->min_key_code; code <= map->max_key_code; ++code) {
        const char* name = map->names->keys[code].name;
        for (int key = 0; key < GAME_KEY_COUNT; ++key)
            if (std::strncmp(name, keyPlaces[key].xkbName, XkbKeyNameLength) == 0)
                keyboard->keycodes[key] = static_cast<uint8_t>(code);
    }
    keyboard->keycodeDisplay = display;
    XkbFreeKeyboard(map, 0, True);
    return 0;
}

static void latchPress(KeyboardDevice* keyboard, int key)
{
    latchKeyPress(&keyboard->frameLatch, key);
    latchKeyPress(&keyboard->escapeLatch, key);
}

static void closePressWatch(KeyboardDevice* keyboard)
{
    if (keyboard->watchDisplay)
        XCloseDisplay(static_cast<Display*>(keyboard->watchDisplay));
    keyboard->watchDisplay = nullptr;
    keyboard->watchedFor = nullptr;
    keyboard->inputOpcode = 0;
}

// Opens the watch for `gameDisplay` once; a server without XInput 2 leaves
// it null, and then the key map alone is read.
static void openPressWatch(KeyboardDevice* keyboard, Display* gameDisplay)
{
    closePressWatch(keyboard);
    keyboard->watchedFor = gameDisplay;
    Display* own = XOpenDisplay(DisplayString(gameDisplay));
    if (!own)
        return;
    int event = 0, error = 0, major = 2, minor = 1;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    if (!XQueryExtension(own, "XInputExtension", &keyboard->inputOpcode, &event, &error) ||
        XIQueryVersion(own, &major, &minor) != Success) {
        XCloseDisplay(own);
        return;
    }
    // Before 2.1 raw events come from the physical (slave) devices only.
    XIEventMask mask{minor >= 1 || major > 2 ? XIAllMasterDevices : XIAllDevices, sizeof bits, bits};
    XISelectEvents(own, DefaultRootWindow(own), &mask, 1);
    XSync(own, False);
    keyboard->watchDisplay = own;
}

// Notes the game keys among the presses the watch has received.
static void latchWatchedPresses(KeyboardDevice* keyboard)
{
    Display* own = static_cast<Display*>(keyboard->watchDisplay);
    while (XPending(own) > 0) {
        XEvent event;
        XNextEvent(own, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != keyboard->inputOpcode ||
            !XGetEventData(own, cookie))
            continue;
        if (cookie->evtype == XI_RawKeyPress) {
            const int code = static_cast<const XIRawEvent*>(cookie->data)->detail;
            for (int key = 0; key < GAME_KEY_COUNT; ++key)
                if (keyboard->keycodes[key] != 0 && keyboard->keycodes[key] == code)
                    latchPress(keyboard, key);
        }
        XFreeEventData(own, cookie);
    }
}

static void readX11Keys(KeyboardDevice* keyboard, Display* display, uint8_t* down)
{
    if (keyboard->watchedFor != display)
        openPressWatch(keyboard, display);
    Display* own = static_cast<Display*>(keyboard->watchDisplay);
    // On the watch's own connection the key map's reply comes after every
    // press the server saw before it, so those are all latched below.
    char keymap[32];
    XQueryKeymap(own ? own : display, keymap);
    if (own)
        latchWatchedPresses(keyboard);
    for (int key = 0; key < GAME_KEY_COUNT; ++key) {
        const uint8_t code = keyboard->keycodes[key];
        down[key] = code != 0 && ((keymap[code / 8] >> (code % 8)) & 1);
    }
}

// Without X11 SDL's key events are the presses: a watcher sees each as the
// event queue takes it in (the main loop drops them unread).
static int latchSdlPress(void* keyboard, SDL_Event* event)
{
    if (event->type == SDL_KEYDOWN)
        for (int key = 0; key < GAME_KEY_COUNT; ++key)
            if (keyPlaces[key].scancode == event->key.keysym.scancode)
                latchPress(static_cast<KeyboardDevice*>(keyboard), key);
    return 1;
}

static int readSdlKeys(KeyboardDevice* keyboard, uint8_t* down)
{
    if (!keyboard->sdlWatch) {
        SDL_EventState(SDL_KEYDOWN, SDL_ENABLE);
        SDL_AddEventWatch(latchSdlPress, keyboard);
        keyboard->sdlWatch = true;
    }
    // SDL's key state is as fresh as the main loop's last fetch of events.
    int sdlCount = 0;
    const Uint8* state = SDL_GetKeyboardState(&sdlCount);
    if (!state)
        return -1;
    for (int key = 0; key < GAME_KEY_COUNT; ++key)
        down[key] = keyPlaces[key].scancode < sdlCount && state[keyPlaces[key].scancode];
    return 0;
}

// The keys down now, without the latched presses.
static int pollKeys(KeyboardDevice* keyboard, GameWindow* window, uint8_t* down)
{
    std::memset(down, 0, GAME_KEY_COUNT);
    Display* display = window ? static_cast<Display*>(window->x11Display) : nullptr;
    if (display && (keycodeDisplay(keyboard) == display || lookUpKeycodes(keyboard, display) == 0)) {
        readX11Keys(keyboard, display, down);
        return 0;
    }
    return readSdlKeys(keyboard, down);
}

int readGameKeys(KeyboardDevice* keyboard, GameWindow* window, uint8_t* down)
{
    if (pollKeys(keyboard, window, down) != 0)
        return -1;
    takeLatchedKeys(&keyboard->frameLatch, down);
    return 0;
}

int escapeKeyDown(KeyboardDevice* keyboard, GameWindow* window)
{
    uint8_t keys[GAME_KEY_COUNT];
    if (pollKeys(keyboard, window, keys) != 0)
        return 0;
    takeLatchedKeys(&keyboard->escapeLatch, keys);
    return keys[KEY_ESCAPE];
}

void closeKeyboard(KeyboardDevice* keyboard)
{
    closePressWatch(keyboard);
    if (keyboard->sdlWatch)
        SDL_DelEventWatch(latchSdlPress, keyboard);
    *keyboard = KeyboardDevice{};
}
