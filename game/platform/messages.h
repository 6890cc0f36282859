#pragma once
// The window's message queue: SDL events turned into the few messages the
// game window procedure handles. Called by the main loop only.

enum MessageKind {
    MESSAGE_OTHER,      // anything the window procedure leaves alone
    MESSAGE_QUIT,       // posted by postQuitMessage: the main loop ends
    MESSAGE_CLOSE,      // the user or another program asks the window to close
    MESSAGE_SIZE,       // shown, hidden, minimised, restored or maximised
    MESSAGE_PAINT,      // the window needs repainting
    MESSAGE_MOUSE_MOVE, // the pointer moved over the picture
    MESSAGE_DESTROYED,  // another program destroyed an X window of ours (x11Window names it)
    MESSAGE_FOCUS,      // the window gained or lost the keyboard focus (focused says which)
};

enum SizeType {
    SIZE_RESTORED,  // shown, restored or maximised: frames run
    SIZE_MINIMIZED, // minimised: frames stop
    SIZE_MAXHIDE,   // hidden: frames stop
};

struct WindowMessage {
    MessageKind kind = MESSAGE_OTHER;
    SizeType sizeType = SIZE_RESTORED; // MESSAGE_SIZE only
    int x = 0, y = 0;                  // MESSAGE_MOUSE_MOVE: position in the 640 x 480 picture
    unsigned long x11Window = 0;       // MESSAGE_DESTROYED: the window that is gone
    bool focused = false;              // MESSAGE_FOCUS: true when gained
};

// Lets the X11 notices of destroyed windows through as MESSAGE_DESTROYED
// (SDL itself does not report them). Called once by initPlatform.
void listenForDestroyedWindows();

// Fetches what the window system sent since the last call into the queue.
// The keyboard is polled: text events are never queued, and key presses
// only off X11, where the keyboard latches them and the loop drops them.
void pumpMessages();

// Takes the next waiting message without fetching new ones, so that a
// stream of pointer motion cannot keep the caller taking forever.
// Returns 1 when one was taken, 0 when the queue is empty.
int takeMessage(WindowMessage* message);

// Blocks until a message is waiting (it stays in the queue).
void waitMessage();

// Queues MESSAGE_QUIT behind the messages already waiting.
void postQuitMessage();
