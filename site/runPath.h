#pragma once
// The hero's path along a proven run as the store keeps it: "x,y" per
// frame, separated by spaces. The level page draws it over the picture.
#include "levelSearch.h"

#include <string>
#include <vector>

std::string formatRunPath(const std::vector<PathPoint>& path);
// Returns 0, or -1 on text that is not such a path (*path then holds what was read before).
int parseRunPath(const std::string& text, std::vector<PathPoint>* path);
