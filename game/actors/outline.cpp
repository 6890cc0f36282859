/*
 * Decides whether two outlines touch by crossing every side of one with the sides of the other,
 * then checking whether one lies inside the other. Corners are stored relative to the owner;
 * placeOutline shifts them and rebuilds the sides. The contact tests read only these placed
 * values, so both outlines must be placed at their owners' current positions first.
 */
#include "outline.h"

namespace {

// Takes its bounds in either order, since a box's top side runs right and its bottom side left.
// Ends count, so touching is contact.
bool inRange(float value, int a, int b)
{
    float low = static_cast<float>(a < b ? a : b);
    float high = static_cast<float>(a < b ? b : a);
    return low <= value && value <= high;
}

} // namespace

void setEdge(Edge* edge, int x1, int y1, int x2, int y2)
{
    edge->x1 = x1;
    edge->y1 = y1;
    edge->x2 = x2;
    edge->y2 = y2;
    int dx = x2 - x1;
    if (dx == 0) {
        edge->vertical = true;
        edge->slope = 0.0f;
        edge->intercept = static_cast<float>(x1);
        return;
    }
    edge->vertical = false;
    edge->slope = static_cast<float>(static_cast<double>(y2 - y1) / dx);
    // For (2,3) to (6,11) the slope is 8 / 4 = 2 and the intercept (3 * 6 - 11 * 2) / 4 = -1.
    edge->intercept =
        static_cast<float>((static_cast<double>(y1) * x2 - static_cast<double>(y2) * x1) / dx);
}

int makeOutline(Outline* outline, const OutlinePoint* corners, int n)
{
    if (n < 1 || n > OUTLINE_MAX_CORNERS)
        return -1;
    outline->cornerCount = n;
    for (int i = 0; i < n; ++i) {
        outline->localCorners[i] = corners[i];
        outline->worldCorners[i] = corners[i];
    }
    placeOutline(outline, 0, 0);
    return 0;
}

void makeBoxOutline(Outline* outline, int w, int h)
{
    const OutlinePoint corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    makeOutline(outline, corners, 4);
}

void placeOutline(Outline* outline, int x, int y)
{
    int n = outline->cornerCount;
    for (int i = 0; i < n; ++i) {
        outline->worldCorners[i].x = outline->localCorners[i].x + x;
        outline->worldCorners[i].y = outline->localCorners[i].y + y;
    }
    for (int i = 0; i < n; ++i) {
        const OutlinePoint& a = outline->worldCorners[i];
        const OutlinePoint& b = outline->worldCorners[(i + 1) % n];
        setEdge(&outline->edges[i], a.x, a.y, b.x, b.y);
    }
}

bool edgesCross(const Edge* e, const Edge* f)
{
    // The vertical flag must match too, because horizontal and vertical sides both store slope 0.
    if (e->slope == f->slope && e->vertical == f->vertical) {
        if (e->intercept != f->intercept)
            return false; // parallel
        // On one line: only e's end points are tested against f's range.
        if (e->vertical)
            return inRange(static_cast<float>(e->y1), f->y1, f->y2) || inRange(static_cast<float>(e->y2), f->y1, f->y2);
        return inRange(static_cast<float>(e->x1), f->x1, f->x2) || inRange(static_cast<float>(e->x2), f->x1, f->x2);
    }
    if (e->vertical) {
        float x = static_cast<float>(e->x1);
        float y = x * f->slope + f->intercept;
        return inRange(x, f->x1, f->x2) && inRange(y, e->y1, e->y2);
    }
    if (f->vertical) {
        float x = static_cast<float>(f->x1);
        float y = x * e->slope + e->intercept;
        return inRange(x, e->x1, e->x2) && inRange(y, f->y1, f->y2);
    }
    // Equal slopes were handled above, so the divisor is not 0. For y = x and y = 10 - x this
    // gives -10 / -2 = 5.
    float x = (e->intercept - f->intercept) / (f->slope - e->slope);
    return inRange(x, e->x1, e->x2) && inRange(x, f->x1, f->x2);
}

// Relies on the corner order of makeBoxOutline: 0 top left, 1 top right, 2 bottom right.
bool pointInBox(OutlinePoint point, const Outline* outline)
{
    if (outline->cornerCount != 4)
        return false;
    const OutlinePoint* c = outline->worldCorners;
    return c[0].x <= point.x && point.x <= c[1].x && c[0].y <= point.y && point.y <= c[2].y;
}

bool edgeHitsOutline(const Edge* edge, const Outline* outline)
{
    for (int i = 0; i < outline->cornerCount; ++i)
        if (edgesCross(edge, &outline->edges[i]))
            return true;
    return pointInBox(OutlinePoint{edge->x1, edge->y1}, outline);
}

bool outlinesOverlap(const Outline* a, const Outline* b)
{
    for (int i = 0; i < a->cornerCount; ++i)
        if (edgeHitsOutline(&a->edges[i], b))
            return true;
    if (b->cornerCount < 1)
        return false;
    // With b wholly inside a no sides cross, so one corner of b settles it.
    return pointInBox(b->worldCorners[0], a);
}
