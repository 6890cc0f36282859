#include "joystick.h"

#include <SDL.h>
#include <cstring>

static SDL_Joystick* joystick = nullptr; // the controller opened at start-up, or none

int scaleJoystickAxis(int sdlValue)
{
    int scaled = sdlValue * JOYSTICK_AXIS_RANGE / SDL_JOYSTICK_AXIS_MAX;
    if (scaled < -JOYSTICK_AXIS_RANGE)
        return -JOYSTICK_AXIS_RANGE;
    if (scaled > JOYSTICK_AXIS_RANGE)
        return JOYSTICK_AXIS_RANGE;
    return scaled;
}

int openJoystick()
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return 0;
    int count = SDL_NumJoysticks();
    for (int index = 0; index < count && !joystick; ++index)
        joystick = SDL_JoystickOpen(index);
    if (!joystick) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return 0;
    }
    return 1;
}

int readJoystickDevice(JoystickRead* read)
{
    std::memset(read, 0, sizeof *read);
    if (!joystick)
        return -1;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(joystick))
        return -1;
    if (SDL_JoystickNumAxes(joystick) > 0)
        read->axisX = scaleJoystickAxis(SDL_JoystickGetAxis(joystick, 0));
    if (SDL_JoystickNumAxes(joystick) > 1)
        read->axisY = scaleJoystickAxis(SDL_JoystickGetAxis(joystick, 1));
    int buttons = SDL_JoystickNumButtons(joystick);
    for (int i = 0; i < JOYSTICK_BUTTONS && i < buttons; ++i)
        read->buttons[i] = SDL_JoystickGetButton(joystick, i) ? 1 : 0;
    return 0;
}

void closeJoystick()
{
    if (!joystick)
        return;
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
