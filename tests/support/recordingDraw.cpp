/*
 * Appends drawing calls to the shared drawLog, copying the source rectangle by value, so an entry
 * outlives the rectangle the caller passed.
 */
#include "recordingDraw.h"

DrawLog drawLog;

int DrawSlot(int x, int y, const Rect* source, int slot, bool keyed)
{
    drawLog.slots.push_back(DrawCall{x, y, slot, keyed, source != nullptr, source ? *source : Rect{}});
    return drawLog.failing ? -1 : 0;
}

int DrawTextLine(std::string text, int x, int y, uint32_t colour, int target)
{
    drawLog.texts.push_back(TextCall{std::move(text), x, y, colour, target});
    return drawLog.failing ? -1 : 0;
}
