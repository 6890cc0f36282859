#pragma once
// The millisecond tick count and the frame wait.
#include <cstdint>

// Milliseconds since start-up, a 32-bit count that wraps after 49.7 days.
uint32_t tickCount();

// Waits until tickCount() - startTick (unsigned) is at least `milliseconds`:
// sleeps while more than 1 ms remains, then naps 0.1 ms at a time.
void waitSinceTick(uint32_t startTick, uint32_t milliseconds);

// The remaining wait of waitSinceTick at tick `now`: 0 once enough time has
// passed, also across the wrap of the count.
uint32_t remainingWait(uint32_t startTick, uint32_t now, uint32_t milliseconds);
