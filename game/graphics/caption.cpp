#include "caption.h"

#include "displayState.h"
#include "draw.h"

// The panel's caption is the display's caption record; preparedCaption.cpp
// renders, copies and frees it.

int PrepareCaption(const std::string& caption)
{
    const SDL_PixelFormat* format = display.backBuffer ? display.backBuffer->format : nullptr;
    return RenderPreparedCaption(&display.caption, display.font, format, caption);
}

int DrawCaption()
{
    return CopyPreparedCaption(&display.caption, TargetSurface(TARGET_BACK_BUFFER));
}

void ReleaseCaption()
{
    FreePreparedCaption(&display.caption);
}

int CaptionRenderCount()
{
    return display.caption.renderCount;
}
