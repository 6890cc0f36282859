#pragma once
// A faint copy: a slot's picture half blended over the back buffer, its
// colour-keyed pixels skipped, for the ghost's hero. Beside the two drawing
// operations of draw.h, for the game shell only.

// Copies slot `slot` keyed and half transparent with its top-left corner at
// (x, y), cut to the columns left of `clipRight`. Returns 0, or -1 when the
// slot is empty or the display's pixels are neither 16 nor 32 bits.
int DrawSlotFaint(int x, int y, int slot, int clipRight);
