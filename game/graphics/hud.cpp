#include "hud.h"

#include "caption.h"
#include "catalogue.h"
#include "displayState.h"
#include "draw.h"

constexpr uint32_t HUD_TEXT_COLOUR = 0xFFFFFF; // white

// The pointer's picture and the point of it that marks the position.
struct PointerShape {
    int slot;
    int hotSpotX;
    int hotSpotY;
};

// The game has exactly one pointer shape.
static const PointerShape pointerShapes[] = {{SLOT_POINTER, 7, 0}};

static int currentPointerShape = 0;

int DrawHud(int lives, int shotAllowance, int levelNumber)
{
    if (DrawSlot(576, 0, nullptr, SLOT_PANEL, false) != 0)
        return -1;
    DrawTextLine(IntToText(lives), 622, 177, HUD_TEXT_COLOUR, TARGET_BACK_BUFFER);
    DrawTextLine(IntToText(shotAllowance), 622, 219, HUD_TEXT_COLOUR, TARGET_BACK_BUFFER);
    DrawTextLine(IntToText(levelNumber), 622, 259, HUD_TEXT_COLOUR, TARGET_BACK_BUFFER);
    DrawCaption();
    return 0;
}

int InitPointer()
{
    if (LoadPointerBitmap() != 0)
        return -1;
    currentPointerShape = 0;
    // Full screen draws its own pointer; a window keeps the system arrow.
    if (display.fullScreen)
        SDL_ShowCursor(SDL_DISABLE);
    return 0;
}

int DrawPointer(int x, int y)
{
    const PointerShape& shape = pointerShapes[currentPointerShape];
    return DrawSlot(x - shape.hotSpotX, y - shape.hotSpotY, nullptr, shape.slot, true);
}
