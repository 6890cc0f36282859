/*
 * Checks the geometry that decides whether two actor outlines touch, from single sides up to whole
 * boxes. An outline is first built from corners or from a box size, then placed at a position,
 * which gives the world corners and edges that the overlap test is expected to work on. Sides are
 * also tested alone: setEdge turns two end points into a line, and edgesCross compares two such
 * lines. Tests share no state, and coordinates are whole pixels with y growing downwards.
 */
#include "outline.h"

#include <gtest/gtest.h>

namespace {

struct BoxPair {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    int ax, ay, aw, ah; // box a placed at (ax, ay), size aw x ah
    int bx, by, bw, bh;
    bool overlap;
};

class BoxOverlapTest : public ::testing::TestWithParam<BoxPair> {};

TEST_P(BoxOverlapTest, IsTheSameWhicheverBoxComesFirst)
{
    const BoxPair& c = GetParam();
    Outline a, b;
    makeBoxOutline(&a, c.aw, c.ah);
    makeBoxOutline(&b, c.bw, c.bh);
    placeOutline(&a, c.ax, c.ay);
    placeOutline(&b, c.bx, c.by);
    // Two cases need different evidence. In crossShape no corner lies in the other box, so only
    // crossing sides reveal the overlap; in whollyInside no sides cross, so only a contained
    // corner does. Asking both ways round covers the inner box as first and as second argument.
    EXPECT_EQ(outlinesOverlap(&a, &b), c.overlap);
    EXPECT_EQ(outlinesOverlap(&b, &a), c.overlap);
}

// A box of w x h covers x .. x + w, ends included.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxOverlapTest,
                         ::testing::Values(BoxPair{"sharedVerticalBorder", 0, 0, 30, 34, 30, 0, 36, 32, true},
                                           BoxPair{"onePixelApartSideways", 0, 0, 30, 34, 31, 0, 36, 32, false},
                                           BoxPair{"sharedHorizontalBorder", 0, 0, 30, 34, 10, 34, 16, 16, true},
                                           BoxPair{"onePixelApartVertically", 0, 0, 30, 34, 10, 35, 16, 16, false},
                                           BoxPair{"cornersCross", 0, 0, 30, 34, 20, 20, 36, 32, true},
                                           BoxPair{"crossShape", 10, 0, 10, 100, 0, 40, 100, 10, true},
                                           BoxPair{"whollyInside", 0, 0, 120, 100, 40, 30, 16, 16, true},
                                           BoxPair{"collinearTopsOverlapping", 0, 100, 30, 20, 20, 100, 40, 30, true},
                                           BoxPair{"sameLineApart", 0, 100, 30, 20, 50, 100, 40, 20, false},
                                           BoxPair{"diagonallyApart", 0, 0, 10, 10, 11, 11, 10, 10, false},
                                           BoxPair{"cornerOnCorner", 0, 0, 10, 10, 10, 10, 10, 10, true},
                                           BoxPair{"farApartNegative", -500, -40, 30, 34, 200, 300, 36, 32, false}),
                         [](const ::testing::TestParamInfo<BoxPair>& info) { return std::string(info.param.name); });

TEST(OutlineTest, BoxPlacedAtAPositionHasItsCornersThere)
{
    Outline o;
    makeBoxOutline(&o, 30, 34);
    placeOutline(&o, 100, 200);
    ASSERT_EQ(o.cornerCount, 4);
    // Corners run from the top left to the right, then down and back: 100 + 30 = 130 and 200 + 34
    // = 234. The comparison goes by index, so this order is part of what is checked.
    const OutlinePoint expected[4] = {{100, 200}, {130, 200}, {130, 234}, {100, 234}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o.worldCorners[i].x, expected[i].x) << i;
        EXPECT_EQ(o.worldCorners[i].y, expected[i].y) << i;
        // Placing must leave the local corners relative to the origin, so 130 in the world is
        // still 30 here.
        EXPECT_EQ(o.localCorners[i].x, expected[i].x - 100) << i;
    }
    // Side 3 closes the box from the last corner back to the first.
    EXPECT_EQ(o.edges[3].x1, 100);
    EXPECT_EQ(o.edges[3].y1, 234);
    EXPECT_EQ(o.edges[3].x2, 100);
    EXPECT_EQ(o.edges[3].y2, 200);
}

