#include "joystick.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// The game's buttons 0 to 9 in the order a DirectInput driver numbers a
// common pad's buttons: A, B, X, Y, the shoulders, Back, Start, the sticks.
// What each does is the input step's to say.
static const SDL_GameControllerButton buttonOrder[JOYSTICK_BUTTONS] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

int scaleJoystickAxis(int sdlValue)
{
    int scaled = sdlValue * JOYSTICK_AXIS_RANGE / SDL_JOYSTICK_AXIS_MAX;
    if (scaled < -JOYSTICK_AXIS_RANGE)
        return -JOYSTICK_AXIS_RANGE;
    if (scaled > JOYSTICK_AXIS_RANGE)
        return JOYSTICK_AXIS_RANGE;
    return scaled;
}

static bool isFileOfType(const std::string& path, mode_t type)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// SDL opens the files these variables name with blocking calls, before the
// game could look at them: a named pipe there would hang start-up. Only a
// regular file of mappings and character devices as joysticks are left to
// SDL; anything else is dropped with a word on stderr.
static void dropFilesSdlCannotOpenSafely()
{
    const char* mappings = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    if (mappings && *mappings && !isFileOfType(mappings, S_IFREG)) {
        std::fprintf(stderr, "pebo: SDL_GAMECONTROLLERCONFIG_FILE is not a regular file; ignored\n");
        unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    }
    const char* devices = std::getenv("SDL_JOYSTICK_DEVICE");
    if (!devices || !*devices)
        return;
    // A list of device paths separated by ':'.
    std::string list = devices, kept;
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        std::string path = list.substr(start, end - start);
        if (isFileOfType(path, S_IFCHR))
            kept += (kept.empty() ? "" : ":") + path;
        else if (!path.empty())
            std::fprintf(stderr, "pebo: SDL_JOYSTICK_DEVICE: %s is not a device; ignored\n", path.c_str());
        start = end + 1;
    }
    if (kept.empty())
        unsetenv("SDL_JOYSTICK_DEVICE");
    else
        setenv("SDL_JOYSTICK_DEVICE", kept.c_str(), 1);
}

int openJoysticks(JoystickDevice* joysticks)
{
    closeJoysticks(joysticks);
    dropFilesSdlCannotOpenSafely();
    // SDL reads its mapping database and SDL_GAMECONTROLLERCONFIG here.
    joysticks->up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return joysticks->up ? 0 : -1;
}

// Keeps the record's controller on an attached pad: lets go of one that was
// pulled out and opens the first pad attached now when there is none.
static void findController(JoystickDevice* joysticks)
{
    SDL_GameController*& controller = joysticks->controller;
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    int count = SDL_NumJoysticks();
    for (int index = 0; index < count && !controller; ++index)
        if (SDL_IsGameController(index))
            controller = SDL_GameControllerOpen(index);
}

int readJoystickDevice(JoystickDevice* joysticks, JoystickRead* read)
{
    std::memset(read, 0, sizeof *read);
    if (!joysticks->up)
        return -1;
    SDL_GameControllerUpdate(); // also notices pads plugged in or pulled out
    findController(joysticks);
    SDL_GameController* controller = joysticks->controller;
    if (!controller)
        return -1;
    read->axisX = scaleJoystickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
    read->axisY = scaleJoystickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    for (int i = 0; i < JOYSTICK_BUTTONS; ++i)
        read->buttons[i] = SDL_GameControllerGetButton(controller, buttonOrder[i]) ? 1 : 0;
    return 0;
}

void closeJoysticks(JoystickDevice* joysticks)
{
    if (joysticks->controller)
        SDL_GameControllerClose(joysticks->controller);
    if (joysticks->up)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    *joysticks = JoystickDevice{};
}
