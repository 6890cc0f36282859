// What a mouse press on the map does, decided without widgets: the map view
// asks gestureFor and carries the answer out. No modes: the middle button
// (or Alt with the left) picks; the right button opens an object's fields
// or erases; with the left, Ctrl+Shift floods, Ctrl marks a rectangle, a
// press on an object grabs it, elsewhere the chosen palette entry paints
// (Shift: a rectangle of tiles).
#pragma once

enum class PressButton { LEFT, MIDDLE, RIGHT, OTHER };

struct PressModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// What the chosen palette entry puts down.
enum class ToolKind { TILE, PIPE, OBJECT };

enum class PressGesture {
    NOTHING,
    PICK,            // choose the palette entry of what lies under the pointer
    OBJECT_FIELDS,   // select the object hit and ask for its fields
    ERASE_LINE,      // empty cells along the drag
    ERASE_RECTANGLE, // empty the rectangle dragged
    FLOOD,           // replace the joined cells of one tile by the chosen tile
    MARK,            // mark a rectangle to copy
    MOVE_OBJECT,     // select the object hit and drag it
    PAINT_LINE,      // the chosen tile along the drag
    FILL_RECTANGLE,  // the chosen tile over the rectangle dragged
    PLACE_PIPE,
    PLACE_OBJECT,
};

// hit: the index of the object under the pointer, or -1.
PressGesture gestureFor(PressButton button, PressModifiers modifiers, int hit, ToolKind tool);