TEST(OutlineTest, SetEdgeDescribesVerticalHorizontalAndSlopedSides)
{
    Edge e;
    // A vertical side has no finite slope, so slope is 0 and intercept holds the side's x, here 7,
    // instead of a y.
    setEdge(&e, 7, 3, 7, 40);
    EXPECT_TRUE(e.vertical);
    EXPECT_FLOAT_EQ(e.slope, 0.0f);
    EXPECT_FLOAT_EQ(e.intercept, 7.0f);

    // Slope is 0 here as well, but intercept is now a y. Only the vertical flag tells the two
    // meanings apart, and setEdge has to clear it when an Edge is reused.
    setEdge(&e, 2, 9, 50, 9);
    EXPECT_FALSE(e.vertical);
    EXPECT_FLOAT_EQ(e.slope, 0.0f);
    EXPECT_FLOAT_EQ(e.intercept, 9.0f);

    setEdge(&e, 0, 1, 2, 5); // y = 2x + 1
    EXPECT_FLOAT_EQ(e.slope, 2.0f);
    EXPECT_FLOAT_EQ(e.intercept, 1.0f);
}

TEST(OutlineTest, SlopedSidesCrossWhereTheirLinesMeetInsideBothRanges)
{
    Edge e, f;
    setEdge(&e, 0, 0, 10, 10);
    // The lines y = x and y = 10 - x meet at (5, 5), within both sides.
    setEdge(&f, 0, 10, 10, 0);
    EXPECT_TRUE(edgesCross(&e, &f));
    setEdge(&f, 20, 10, 30, 0); // lines meet at x 15, beyond e
    EXPECT_FALSE(edgesCross(&e, &f));
    setEdge(&f, 6, 4, 16, -6); // lines meet at x 5: inside e, short of f
    EXPECT_FALSE(edgesCross(&e, &f));
    // The meeting point lies in the range of one side only, so the swapped call fails if just the
    // first argument's range is looked at.
    EXPECT_FALSE(edgesCross(&f, &e));
    // At x 5 side e has y 5, which is between -100 and 100.
    setEdge(&f, 5, -100, 5, 100); // vertical through e
    EXPECT_TRUE(edgesCross(&e, &f));
    EXPECT_TRUE(edgesCross(&f, &e));
    setEdge(&f, 5, 6, 5, 100); // vertical starting above e's point (5, 5)
    EXPECT_FALSE(edgesCross(&f, &e));
}

// Sides touch at their ends: meeting at an end of either one, or lying on
// one line with an end of one on the other. A pixel apart they do not.
TEST(OutlineTest, SidesTouchAtTheirEnds)
{
    // Sides on one line have no single meeting point, so their ranges decide: y 10..30 and 0..20
    // share 10..20, while 0..4 and 5..20 share no pixel.
    const struct {
        const char* name;
        int e[4], f[4]; // x1, y1, x2, y2
        bool cross;
    } cases[] = {
        {"verticalAtTheRightEnd", {10, 0, 10, 10}, {0, 5, 10, 5}, true},
        {"verticalAtTheLeftEnd", {10, 0, 10, 10}, {10, 5, 20, 5}, true},
        {"verticalAPixelBeyond", {10, 0, 10, 10}, {11, 5, 20, 5}, false},
        {"horizontalAtTheBottomEnd", {5, 0, 5, 5}, {0, 5, 10, 5}, true},
        {"horizontalAtTheTopEnd", {5, 5, 5, 10}, {0, 5, 10, 5}, true},
        {"horizontalAPixelBelow", {5, 0, 5, 4}, {0, 5, 10, 5}, false},
        {"slopedEndToEnd", {0, 0, 10, 10}, {10, 10, 20, 0}, true},
        {"oneVerticalLineTopEndOnTheOther", {5, 10, 5, 30}, {5, 0, 5, 20}, true},
        {"oneVerticalLineBottomEndOnTheOther", {5, 0, 5, 10}, {5, 5, 5, 20}, true},
        {"oneVerticalLineApart", {5, 0, 5, 4}, {5, 5, 5, 20}, false},
        {"oneHorizontalLineLeftEndOnTheOther", {10, 5, 30, 5}, {0, 5, 20, 5}, true},
        {"oneHorizontalLineRightEndOnTheOther", {0, 5, 10, 5}, {5, 5, 20, 5}, true},
        {"oneHorizontalLineApart", {0, 5, 4, 5}, {5, 5, 20, 5}, false},
        {"parallelBesideIt", {6, 0, 6, 10}, {5, 5, 5, 20}, false},
    };
    for (const auto& c : cases) {
        Edge e, f;
        setEdge(&e, c.e[0], c.e[1], c.e[2], c.e[3]);
        setEdge(&f, c.f[0], c.f[1], c.f[2], c.f[3]);
        EXPECT_EQ(edgesCross(&e, &f), c.cross) << c.name;
        EXPECT_EQ(edgesCross(&f, &e), c.cross) << c.name << ", the other way round";
    }
}

