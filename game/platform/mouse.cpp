#include "mouse.h"

#include <SDL.h>

static int wheelSteps = 0; // wheel movement since the last read

// SDL keeps no wheel total, so an event watch counts the steps as the
// events are pumped.
static int countWheel(void*, SDL_Event* event)
{
    if (event->type == SDL_MOUSEWHEEL)
        wheelSteps += event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event->wheel.y : event->wheel.y;
    return 1;
}

int openMouse()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return -1;
    wheelSteps = 0;
    SDL_AddEventWatch(countWheel, nullptr);
    SDL_GetRelativeMouseState(nullptr, nullptr); // forget the movement before start-up
    return 0;
}

int readMouseDevice(MouseRead* read)
{
    // No pumping here: the main loop fetches the window system's events once
    // a turn, so the button is never ahead of the pointer moves it drained.
    int dx = 0;
    int dy = 0;
    Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy);
    read->dx = dx;
    read->dy = dy;
    read->dz = wheelSteps;
    wheelSteps = 0;
    read->leftDown = (buttons & SDL_BUTTON_LMASK) ? 1 : 0;
    return 0;
}

void closeMouse()
{
    SDL_DelEventWatch(countWheel, nullptr);
}
