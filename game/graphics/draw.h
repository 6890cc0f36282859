#pragma once
// The only two drawing operations of the game. Screens, tiles, actors, the
// heads-up display and the pointer draw through them into the back buffer;
// the back buffer is shown by PresentFrame (display.h).
#include <cstdint>
#include <string>

#include "rect.h"

// Surface target numbers: -1 the visible picture, -2 the back buffer,
// n >= 0 the surface of slot n.
constexpr int TARGET_PRIMARY = -1;
constexpr int TARGET_BACK_BUFFER = -2;

// Copies slot `slot` into the back buffer with its top-left corner at (x, y):
// the whole picture when `source` is null, else the inclusive rectangle
// `source` of it. Clipped to the 640 x 480 picture, so any position may be
// passed. Keyed: pixels equal to the slot's colour key are skipped.
// Returns 0, or -1 when the slot is empty or the copy failed.
int DrawSlot(int x, int y, const Rect* source, int slot, bool keyed);

// Writes one line of text with the game font (a cell of 8 x 17 pixels) with
// the top-left corner of its first cell at (x, y), glyphs only (transparent
// background), no wrapping. `colour` is 0x00BBGGRR. The bytes are read as
// UTF-8 when they are valid UTF-8, otherwise as GBK. Returns 0, or -1 when
// the target or the font is not available.
int DrawTextLine(std::string text, int x, int y, uint32_t colour, int target);
