// The drawing interface (draw.h) without a display, for programs that run
// the play rules but show the level their own way, such as the level
// editor: every call draws nothing and succeeds. It links in place of the
// graphics library (brinko_graphics), so no SDL window code comes along.
#include "draw.h"

int DrawSlot(int, int, const Rect*, int, bool)
{
    return 0;
}

int DrawTextLine(std::string, int, int, uint32_t, int)
{
    return 0;
}
