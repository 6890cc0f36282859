/*
 * Turns a level caption into an array of ink flags without an open display. One font is opened and
 * can serve many draws before it is closed. Each draw renders the glyphs afresh, copies the cell's
 * rows out of the surface and frees it.
 */
#include "captionPicture.h"

#include "captionGlyphs.h"

struct CaptionFont {
    GameFont game;
};

CaptionFont* OpenCaptionFont()
{
    auto* font = new CaptionFont;
    if (OpenGameFont(&font->game) == 0)
        return font;
    CloseCaptionFont(font);
    return nullptr;
}

void CloseCaptionFont(CaptionFont* font)
{
    if (!font)
        return;
    CloseGameFont(&font->game);
    delete font;
}

int DrawCaptionPicture(const CaptionFont* font, const std::string& caption, CaptionPicture* picture)
{
    picture->ink.assign(CAPTION_CELL_WIDTH * CAPTION_CELL_HEIGHT, 0);
    picture->shown.clear();
    CaptionGlyphs glyphs;
    if (!font || RenderCaptionGlyphs(font->game, caption, &glyphs) != 0)
        return -1;
    picture->shown = glyphs.shown;
    SDL_Surface* surface = glyphs.surface;
    // Success without a surface means no glyph fitted, so the picture stays blank and the result
    // is still 0.
    if (!surface)
        return 0;
    // The same rows at the same place as the panel's copy, cut where the
    // cell ends as the panel's margin does.
    if (SDL_LockSurface(surface) == 0) {
        // One byte per pixel, with rows pitch bytes apart, which can be more than the surface's
        // width.
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        for (int row = 0; row < glyphs.rows.h && glyphs.top + row < CAPTION_CELL_HEIGHT; ++row)
            for (int x = 0; x < glyphs.rows.w && x < CAPTION_CELL_WIDTH; ++x)
                picture->ink[(glyphs.top + row) * CAPTION_CELL_WIDTH + x] =
                    pixels[(glyphs.rows.y + row) * surface->pitch + x] != 0;
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return 0;
}
