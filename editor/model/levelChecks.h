// Checks run before saving and test play. Each problem names its place, so
// that the list can show it on the map.
#pragma once
#include "levelDocument.h"

struct LevelProblem {
    std::string text;     // what is wrong, for the user (Chinese)
    int row;              // the cell to show, or -1
    int column;
    int object;           // the object to select, or -1
    bool blocksSaving;    // the game would refuse or change the file
};

std::vector<LevelProblem> checkLevel(const LevelDocument& doc);
