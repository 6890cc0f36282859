#pragma once
// The level caption rendered once for its level, kept in a record the
// display owns (displayState.h), and the three things done to it: render,
// copy into a target, free. Nothing here reads the display, so the display
// can free the record when it closes without calling back into caption.cpp.
#include "gameFont.h"

#include <SDL.h>

#include <string>

struct PreparedCaption {
    SDL_Surface* surface = nullptr; // in the target's format, the empty pixels its colour key; null when none
    SDL_Rect rows{};                // the part of `surface` that goes into the text cell
    int top = 0;                    // where those rows land, below the cell's top
    int renderCount = 0;            // captions rendered into this record
};

// Frees the old surface, then renders the glyphs of `caption` that fit the
// panel with the caption face of `font`, converted to `format`. Returns 0
// (also when nothing fits: the record is then empty), or -1 without a face
// or when the conversion fails.
int RenderPreparedCaption(PreparedCaption* prepared, const GameFont& font, const SDL_PixelFormat* format,
                          const std::string& caption);

// Copies the rows into `target` at the caption's cell. Returns 0, or -1 when
// the record or the target is empty or the copy fails.
int CopyPreparedCaption(const PreparedCaption* prepared, SDL_Surface* target);

// Frees the surface; the count stays.
void FreePreparedCaption(PreparedCaption* prepared);
