/*
 * Turns one press into one gesture through a chain of early returns, so the order of the tests is
 * the priority: picking comes first, Ctrl beats the object under the pointer, and that object
 * beats the palette tool.
 */
#include "pressGesture.h"

PressGesture gestureFor(PressButton button, PressModifiers modifiers, int hit, ToolKind tool)
{
    if (button == PressButton::MIDDLE || (button == PressButton::LEFT && modifiers.alt))
        return PressGesture::PICK;
    if (button == PressButton::RIGHT) {
        if (hit >= 0)
            return PressGesture::OBJECT_FIELDS;
        return modifiers.shift ? PressGesture::ERASE_RECTANGLE : PressGesture::ERASE_LINE;
    }
    if (button != PressButton::LEFT)
        return PressGesture::NOTHING;
    // Both keys are tested before Ctrl alone, or a flood press would end as MARK.
    if (modifiers.control && modifiers.shift)
        return tool == ToolKind::TILE ? PressGesture::FLOOD : PressGesture::NOTHING;
    if (modifiers.control)
        return PressGesture::MARK;
    if (hit >= 0)
        return PressGesture::MOVE_OBJECT;
    switch (tool) {
    case ToolKind::TILE:
        return modifiers.shift ? PressGesture::FILL_RECTANGLE : PressGesture::PAINT_LINE;
    case ToolKind::PIPE:
        return PressGesture::PLACE_PIPE;
    case ToolKind::OBJECT:
        break;
    }
    return PressGesture::PLACE_OBJECT;
}
