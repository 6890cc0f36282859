#include "caption.h"

#include "captionGlyphs.h"
#include "displayState.h"
#include "draw.h"

// The prepared caption in the display's format, the empty pixels its colour
// key, and the part of it that goes into the text cell.
static SDL_Surface* prepared = nullptr;
static SDL_Rect preparedRows{};
static int preparedTop = 0;
static int renderCount = 0;

int PrepareCaption(const std::string& caption)
{
    ReleaseCaption();
    if (!display.backBuffer)
        return -1;
    CaptionGlyphs glyphs;
    if (RenderCaptionGlyphs(display.font, caption, &glyphs) != 0)
        return -1;
    ++renderCount;
    if (!glyphs.surface)
        return 0;
    // With the empty pixels as colour key, each frame's copy is a plain
    // keyed blit.
    prepared = SDL_ConvertSurface(glyphs.surface, display.backBuffer->format, 0);
    SDL_FreeSurface(glyphs.surface);
    if (!prepared)
        return -1;
    preparedRows = glyphs.rows;
    preparedTop = glyphs.top;
    return 0;
}

int DrawCaption()
{
    SDL_Surface* back = TargetSurface(TARGET_BACK_BUFFER);
    if (!prepared || !back)
        return -1;
    SDL_Rect rows = preparedRows;
    SDL_Rect place{CAPTION_LEFT, CAPTION_TOP + preparedTop, rows.w, rows.h};
    return SDL_BlitSurface(prepared, &rows, back, &place) == 0 ? 0 : -1;
}

void ReleaseCaption()
{
    SDL_FreeSurface(prepared);
    prepared = nullptr;
}

int CaptionRenderCount()
{
    return renderCount;
}
