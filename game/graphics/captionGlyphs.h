#pragma once
// The glyphs of a level caption that fit the side panel, rendered once with
// the caption face: the game's panel (caption.cpp) and the picture for other
// programs (captionPicture.cpp) copy the same rows to the same place.
#include "gameFont.h"

#include <SDL.h>

#include <string>

struct CaptionGlyphs {
    SDL_Surface* surface = nullptr; // solid rendering, 8 bits: pixel 0 is empty, the rest white ink; null when nothing fits
    SDL_Rect rows{};                // the rows of `surface` that go into the text cell
    int top = 0;                    // where the first of them lands, below the cell's top
    std::string shown;              // the text rendered, UTF-8
};

// Renders the glyphs of `caption` (UTF-8 when valid, else GBK) that fit
// between the panel's caption margins with the caption face of `font`.
// Returns 0, or -1 without a face or when rendering fails (*glyphs is then
// empty). The caller frees glyphs->surface.
int RenderCaptionGlyphs(const GameFont& font, const std::string& caption, CaptionGlyphs* glyphs);
