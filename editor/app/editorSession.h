// What the editor window and its map share besides the document: the chosen
// palette entry, the selection and the view settings.
#pragma once
#include "clipboard.h"

struct EditorSession {
    int tool = 0;               // index into paletteEntries()
    int selectedObject = -1;    // index into doc.objects, or -1
    bool hasRegion = false;     // a marked rectangle of cells (for copying)
    CellPosition regionA{0, 0};
    CellPosition regionB{0, 0};
    TileClip clip;              // what was copied; empty when clip.rows is 0
    bool grid = true;
    int zoom = 2;               // 1, 2 or 3
};
