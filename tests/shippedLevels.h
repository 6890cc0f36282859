// The names of the shipped levels (maps/NAME.peboMap), in order, from the
// one list the build writes them from.
#pragma once
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> shippedLevelNames()
{
    std::vector<std::string> names;
    std::istringstream list(BRINKO_LEVEL_NAMES);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    return names;
}
