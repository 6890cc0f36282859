// What a press on the map does, by button, modifiers, object hit and tool:
// the table a user learns from the help page.
#include "pressGesture.h"

#include <gtest/gtest.h>

namespace {

// The values are given by position: Shift, Ctrl, Alt. All three are bools, so reordering the
// fields of PressModifiers would still compile and silently change what these names mean.
constexpr PressModifiers NONE{};
constexpr PressModifiers SHIFT{true, false, false};
constexpr PressModifiers CTRL{false, true, false};
constexpr PressModifiers CTRL_SHIFT{true, true, false};
constexpr PressModifiers ALT{false, false, true};
constexpr PressModifiers ALT_SHIFT{true, false, true};

struct PressCase {
    const char* what;
    PressButton button;
    PressModifiers modifiers;
    // -1 when the press hits no object, otherwise 0 or more. Several rows use 0, so code that
    // takes 0 for "no object" fails them.
    int hit;
    ToolKind tool;
    PressGesture expected;
};

// The rows fix which input wins. For the left button Alt comes first, then Ctrl, then the object
// hit, then the tool: Alt+Shift+left on object 4 picks, Ctrl+left on object 2 marks, and
// Shift+left on object 0 moves it even with the pipe tool. Ctrl+Shift floods with the tile tool
// only. For the right button an object comes before Shift, and Alt changes nothing. Shift+left
// with the object tool gives the same PLACE_OBJECT as plain left, so the gesture alone does not
// tell the two apart. A new row should keep to this order or change it knowingly.
const PressCase PRESSES[] = {
    {"left paints the chosen tile", PressButton::LEFT, NONE, -1, ToolKind::TILE, PressGesture::PAINT_LINE},
    {"Shift+left fills a rectangle", PressButton::LEFT, SHIFT, -1, ToolKind::TILE, PressGesture::FILL_RECTANGLE},
    {"left places a pipe", PressButton::LEFT, NONE, -1, ToolKind::PIPE, PressGesture::PLACE_PIPE},
    {"Shift+left places a pipe too", PressButton::LEFT, SHIFT, -1, ToolKind::PIPE, PressGesture::PLACE_PIPE},
    {"left places an object", PressButton::LEFT, NONE, -1, ToolKind::OBJECT, PressGesture::PLACE_OBJECT},
    {"Shift+left places an object freely", PressButton::LEFT, SHIFT, -1, ToolKind::OBJECT, PressGesture::PLACE_OBJECT},
    {"left on an object grabs it, whatever the tool", PressButton::LEFT, NONE, 3, ToolKind::TILE, PressGesture::MOVE_OBJECT},
    {"left on an object grabs it with an object tool", PressButton::LEFT, NONE, 0, ToolKind::OBJECT, PressGesture::MOVE_OBJECT},
    {"Shift+left on an object grabs it", PressButton::LEFT, SHIFT, 0, ToolKind::PIPE, PressGesture::MOVE_OBJECT},
    {"Ctrl+left marks, even on an object", PressButton::LEFT, CTRL, 2, ToolKind::OBJECT, PressGesture::MARK},
    {"Ctrl+left marks", PressButton::LEFT, CTRL, -1, ToolKind::TILE, PressGesture::MARK},
    {"Ctrl+Shift+left floods with a tile", PressButton::LEFT, CTRL_SHIFT, -1, ToolKind::TILE, PressGesture::FLOOD},
    {"Ctrl+Shift+left floods on an object", PressButton::LEFT, CTRL_SHIFT, 1, ToolKind::TILE, PressGesture::FLOOD},
    {"Ctrl+Shift+left with a pipe does nothing", PressButton::LEFT, CTRL_SHIFT, -1, ToolKind::PIPE, PressGesture::NOTHING},
    {"Ctrl+Shift+left with an object does nothing", PressButton::LEFT, CTRL_SHIFT, -1, ToolKind::OBJECT, PressGesture::NOTHING},
    {"Alt+left picks", PressButton::LEFT, ALT, -1, ToolKind::TILE, PressGesture::PICK},
    {"Alt+Shift+left picks, on an object too", PressButton::LEFT, ALT_SHIFT, 4, ToolKind::PIPE, PressGesture::PICK},
    {"middle picks", PressButton::MIDDLE, NONE, -1, ToolKind::OBJECT, PressGesture::PICK},
    {"Ctrl+middle picks", PressButton::MIDDLE, CTRL, 0, ToolKind::TILE, PressGesture::PICK},
    {"right erases", PressButton::RIGHT, NONE, -1, ToolKind::PIPE, PressGesture::ERASE_LINE},
    {"Shift+right erases a rectangle", PressButton::RIGHT, SHIFT, -1, ToolKind::TILE, PressGesture::ERASE_RECTANGLE},
    {"right on an object asks for its fields", PressButton::RIGHT, NONE, 0, ToolKind::TILE, PressGesture::OBJECT_FIELDS},
    {"Shift+right on an object asks for its fields", PressButton::RIGHT, SHIFT, 5, ToolKind::OBJECT, PressGesture::OBJECT_FIELDS},
    {"Alt+right erases", PressButton::RIGHT, ALT, -1, ToolKind::TILE, PressGesture::ERASE_LINE},
    {"another button does nothing", PressButton::OTHER, NONE, -1, ToolKind::TILE, PressGesture::NOTHING},
    {"another button on an object does nothing", PressButton::OTHER, SHIFT, 0, ToolKind::OBJECT, PressGesture::NOTHING},
};

TEST(PressGestureTest, EachPressDoesWhatTheHelpPageSays)
{
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every row
    // that a change of order has broken, each by its own words.
    for (const PressCase& c : PRESSES)
        EXPECT_EQ(gestureFor(c.button, c.modifiers, c.hit, c.tool), c.expected) << c.what;
}

} // namespace
