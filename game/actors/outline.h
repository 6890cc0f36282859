#pragma once
// Collision outlines: convex polygons given relative to their owner's top-left
// point, placed at the owner's level position before every contact test.
// All outlines the game builds are boxes (makeBoxOutline); the tests are
// general. Tile collision does not use outlines (mapCollision.h).

constexpr int OUTLINE_MAX_CORNERS = 8;

struct OutlinePoint {
    int x, y;
};

// One side, from (x1, y1) to (x2, y2).
struct Edge {
    float slope;     // (y2 - y1) / (x2 - x1); 0 for a vertical side
    float intercept; // y at x = 0; x1 for a vertical side
    bool vertical;   // x1 == x2
    int x1, y1;
    int x2, y2;
};

// Fixed capacity, so building and placing never allocate.
struct Outline {
    int cornerCount;                                // n, 0 until built
    OutlinePoint localCorners[OUTLINE_MAX_CORNERS]; // relative to the owner's top left
    OutlinePoint worldCorners[OUTLINE_MAX_CORNERS]; // as last placed in the level
    Edge edges[OUTLINE_MAX_CORNERS];                // side i: corner i to corner i + 1 (last to 0)
};

// Builds the outline from n corners (both corner lists become copies).
// Returns 0, or -1 when n is not 1 to OUTLINE_MAX_CORNERS (outline untouched).
int makeOutline(Outline* outline, const OutlinePoint* corners, int n);

// The box (0,0) (w,0) (w,h) (0,h): it covers x .. x + w and y .. y + h, ends
// included, one pixel more each way than a w x h picture.
void makeBoxOutline(Outline* outline, int w, int h);

// World corners become the local ones plus (x, y); the sides follow them.
void placeOutline(Outline* outline, int x, int y);

// True when the placed outlines touch or overlap.
bool outlinesOverlap(const Outline* a, const Outline* b);

// The pieces outlinesOverlap is made of.
void setEdge(Edge* edge, int x1, int y1, int x2, int y2);
bool edgesCross(const Edge* e, const Edge* f);
bool pointInBox(OutlinePoint point, const Outline* outline); // four corners only
bool edgeHitsOutline(const Edge* edge, const Outline* outline);
