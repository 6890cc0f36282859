/*
 * Converts a path between points in memory and text, one function for each direction; the
 * separators the first writes are those the second checks for, so they must be changed together.
 */
#include "runPath.h"

#include <charconv>

std::string formatRunPath(const std::vector<PathPoint>& path)
{
    std::string text;
    for (const PathPoint& p : path) {
        if (!text.empty())
            text.push_back(' ');
        text += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
}

int parseRunPath(const std::string& text, std::vector<PathPoint>* path)
{
    path->clear();
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        PathPoint p{};
        auto x = std::from_chars(at, end, p.x);
        if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',')
            return -1;
        auto y = std::from_chars(x.ptr + 1, end, p.y);
        if (y.ec != std::errc())
            return -1;
        path->push_back(p);
        at = y.ptr;
        // Checks the space and steps over it: in "3,4 5,6" the next turn starts at the 5.
        if (at < end && *at++ != ' ')
            return -1;
    }
    return 0;
}
