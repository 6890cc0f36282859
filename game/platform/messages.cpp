/*
 * Turns SDL's event queue into WindowMessage records. pumpMessages fills the queue and takeMessage
 * hands out one translated message at a time, after first asking x11Errors whether a request has
 * already met a destroyed window. postQuitMessage pushes an event of a type registered at run
 * time, which translate recognises again. listenForDestroyedWindows must have run before X11
 * destroy notices can arrive.
 */
#include "messages.h"
#include "x11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>

static Uint32 quitEventType()
{
    // Registered once and kept: a second SDL_RegisterEvents call would give another number, and
    // translate would no longer recognise what postQuitMessage pushed.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

static void translateWindowEvent(const SDL_WindowEvent& event, WindowMessage* message)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        message->kind = MESSAGE_CLOSE;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        message->kind = MESSAGE_SIZE;
        message->sizeType = SIZE_MINIMIZED;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        message->kind = MESSAGE_SIZE;
        message->sizeType = SIZE_MAXHIDE;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        message->kind = MESSAGE_SIZE;
        message->sizeType = SIZE_RESTORED;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        message->kind = MESSAGE_PAINT;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        message->kind = MESSAGE_FOCUS;
        message->focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    default:
        break;
    }
}

static bool isDestroyNotice(const SDL_Event& event)
{
    const SDL_SysWMmsg* raw = event.syswm.msg;
    return event.type == SDL_SYSWMEVENT && raw && raw->subsystem == SDL_SYSWM_X11 &&
           raw->msg.x11.event.type == DestroyNotify;
}

// Of the raw window-system events only the destroy notices are queued.
static int keepDestroyNotices(void*, SDL_Event* event)
{
    return event->type != SDL_SYSWMEVENT || isDestroyNotice(*event);
}

void listenForDestroyedWindows()
{
    // The filter goes in before the raw events are enabled, so no other window-system event slips
    // into the queue between the two calls.
    SDL_SetEventFilter(keepDestroyNotices, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

static void translate(const SDL_Event& event, WindowMessage* message)
{
    *message = WindowMessage{};
    // Tested ahead of the switch because the type is known only at run time and cannot be a case
    // label.
    if (event.type == quitEventType()) {
        message->kind = MESSAGE_QUIT;
        return;
    }
    switch (event.type) {
    // SDL also sends this after its last window is asked to close, so one click can give
    // MESSAGE_CLOSE twice.
    case SDL_QUIT:
        message->kind = MESSAGE_CLOSE;
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window, message);
        break;
    case SDL_MOUSEMOTION:
        message->kind = MESSAGE_MOUSE_MOVE;
        message->x = event.motion.x;
        message->y = event.motion.y;
        break;
    case SDL_SYSWMEVENT:
        if (isDestroyNotice(event)) {
            message->kind = MESSAGE_DESTROYED;
            message->x11Window = event.syswm.msg->msg.x11.event.xdestroywindow.window;
        }
        break;
    default:
        break;
    }
}

void pumpMessages()
{
    SDL_PumpEvents();
}

int takeMessage(WindowMessage* message)
{
    // A request that met the window after it was destroyed tells it first.
    unsigned long gone = 0;
    // This leaves the SDL queue untouched. The window system's own notice may still follow, so the
    // same window can be reported twice.
    if (takeWatchedWindowGone(&gone)) {
        *message = WindowMessage{};
        message->kind = MESSAGE_DESTROYED;
        message->x11Window = gone;
        return 1;
    }
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1)
        return 0;
    translate(event, message);
    return 1;
}

void waitMessage()
{
    SDL_WaitEvent(nullptr);
}

void postQuitMessage()
{
    SDL_Event event{};
    event.type = quitEventType();
    SDL_PushEvent(&event);
}
