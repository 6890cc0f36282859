#include "mouse.h"

#include <SDL.h>

// SDL keeps no wheel total, so an event watch counts the steps as the
// events are pumped.
static int countWheel(void* mouse, SDL_Event* event)
{
    if (event->type == SDL_MOUSEWHEEL)
        static_cast<MouseDevice*>(mouse)->wheelSteps +=
            event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event->wheel.y : event->wheel.y;
    return 1;
}

int openMouse(MouseDevice* mouse)
{
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return -1;
    closeMouse(mouse);
    SDL_AddEventWatch(countWheel, mouse);
    mouse->watching = true;
    SDL_GetRelativeMouseState(nullptr, nullptr); // forget the movement before start-up
    return 0;
}

int readMouseDevice(MouseDevice* mouse, MouseRead* read)
{
    // No pumping here: the main loop fetches the window system's events once
    // a turn, so the button is never ahead of the pointer moves it drained.
    int dx = 0;
    int dy = 0;
    Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy);
    read->dx = dx;
    read->dy = dy;
    read->dz = mouse->wheelSteps;
    mouse->wheelSteps = 0;
    read->leftDown = (buttons & SDL_BUTTON_LMASK) ? 1 : 0;
    return 0;
}

void closeMouse(MouseDevice* mouse)
{
    if (mouse->watching)
        SDL_DelEventWatch(countWheel, mouse);
    *mouse = MouseDevice{};
}
