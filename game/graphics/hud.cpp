#include "hud.h"

#include "caption.h"
#include "catalogue.h"
#include "displayState.h"
#include "draw.h"
#include "gameText.h"
#include "screenLayout.h"

constexpr uint32_t HUD_TEXT_COLOUR = 0xFFFFFF; // white

// The pointer's picture and the point of it that marks the position; the
// game has exactly one.
struct PointerShape {
    int slot;
    int hotSpotX;
    int hotSpotY;
};
constexpr PointerShape POINTER_SHAPE{SLOT_POINTER, 7, 0};

int DrawHud(int lives, int shotAllowance, int levelNumber)
{
    if (DrawSlot(SIDE_PANEL_X, 0, nullptr, SLOT_PANEL, false) != 0)
        return -1;
    const int values[3] = {lives, shotAllowance, levelNumber};
    for (int i = 0; i < 3; ++i)
        DrawTextLine(IntToText(values[i]), SIDE_PANEL_X + SIDE_PANEL_VALUE_X, SIDE_PANEL_VALUE_Y[i], HUD_TEXT_COLOUR,
            TARGET_BACK_BUFFER);
    DrawCaption();
    return 0;
}

int InitPointer()
{
    if (LoadPictureGroups(GROUP_POINTER, GROUP_POINTER) != 0)
        return -1;
    // Full screen draws its own pointer; a window keeps the system arrow.
    if (display.fullScreen)
        SDL_ShowCursor(SDL_DISABLE);
    return 0;
}

int DrawPointer(int x, int y)
{
    return DrawSlot(x - POINTER_SHAPE.hotSpotX, y - POINTER_SHAPE.hotSpotY, nullptr, POINTER_SHAPE.slot, true);
}

// Width in the game font: a Latin character takes an 8-pixel cell, any
// other two.
static int textWidth(const char* text)
{
    int width = 0;
    for (const char* p = text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80)
            width += 8;
        else if (byte >= 0xC0) // the lead byte of a longer character
            width += 16;
    }
    return width;
}

int DrawPauseNotice()
{
    // Centred left of the side panel.
    const char* notice = userText(TEXT_PAUSED);
    return DrawTextLine(notice, (SIDE_PANEL_X - textWidth(notice)) / 2, 220, HUD_TEXT_COLOUR, TARGET_BACK_BUFFER);
}
