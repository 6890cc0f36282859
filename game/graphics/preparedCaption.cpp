/*
 * Turns a caption into one surface in the target's format, so that showing it again costs a single
 * blit. Rendering empties the record first, so after a failure or a caption with no glyphs the
 * copy returns -1.
 */
#include "preparedCaption.h"

#include "captionGlyphs.h"
#include "captionPicture.h"

int RenderPreparedCaption(PreparedCaption* prepared, const GameFont& font, const SDL_PixelFormat* format,
                          const std::string& caption)
{
    FreePreparedCaption(prepared);
    if (!format)
        return -1;
    CaptionGlyphs glyphs;
    if (RenderCaptionGlyphs(font, caption, &glyphs) != 0)
        return -1;
    // Counted before the conversion, so an empty caption or a failed conversion raises the count
    // too.
    ++prepared->renderCount;
    if (!glyphs.surface)
        return 0;
    // With the empty pixels as colour key, each frame's copy is a plain
    // keyed blit.
    prepared->surface = SDL_ConvertSurface(glyphs.surface, format, 0);
    SDL_FreeSurface(glyphs.surface);
    if (!prepared->surface)
        return -1;
    prepared->rows = glyphs.rows;
    prepared->top = glyphs.top;
    return 0;
}

int CopyPreparedCaption(const PreparedCaption* prepared, SDL_Surface* target)
{
    if (!prepared->surface || !target)
        return -1;
    SDL_Rect rows = prepared->rows;
    SDL_Rect place{CAPTION_LEFT, CAPTION_TOP + prepared->top, rows.w, rows.h};
    return SDL_BlitSurface(prepared->surface, &rows, target, &place) == 0 ? 0 : -1;
}

void FreePreparedCaption(PreparedCaption* prepared)
{
    // SDL ignores a null surface, and clearing the pointer makes a second call do nothing.
    SDL_FreeSurface(prepared->surface);
    prepared->surface = nullptr;
}
