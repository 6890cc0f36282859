#pragma once
// The level's caption as the side panel shows it, without the game's
// display: the pixels the panel's caption cell gets, for programs that show
// the caption elsewhere (the level editor's preview). The game draws the
// same glyphs (caption.h), so what such a program shows is what the panel
// shows.
#include "screenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// The caption's text cell in the side panel, in screen pixels.
constexpr int CAPTION_LEFT = SIDE_PANEL_X + SIDE_PANEL_CAPTION_LEFT;
constexpr int CAPTION_TOP = SIDE_PANEL_CAPTION_Y;
constexpr int CAPTION_RIGHT = SIDE_PANEL_X + SIDE_PANEL_CAPTION_RIGHT; // exclusive
constexpr int CAPTION_CELL_WIDTH = CAPTION_RIGHT - CAPTION_LEFT;
constexpr int CAPTION_CELL_HEIGHT = 17;

struct CaptionPicture {
    // CAPTION_CELL_WIDTH x CAPTION_CELL_HEIGHT, row by row: 1 where the panel
    // shows the caption's white, 0 where the panel shows through.
    std::vector<uint8_t> ink;
    std::string shown; // the part of the caption the panel shows, as UTF-8
};

// The game font for caption pictures, kept open by the program that draws
// them (opening takes far longer than drawing). Its faces are SDL_ttf's, so
// the record is known here by name only.
struct CaptionFont;

// Opens the game font; null when no face could be opened.
CaptionFont* OpenCaptionFont();

// Closes a font OpenCaptionFont gave; null does nothing.
void CloseCaptionFont(CaptionFont* font);

// Draws `caption` (the level file's bytes: UTF-8 when valid, else GBK) as
// the panel does, with `font`. Returns 0, or -1 without a font or its
// caption face (the panel then shows no caption; the picture is blank).
int DrawCaptionPicture(const CaptionFont* font, const std::string& caption, CaptionPicture* picture);
