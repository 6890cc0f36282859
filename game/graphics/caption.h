#pragma once
// The level's caption in the side panel. A caption is bytes from the level
// file (up to the loader's size limit), so it is rendered once when the
// level starts, cut to the glyphs that fit between the panel's margins, and
// each frame only copies that small picture.
#include "captionPicture.h"

#include <string>

// Renders the glyphs of `caption` (UTF-8 when valid, else GBK) that fit in
// CAPTION_RIGHT - CAPTION_LEFT pixels with the crisp caption face. Returns 0,
// or -1 without a font (the caption is then blank).
int PrepareCaption(const std::string& caption);

// Copies the prepared caption into the back buffer at its place. Returns 0,
// or -1 when there is nothing to copy.
int DrawCaption();

// Frees the prepared caption (CloseDisplay does it too).
void ReleaseCaption();

// How many captions were rendered since the display opened.
int CaptionRenderCount();
