#pragma once
// The mouse as the input step reads it once per frame: the movement since
// the previous read and the left button, over SDL's relative motion.

struct MouseRead {
    int dx, dy; // pointer movement in pixels since the previous read
    int dz;     // wheel steps since the previous read
    int leftDown; // 1 while the left button is down
};

// What the mouse keeps between reads. Its owner (the input step's record)
// keeps it at one address from openMouse to closeMouse, where SDL's event
// watch counts the wheel's steps.
struct MouseDevice {
    int wheelSteps = 0;    // wheel movement since the last read
    bool watching = false; // the event watch is installed
};

// Start-up: starts counting wheel steps. Returns 0, or -1 when SDL's events
// are not running.
int openMouse(MouseDevice* mouse);

// Fills `read` from the events the main loop last fetched (pumpMessages).
// Returns 0 (an SDL mouse cannot be lost).
int readMouseDevice(MouseDevice* mouse, MouseRead* read);

// Stops counting; the record is then as new.
void closeMouse(MouseDevice* mouse);