// An outline of one corner is a point: it overlaps a box that holds it,
// with no side of either crossing the other.
TEST(OutlineTest, AOneCornerOutlineOverlapsTheBoxThatHoldsIt)
{
    // With its only corner at the origin, the outline's world position is exactly where it is
    // placed.
    const OutlinePoint corner[1] = {{0, 0}};
    Outline point, box;
    ASSERT_EQ(makeOutline(&point, corner, 1), 0);
    makeBoxOutline(&box, 20, 20);
    placeOutline(&box, 100, 100);
    placeOutline(&point, 110, 110);
    EXPECT_TRUE(outlinesOverlap(&box, &point));
    // The box covers x 100..120, so 130 is past its right side while y 110 is still within its
    // height.
    placeOutline(&point, 130, 110);
    EXPECT_FALSE(outlinesOverlap(&box, &point));
}

TEST(OutlineTest, PointInBoxNeedsExactlyFourCorners)
{
    const OutlinePoint triangle[3] = {{0, 0}, {10, 0}, {0, 10}};
    const OutlinePoint pentagon[5] = {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
    Outline o;
    ASSERT_EQ(makeOutline(&o, triangle, 3), 0);
    // The point (1, 1) does lie inside the triangle, as (5, 5) does inside the pentagon below; the
    // corner count alone makes the answer false.
    EXPECT_FALSE(pointInBox(OutlinePoint{1, 1}, &o));
    ASSERT_EQ(makeOutline(&o, pentagon, 5), 0);
    EXPECT_FALSE(pointInBox(OutlinePoint{5, 5}, &o));
    // The box is used without being placed, and is expected to cover 0..10 both ways.
    makeBoxOutline(&o, 10, 10);
    // The box holds its edges: each side's points are in, one step out is not.
    for (const OutlinePoint in : {OutlinePoint{10, 10}, OutlinePoint{0, 0}, OutlinePoint{0, 5}, OutlinePoint{5, 0},
                                  OutlinePoint{10, 5}, OutlinePoint{5, 10}})
        EXPECT_TRUE(pointInBox(in, &o)) << in.x << "," << in.y;
    // Each point breaks one bound only, so a single missing comparison shows up.
    for (const OutlinePoint out : {OutlinePoint{11, 5}, OutlinePoint{-1, 5}, OutlinePoint{5, -1}, OutlinePoint{5, 11}})
        EXPECT_FALSE(pointInBox(out, &o)) << out.x << "," << out.y;
}

TEST(OutlineTest, CornerCountsOutsideTheCapacityAreRefused)
{
    // One corner more than the capacity, so the oversized count below still matches a real array.
    const OutlinePoint corners[OUTLINE_MAX_CORNERS + 1] = {};
    Outline o;
    // Gives the outline known contents first, so that the last check can show a refused call left
    // its four corners in place.
    makeBoxOutline(&o, 5, 5);
    EXPECT_EQ(makeOutline(&o, corners, 0), -1);
    EXPECT_EQ(makeOutline(&o, corners, OUTLINE_MAX_CORNERS + 1), -1);
    EXPECT_EQ(o.cornerCount, 4);
}

} // namespace
