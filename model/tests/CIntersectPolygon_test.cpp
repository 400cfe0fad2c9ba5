#include "model/CIntersectPolygon.h"
#include "model/tests/GeometryTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using CPolygon = CIntersectPolygon::CPolygon;
using CVertex = CIntersectPolygon::CPolygon::CVertex;

// Corners of an axis-aligned rectangle, listed left-top, right-top, right-bottom, left-bottom.
CPointDArray Box(double l, double t, double r, double b) { return Points({{l, t}, {r, t}, {r, b}, {l, b}}); }

CPointDArray Reversed(const CPointDArray& points)
{
    CPointDArray out;
    for (INT_PTR i = points.GetSize() - 1; i >= 0; --i)
        out.Add(points[i]);
    return out;
}

// The records' points in list order.
std::vector<std::pair<double, double>> PointsOf(const CPolygon& polygon)
{
    std::vector<std::pair<double, double>> out;
    const CVertex* v = polygon.GetHead();
    for (int i = 0; i < polygon.GetCount(); ++i, v = v->m_Next)
        out.emplace_back(v->m_Point.x, v->m_Point.y);
    return out;
}

std::vector<std::pair<double, double>> Sorted(std::vector<std::pair<double, double>> points)
{
    std::sort(points.begin(), points.end());
    return points;
}

void ExpectPoints(const CPointDArray& points, std::initializer_list<CPointD> expected)
{
    ASSERT_EQ(points.GetSize(), static_cast<INT_PTR>(expected.size()));
    INT_PTR i = 0;
    for (const CPointD& p : expected) {
        EXPECT_EQ(points[i].x, p.x) << "point " << i;
        EXPECT_EQ(points[i].y, p.y) << "point " << i;
        ++i;
    }
}

} // namespace

// ---- Segments into a sorted point list

TEST(CIntersectPolygon, IntersectSegmentsResults)
{
    struct Case {
        const char* name;
        CPointD b1, b2;
        int result;
        bool added;
        CPointD point;
    };
    // Segment a runs from (0, 0) to (10, 0).
    const Case cases[] = {
        {"crossing", {5, -5}, {5, 5}, 1, true, {5, 0}},
        {"meeting at a's end", {10, 0}, {10, 5}, 1, true, {10, 0}},
        {"meeting at a's start, b reversed", {0, 5}, {0, 0}, 1, true, {0, 0}},
        {"collinear overlap", {5, 0}, {15, 0}, -1, false, {}},
        {"collinear inside", {2, 0}, {3, 0}, -1, false, {}},
        {"parallel, boxes apart", {0, 1}, {10, 1}, 0, false, {}},
        // Ax 10, Bx 2, By 6, Cx -11, Cy -1: d = -66 + 2 = -64 < f = -60.
        {"boxes overlap, no meeting", {11, 1}, {9, -5}, 0, false, {}},
        {"stops short", {5, 1}, {5, 0.5}, 0, false, {}},
        {"collinear, boxes apart", {11, 0}, {15, 0}, 0, false, {}},
    };
    for (const Case& c : cases) {
        CPointDArray points;
        EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, c.b1, c.b2, points, 0.01), c.result)
            << c.name;
        ASSERT_EQ(points.GetSize(), c.added ? 1 : 0) << c.name;
        if (c.added) {
            EXPECT_EQ(points[0].x, c.point.x) << c.name;
            EXPECT_EQ(points[0].y, c.point.y) << c.name;
        }
    }

    // Parallel diagonals whose boxes overlap: d = By Cx - Bx Cy = (-10)(-1) - (-10)(0) = 10
    // with f = 0, so 0 and not "collinear".
    CPointDArray points;
    EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 10}, {1, 0}, {11, 10}, points, 0.01), 0);
    EXPECT_EQ(points.GetSize(), 0);
}

TEST(CIntersectPolygon, IntersectSegmentsKeepsAnOrderedListWithoutRepeats)
{
    CPointDArray points;
    ASSERT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, points, 0.01), 1);
    // Again: the point is there already.
    EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, points, 0.01), 1);
    ExpectPoints(points, {{5, 0}});

    // (5.005, 0) is within 0.01 of (5, 0) but not within 0.001.
    points.RemoveAll();
    points.Add(CPointD(5.005, 0));
    EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, points, 0.01), 1);
    ExpectPoints(points, {{5.005, 0}});
    EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, points, 0.001), 1);
    ExpectPoints(points, {{5, 0}, {5.005, 0}}); // 5 before 5.005 from a1

    // Distance is |dx| + |dy| from a1; a point at the same distance goes after the listed one:
    // (3, 2) is at 5 like the new (5, 0), (9, 9) at 18.
    points.RemoveAll();
    points.Add(CPointD(3, 2));
    points.Add(CPointD(9, 9));
    EXPECT_EQ(CIntersectPolygon::IntersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, points, 0.01), 1);
    ExpectPoints(points, {{3, 2}, {5, 0}, {9, 9}});
}

TEST(CIntersectPolygon, IntersectSegmentPairsOrdersFromTheStart)
{
    // Pairs in the order 8, 2, 5 come out ordered from a1; a trailing odd point is no pair.
    const CPointDArray pairs = Points({{8, -1}, {8, 1}, {2, -1}, {2, 1}, {5, -1}, {5, 1}, {3, -1}});
    CPointDArray points;
    CIntersectPolygon::IntersectSegmentPairs(pairs, {0, 0}, {10, 0}, points, 0.0001);
    ExpectPoints(points, {{2, 0}, {5, 0}, {8, 0}});

    // From the other end the order turns round.
    points.RemoveAll();
    CIntersectPolygon::IntersectSegmentPairs(pairs, {10, 0}, {0, 0}, points, 0.0001);
    ExpectPoints(points, {{8, 0}, {5, 0}, {2, 0}});
}

// ---- Edges with parameters

TEST(CIntersectPolygon, IntersectEdges)
{
    struct Case {
        const char* name;
        CPointD p1, p2, q1, q2;
        bool meet;
        int records;
        CPointD point;
        double alphaA, alphaB;
    };
    const Case cases[] = {
        // den = 10 * 10 = 100, na = -10 * (0 - 4) = 40, nb = 10 * 2 = 20.
        {"crossing", {0, 0}, {10, 0}, {4, -2}, {4, 8}, true, 1, {4, 0}, 0.4, 0.2},
        // ua = 50 / 50 = 1, ub = 0: the end of p.
        {"end to end", {0, 0}, {10, 0}, {10, 0}, {10, 5}, true, 1, {10, 0}, 1, 0},
        // ua = 25 / 50 = 0.5, ub = 0: q starts on p.
        {"T junction", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true, 1, {5, 0}, 0.5, 0},
        {"boxes apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, {}, 0, 0},
        // den = 0, na = -(10)(0 - 1) = 10.
        {"parallel, boxes overlapping", {0, 0}, {10, 10}, {1, 0}, {11, 10}, false, 0, {}, 0, 0},
        // den = 2 * 10 - 10 * 4 = -20, na = -2 * -6 = 12, nb = -10 * -6 = 60: ua -0.6, ub -3.
        {"lines meet outside both edges", {0, 0}, {10, 10}, {6, 0}, {10, 2}, false, 0, {}, 0, 0},
        // Collinear, meeting only in (10, 0): the two corners are equal, one record.
        {"collinear at one point", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true, 1, {10, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        CPolygon::CIntersectionArray list;
        list.Add({{99, 99}, 9, 9}); // emptied first
        EXPECT_EQ(CIntersectPolygon::IntersectEdges(c.p1, c.p2, c.q1, c.q2, &list), c.meet) << c.name;
        EXPECT_EQ(CIntersectPolygon::IntersectEdges(c.p1, c.p2, c.q1, c.q2), c.meet) << c.name;
        ASSERT_EQ(list.GetSize(), c.records) << c.name;
        if (c.records == 1) {
            EXPECT_EQ(list[0].m_Point.x, c.point.x) << c.name;
            EXPECT_EQ(list[0].m_Point.y, c.point.y) << c.name;
            EXPECT_DOUBLE_EQ(list[0].m_AlphaA, c.alphaA) << c.name;
            EXPECT_DOUBLE_EQ(list[0].m_AlphaB, c.alphaB) << c.name;
        }
    }
}

TEST(CIntersectPolygon, IntersectEdgesCollinearOverlap)
{
    CPolygon::CIntersectionArray list;
    // Same sense (x up, y level): overlap box (5, 0, 10, 0), top-left then bottom-right.
    // Alphas: (5, 0) is 5/10 along p and 0 along q; (10, 0) is 1 along p and 5/10 along q.
    ASSERT_TRUE(CIntersectPolygon::IntersectEdges({0, 0}, {10, 0}, {5, 0}, {15, 0}, &list));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].m_Point.x, 5);
    EXPECT_EQ(list[1].m_Point.x, 10);
    EXPECT_DOUBLE_EQ(list[0].m_AlphaA, 0.5);
    EXPECT_DOUBLE_EQ(list[0].m_AlphaB, 0.0);
    EXPECT_DOUBLE_EQ(list[1].m_AlphaA, 1.0);
    EXPECT_DOUBLE_EQ(list[1].m_AlphaB, 0.5);

    // Opposite senses (x up, y down) on the line x + y = 10: p (0, 10) to (10, 0), q (5, 5) to
    // (20, -10). Boxes (0, 0, 10, 10) and (5, -10, 20, 5) overlap in (5, 0, 10, 5): bottom-left
    // (5, 5) first, then top-right (10, 0). Along p: 5 sqrt 2 / 10 sqrt 2 = 0.5, then 1; along
    // q: 0, then 5 sqrt 2 / 15 sqrt 2 = 1/3.
    ASSERT_TRUE(CIntersectPolygon::IntersectEdges({0, 10}, {10, 0}, {5, 5}, {20, -10}, &list));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].m_Point.x, 5);
    EXPECT_EQ(list[0].m_Point.y, 5);
    EXPECT_EQ(list[1].m_Point.x, 10);
    EXPECT_EQ(list[1].m_Point.y, 0);
    EXPECT_DOUBLE_EQ(list[0].m_AlphaA, 0.5);
    EXPECT_DOUBLE_EQ(list[0].m_AlphaB, 0.0);
    EXPECT_DOUBLE_EQ(list[1].m_AlphaA, 1.0);
    EXPECT_NEAR(list[1].m_AlphaB, 1.0 / 3.0, 1e-15);

    // An edge of no length on the other edge: its alpha is 0 rather than 0 / 0.
    ASSERT_TRUE(CIntersectPolygon::IntersectEdges({4, 0}, {4, 0}, {0, 0}, {10, 0}, &list));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0].m_AlphaA, 0.0);
    EXPECT_DOUBLE_EQ(list[0].m_AlphaB, 0.4);
}

TEST(CIntersectPolygon, Orientation)
{
    // (C.y - B.y)(B.x - A.x) - (B.y - A.y)(C.x - B.x) with A (0, 0), B (1, 0):
    EXPECT_EQ(CIntersectPolygon::Orientation({0, 0}, {1, 0}, {1, 1}), 1);  // 1 * 1 - 0
    EXPECT_EQ(CIntersectPolygon::Orientation({0, 0}, {1, 0}, {1, -1}), -1); // -1 * 1 - 0
    EXPECT_EQ(CIntersectPolygon::Orientation({0, 0}, {1, 0}, {5, 0}), 0);
}

// ---- Polygons

TEST(CIntersectPolygonPolygon, ListMeasuresAndOrientation)
{
    CPolygon empty;
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetArea(), 0);
    EXPECT_EQ(empty.GetOrientation(), 0);
    EXPECT_FALSE(empty.GetBoundingRect() != CRectD(0, 0, 0, 0));

    CPolygon triangle(Points({{1, 1}, {5, 1}, {1, 4}}));
    ASSERT_EQ(triangle.GetCount(), 3);
    EXPECT_EQ(PointsOf(triangle), (std::vector<std::pair<double, double>>{{1, 1}, {5, 1}, {1, 4}}));
    EXPECT_EQ(triangle.GetArea(), 6); // 4 * 3 / 2
    EXPECT_FALSE(triangle.GetBoundingRect() != CRectD(1, 1, 5, 4));
    // Turns at (1,1)->(5,1)->(1,4): (3)(4) - 0 > 0; the others alike: +1.
    EXPECT_EQ(triangle.GetOrientation(), 1);

    CPolygon line(Points({{0, 0}, {3, 3}}));
    EXPECT_EQ(line.GetArea(), 0);
    EXPECT_EQ(line.GetOrientation(), 0);

    // The same triangle listed the other way round turns -1 and is reversed by Orient.
    CPolygon backward(Points({{1, 1}, {1, 4}, {5, 1}}));
    EXPECT_EQ(backward.GetOrientation(), -1);
    backward.Orient();
    EXPECT_EQ(backward.GetOrientation(), 1);
    EXPECT_EQ(PointsOf(backward), (std::vector<std::pair<double, double>>{{1, 1}, {5, 1}, {1, 4}}));
    EXPECT_EQ(backward.GetHead()->m_Prev->m_Point.x, 1); // previous of (1, 1) is (1, 4) now
    EXPECT_EQ(backward.GetHead()->m_Prev->m_Point.y, 4);

    triangle.Orient(); // already 1: unchanged
    EXPECT_EQ(PointsOf(triangle), (std::vector<std::pair<double, double>>{{1, 1}, {5, 1}, {1, 4}}));

    triangle.AddPoint(CPointD(0, 2)); // appended after the last record
    EXPECT_EQ(PointsOf(triangle).back(), (std::pair<double, double>{0, 2}));
    triangle.RemoveAll();
    EXPECT_EQ(triangle.GetCount(), 0);
    EXPECT_EQ(triangle.GetHead(), nullptr);
}

TEST(CIntersectPolygonPolygon, CopyKeepsOnlyInputVertices)
{
    CPolygon square(Box(0, 0, 10, 10));
    CVertex partner(CPointD(5, 0));
    auto* crossing = new CVertex(CPointD(5, 0), 0.5);
    crossing->m_Neighbour = &partner;
    square.InsertIntersection(crossing, square.GetHead(), square.GetHead()->m_Next);
    ASSERT_EQ(square.GetCount(), 5);

    const CPolygon copy(square);
    EXPECT_EQ(PointsOf(copy), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    const CVertex* v = copy.GetHead();
    for (int i = 0; i < copy.GetCount(); ++i, v = v->m_Next) {
        EXPECT_EQ(v->m_IsVertex, 1);
        EXPECT_EQ(v->m_IsIntersection, 0);
        EXPECT_EQ(v->m_Neighbour, nullptr);
    }
}

TEST(CIntersectPolygonPolygon, IsSameFromAnyStart)
{
    const CPolygon a(Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_TRUE(a.IsSame(CPolygon(Points({{4, 4}, {0, 4}, {0, 0}, {4, 0}}))));
    EXPECT_FALSE(a.IsSame(CPolygon(Points({{0, 0}, {0, 4}, {4, 4}, {4, 0}})))); // other direction
    EXPECT_FALSE(a.IsSame(CPolygon(Points({{0, 0}, {4, 0}, {4, 4}}))));        // fewer points
    EXPECT_FALSE(a.IsSame(CPolygon(Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {-1, 2}})))); // more
    EXPECT_FALSE(a.IsSame(CPolygon(Points({{1, 0}, {4, 0}, {4, 4}, {0, 4}}))));  // head not found
    EXPECT_FALSE(a.IsSame(CPolygon()));
}

TEST(CIntersectPolygonPolygon, IsInside)
{
    struct Case {
        const char* name;
        CPointDArray outline;
        CPointD point;
        bool inside;
    };
    const CPointDArray square = Box(0, 0, 10, 10);
    // A notch from (10, 10) up to (5, 5) and down to (0, 10): at y = 5 the outline spans
    // x 0 to 10, touching (5, 5) only.
    const CPointDArray notched = Points({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
    const CPointDArray diamond = Points({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    const Case cases[] = {
        {"centre of a square", square, {5, 5}, true},
        {"on a vertical edge", square, {10, 5}, false},
        {"on a horizontal edge", square, {5, 0}, false},
        {"on a vertex", square, {10, 10}, false},
        {"right of the square", square, {15, 5}, false},
        {"left of the square", square, {-1, 5}, false},
        {"below the square", square, {5, 11}, false},
        // The ray from the left passes through the reflex vertex (5, 5) first.
        {"level with a reflex vertex, inside", notched, {8, 5}, true},
        {"in the notch", notched, {5, 8}, false},
        {"on the reflex vertex", notched, {5, 5}, false},
        // The ray passes through the vertex (0, 5) on its way.
        {"level with two vertices, inside", diamond, {5, 5}, true},
        {"level with two vertices, outside", diamond, {12, 5}, false},
        // Close to a wall: the crossing 5e-8 away must not read as the point itself.
        {"5e-8 inside the left wall", square, {5e-8, 5}, true},
        {"5e-8 inside the right wall", square, {10 - 5e-8, 5}, true},
        {"5e-8 outside the right wall", square, {10 + 5e-8, 5}, false},
        {"5e-8 inside a slanted wall", diamond, {2.5 + 5e-8, 2.5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPolygon(c.outline).IsInside(c.point), c.inside) << c.name;

    EXPECT_FALSE(CPolygon().IsInside(CPointD(0, 0)));
}

TEST(CIntersectPolygonPolygon, DegenerateOutlinesDoNotHangTheRayTest)
{
    // All points on one line: the ray along it can only be moved onto the same line again.
    const CPolygon flat(Points({{0, 0}, {10, 0}, {5, 0}}));
    EXPECT_FALSE(flat.IsInside(CPointD(20, 0)));
    EXPECT_FALSE(flat.IsInside(CPointD(3, 0)));
    const CPolygon single(Points({{2, 2}}));
    EXPECT_FALSE(single.IsInside(CPointD(2, 2)));
    EXPECT_FALSE(single.IsInside(CPointD(5, 2)));
}

TEST(CIntersectPolygonPolygon, Contains)
{
    const CPolygon outer(Box(0, 0, 10, 10));
    EXPECT_TRUE(outer.Contains(CPolygon(Box(2, 2, 4, 4))));
    EXPECT_FALSE(CPolygon(Box(2, 2, 4, 4)).Contains(outer));
    EXPECT_FALSE(outer.Contains(CPolygon(Box(0, 2, 4, 4)))); // touching the left edge
    EXPECT_FALSE(outer.Contains(CPolygon(Box(5, 5, 15, 15))));
    // Every vertex inside, yet an edge of the notched outline crosses through.
    const CPolygon notched(Points({{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}}));
    EXPECT_FALSE(notched.Contains(CPolygon(Box(1, 4, 9, 5))));
}

TEST(CIntersectPolygonPolygon, InsertIntersectionOrdersAndMerges)
{
    CPolygon polygon(Points({{0, 0}, {10, 0}, {10, 10}}));
    CVertex* s = polygon.GetHead();
    CVertex* e = s->m_Next;
    const CVertex unset(CPointD(0, 0));
    CVertex partners[5] = {unset, unset, unset, unset, unset};
    const auto make = [&](CPointD p, double alpha, int partner) {
        auto* r = new CVertex(p, alpha);
        r->m_Neighbour = &partners[partner];
        partners[partner].m_Neighbour = r;
        return r;
    };

    polygon.InsertIntersection(make({5, 0}, 0.5, 0), s, e);
    polygon.InsertIntersection(make({2, 0}, 0.2, 1), s, e);
    EXPECT_EQ(PointsOf(polygon), (std::vector<std::pair<double, double>>{{0, 0}, {2, 0}, {5, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(polygon.GetCount(), 5);

    // Within 1e-6 of (5, 0): the record there takes the new partner; nothing is added.
    polygon.InsertIntersection(make({5.0000005, 0}, 0.50000005, 2), s, e);
    EXPECT_EQ(polygon.GetCount(), 5);
    CVertex* five = s->m_Next->m_Next;
    EXPECT_EQ(five->m_Neighbour, &partners[2]);
    EXPECT_EQ(partners[2].m_Neighbour, five);

    // At the edge's start: the vertex record becomes an intersection with the partner.
    polygon.InsertIntersection(make({0, 0.0000001}, 0.0, 3), s, e);
    EXPECT_EQ(polygon.GetCount(), 5);
    EXPECT_EQ(s->m_IsIntersection, 1);
    EXPECT_EQ(s->m_IsVertex, 1);
    EXPECT_EQ(s->m_Neighbour, &partners[3]);
    EXPECT_EQ(partners[3].m_Neighbour, s);

    // At the edge's end likewise.
    polygon.InsertIntersection(make({10, 0}, 1.0, 4), s, e);
    EXPECT_EQ(polygon.GetCount(), 5);
    EXPECT_EQ(e->m_IsIntersection, 1);
    EXPECT_EQ(e->m_Alpha, 0.0);
    EXPECT_EQ(partners[4].m_Neighbour, e);
}

TEST(CIntersectPolygonPolygon, InsertIntersectionNearTheStartOfALongEdge)
{
    // On an edge 1e7 long, (1, 0) lies at alpha 1e-7, within the alpha tolerance of the start
    // but 1 unit away from it: it still belongs between the ends, not before the start.
    CPolygon polygon(Points({{0, 0}, {1e7, 0}, {1e7, 1e7}}));
    CVertex partner(CPointD(1, 0));
    auto* r = new CVertex(CPointD(1, 0), 1e-7);
    r->m_Neighbour = &partner;
    polygon.InsertIntersection(r, polygon.GetHead(), polygon.GetHead()->m_Next);
    EXPECT_EQ(PointsOf(polygon), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {1e7, 0}, {1e7, 1e7}}));
}

// ---- Intersection and overlap area

TEST(CIntersectPolygon, OverlapAreas)
{
    struct Case {
        const char* name;
        CPointDArray a, b;
        double area;
    };
    const Case cases[] = {
        // Overlap (1, 1)-(2, 2).
        {"offset squares", Box(0, 0, 2, 2), Box(1, 1, 3, 3), 1},
        // A cross: the bars overlap in (1, 1)-(2, 2).
        {"crossing bars", Box(0, 1, 4, 2), Box(1, 0, 2, 4), 1},
        // Between y 0 and 2 the half-widths are 2 - 2y/3 and 2(y + 1)/3, equal at y = 1:
        // 2 * integral 0..1 of 2(y + 1)/3 + 2 * integral 1..2 of (2 - 2y/3) = 2 + 2.
        {"two triangles make a hexagon", Points({{0, 0}, {4, 0}, {2, 3}}), Points({{0, 2}, {4, 2}, {2, -1}}), 4},
        {"inner square", Box(0, 0, 10, 10), Box(2, 2, 4, 4), 4},
        {"inner square, other order", Box(2, 2, 4, 4), Box(0, 0, 10, 10), 4},
        {"identical squares", Box(0, 0, 3, 3), Box(0, 0, 3, 3), 9},
        {"inside, touching the left edge", Box(0, 0, 4, 4), Box(0, 1, 2, 3), 4},
        {"inside, touching the left edge, other order", Box(0, 1, 2, 3), Box(0, 0, 4, 4), 4},
        {"sharing an edge", Box(0, 0, 2, 2), Box(2, 0, 4, 2), 0},
        {"touching at a corner", Box(0, 0, 1, 1), Box(1, 1, 2, 2), 0},
        {"boxes apart", Box(0, 0, 1, 1), Box(3, 3, 4, 4), 0},
        // An L of area 12 with its notch (2, 2)-(4, 4); the square (1, 1)-(3, 3) loses the
        // corner (2, 2)-(3, 3) to the notch: 4 - 1.
        {"square over a concave corner", Points({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}), Box(1, 1, 3, 3), 3},
        {"clockwise against counter-clockwise", Box(0, 0, 2, 2), Reversed(Box(1, 1, 3, 3)), 1},
        {"both reversed", Reversed(Box(0, 0, 2, 2)), Reversed(Box(1, 1, 3, 3)), 1},
        {"empty first", CPointDArray(), Box(0, 0, 1, 1), 0},
        {"empty second", Box(0, 0, 1, 1), CPointDArray(), 0},
        // Floor-plan scale: a 20 ft x 10 ft room in inches over one shifted by 60 in and 30 in:
        // overlap (240 - 60) x (120 - 30) = 16,200 square inches.
        {"rooms in inches", Box(0, 0, 240, 120), Box(60, 30, 300, 150), 16200},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CIntersectPolygon::GetIntersectionArea(c.a, c.b), c.area) << c.name;
}

TEST(CIntersectPolygon, IntersectGivesTheOverlapPolygons)
{
    CIntersectPolygon::CPolygonArray result;

    // Offset squares: the overlap square's four corners.
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 2, 2)), CPolygon(Box(1, 1, 3, 3)), result);
    ASSERT_EQ(result.GetSize(), 1);
    EXPECT_EQ(Sorted(PointsOf(*result[0])), (std::vector<std::pair<double, double>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));

    // Inner square: one copy of it, whichever side it is on.
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 10, 10)), CPolygon(Box(2, 2, 4, 4)), result);
    ASSERT_EQ(result.GetSize(), 1);
    EXPECT_EQ(Sorted(PointsOf(*result[0])), (std::vector<std::pair<double, double>>{{2, 2}, {2, 4}, {4, 2}, {4, 4}}));
    CIntersectPolygon::Intersect(CPolygon(Box(2, 2, 4, 4)), CPolygon(Box(0, 0, 10, 10)), result);
    ASSERT_EQ(result.GetSize(), 1);
    EXPECT_EQ(Sorted(PointsOf(*result[0])), (std::vector<std::pair<double, double>>{{2, 2}, {2, 4}, {4, 2}, {4, 4}}));

    // Outlines that only touch, along an edge or at a corner, overlap in no area: no polygon.
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 2, 2)), CPolygon(Box(2, 0, 4, 2)), result);
    EXPECT_EQ(result.GetSize(), 0);
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 1, 1)), CPolygon(Box(1, 1, 2, 2)), result);
    EXPECT_EQ(result.GetSize(), 0);

    // Identical outlines, the second listed clockwise from another corner: one polygon of the
    // four corners.
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 3, 3)), CPolygon(Reversed(Box(3, 3, 0, 0))), result);
    ASSERT_EQ(result.GetSize(), 1);
    EXPECT_EQ(Sorted(PointsOf(*result[0])), (std::vector<std::pair<double, double>>{{0, 0}, {0, 3}, {3, 0}, {3, 3}}));

    // Boxes apart: no polygon; the previous result has been emptied.
    CIntersectPolygon::Intersect(CPolygon(Box(0, 0, 1, 1)), CPolygon(Box(3, 3, 4, 4)), result);
    EXPECT_EQ(result.GetSize(), 0);

    // Empty polygons give nothing.
    CIntersectPolygon::Intersect(CPolygon(), CPolygon(Box(0, 0, 1, 1)), result);
    EXPECT_EQ(result.GetSize(), 0);
}

TEST(CIntersectPolygon, IntersectCanGiveSeveralPolygons)
{
    // A U standing on its base (arms x 0-2 and 4-6 from y 2 to 6) crossed by a bar from y 3
    // to 5: two pieces of 2 x 2.
    const CPointDArray u = Points({{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}});
    const CPointDArray bar = Box(-1, 3, 7, 5);
    CIntersectPolygon::CPolygonArray result;
    CIntersectPolygon::Intersect(CPolygon(u), CPolygon(bar), result);
    ASSERT_EQ(result.GetSize(), 2);
    std::vector<std::vector<std::pair<double, double>>> pieces;
    for (const CPolygon* p : result)
        pieces.push_back(Sorted(PointsOf(*p)));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces[0], (std::vector<std::pair<double, double>>{{0, 3}, {0, 5}, {2, 3}, {2, 5}}));
    EXPECT_EQ(pieces[1], (std::vector<std::pair<double, double>>{{4, 3}, {4, 5}, {6, 3}, {6, 5}}));
    EXPECT_DOUBLE_EQ(CIntersectPolygon::GetIntersectionArea(u, bar), 8);
    EXPECT_DOUBLE_EQ(CIntersectPolygon::GetIntersectionArea(bar, u), 8);
}

// Touching and shared boundaries where the labels alone would mislead the trace: each outline
// also in reverse and from every starting point, since the labelling and the trace start from
// the head.
TEST(CIntersectPolygon, OverlapAreasAlongSharedBoundaries)
{
    struct Case {
        const char* name;
        CPointDArray a, b;
        double area;
    };
    const Case cases[] = {
        // A triangle inside, touching the right edge with its corner (4, 3): all of it,
        // base 1 by height 1 over 2 = 0.5, counted once.
        {"corner touching from inside", Points({{2, 2}, {3, 2}, {4, 3}}), Points({{0, 0}, {4, 0}, {4, 4}, {0, 1}}), 0.5},
        // The strip y 3-5 and the column x 0-2 share the left edge from y 3 to 5 and the top
        // edge from x 0 to 2 (two edges in a row): overlap 2 x 2.
        {"run along two edges", Box(0, 3, 6, 5), Box(0, 0, 2, 5), 4},
        // The overlap lies above B's lower edge y = 1 + x/3 and below y = 2, for x 0-2:
        // integral of (1 - x/3) = 2 - 2/3. The outlines share the corner (0, 1) and the
        // stretch of x = 0 from y 1 to 2.
        {"shared corner and run", Points({{0, 1}, {2, 0}, {2, 2}, {0, 2}}), Points({{0, 1}, {3, 2}, {2, 4}, {0, 3}}), 4.0 / 3.0},
        // An L (strip y 0-1, arm x 0-1 up to y 2) under a rectangle from y 1: the strip's top
        // runs along the rectangle's bottom edge the other way round; only the arm overlaps.
        {"L under a rectangle", Box(0, 1, 6, 5), Points({{0, 2}, {0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 2}}), 1},
        // Rooms stacked on aligned walls: the upper room (0, 0)-(10, 8) over the lower rooms
        // (0, 0)-(4, 8) and (4, 0)-(10, 8): all shared walls, overlap 4 x 8 and 6 x 8.
        {"aligned rooms, left", Box(0, 0, 10, 8), Box(0, 0, 4, 8), 32},
        {"aligned rooms, right", Box(0, 0, 10, 8), Box(4, 0, 10, 8), 48},
    };
    for (const Case& c : cases) {
        for (int reverseA = 0; reverseA < 2; ++reverseA) {
            const CPointDArray a0 = reverseA ? Reversed(c.a) : c.a;
            for (INT_PTR shift = 0; shift < a0.GetSize(); ++shift) {
                CPointDArray a;
                for (INT_PTR i = 0; i < a0.GetSize(); ++i)
                    a.Add(a0[(i + shift) % a0.GetSize()]);
                for (INT_PTR shiftB = 0; shiftB < c.b.GetSize(); ++shiftB) {
                    CPointDArray b;
                    for (INT_PTR i = 0; i < c.b.GetSize(); ++i)
                        b.Add(c.b[(i + shiftB) % c.b.GetSize()]);
                    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(a, b), c.area, 1e-12)
                        << c.name << ", a reversed " << reverseA << ", a from " << shift << ", b from " << shiftB;
                    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(b, a), c.area, 1e-12)
                        << c.name << " (other order), a reversed " << reverseA << ", a from " << shift
                        << ", b from " << shiftB;
                }
            }
        }
    }
}

// ---- Overlap against an independent clipping method
//
// The reference cuts the second outline into triangles (ear clipping) and clips the first
// outline against each triangle (Sutherland-Hodgman, which needs only a convex clip outline
// and keeps the area right even for a concave subject); the overlap is the sum of the clipped
// areas. It shares nothing with the code under test.

namespace {

using Outline = std::vector<CPointD>;

double Cross(const CPointD& o, const CPointD& a, const CPointD& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const Outline& p)
{
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        sum += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
    return sum / 2.0;
}

Outline Positive(Outline p)
{
    if (SignedArea(p) < 0.0)
        std::reverse(p.begin(), p.end());
    return p;
}

// Sutherland-Hodgman: subject clipped by a positively oriented convex outline.
Outline ClipByConvex(Outline subject, const Outline& clip)
{
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const CPointD& c1 = clip[i];
        const CPointD& c2 = clip[(i + 1) % clip.size()];
        Outline out;
        for (size_t k = 0; k < subject.size(); ++k) {
            const CPointD& p = subject[k];
            const CPointD& q = subject[(k + 1) % subject.size()];
            const double dp = Cross(c1, c2, p);
            const double dq = Cross(c1, c2, q);
            if (dp >= 0.0)
                out.push_back(p);
            if ((dp >= 0.0) != (dq >= 0.0)) {
                const double t = dp / (dp - dq);
                out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        subject.swap(out);
    }
    return subject;
}

// Ear clipping of a simple outline into positively oriented triangles.
std::vector<Outline> Triangles(Outline p)
{
    p = Positive(p);
    std::vector<Outline> triangles;
    const auto dropStraight = [&p] {
        for (size_t i = 0; p.size() > 3 && i < p.size();) {
            if (Cross(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()]) == 0.0)
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    };
    dropStraight();
    while (p.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < p.size() && !cut; ++i) {
            const size_t a = (i + p.size() - 1) % p.size();
            const size_t c = (i + 1) % p.size();
            if (Cross(p[a], p[i], p[c]) <= 0.0)
                continue;
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k) {
                if (k != a && k != i && k != c)
                    empty = !(Cross(p[a], p[i], p[k]) >= 0.0 && Cross(p[i], p[c], p[k]) >= 0.0 &&
                              Cross(p[c], p[a], p[k]) >= 0.0);
            }
            if (!empty)
                continue;
            triangles.push_back({p[a], p[i], p[c]});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut)
            return {}; // not simple: no triangles, and the caller's check fails loudly
        dropStraight();
    }
    triangles.push_back(p);
    return triangles;
}

double ReferenceOverlap(const Outline& a, const Outline& b)
{
    double area = 0.0;
    for (const Outline& triangle : Triangles(b))
        area += std::fabs(SignedArea(ClipByConvex(a, triangle)));
    return area;
}

CPointDArray ArrayOf(const Outline& outline)
{
    CPointDArray points;
    for (const CPointD& p : outline)
        points.Add(p);
    return points;
}

Outline OutlineOf(const CPointDArray& points) { return Outline(points.begin(), points.end()); }

// Exact on integer coordinates.
bool OnSegment(const CPointD& a, const CPointD& b, const CPointD& p)
{
    return Cross(a, b, p) == 0.0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(const CPointD& a, const CPointD& b, const CPointD& c, const CPointD& d)
{
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

// No repeated points, no straight or doubled-back corners, no two edges meeting except
// neighbours at their shared corner.
bool IsSimple(const Outline& p)
{
    const size_t n = p.size();
    if (n < 3)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) == 0.0)
            return false;
        for (size_t j = i + 1; j < n; ++j) {
            if (!(p[i] != p[j]))
                return false;
            if (j == i + 1 || (i == 0 && j == n - 1))
                continue;
            if (SegmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

// A random simple outline on the integer grid 0..6, its corners in order of angle round a
// centre off the grid, with every angular gap under half a turn, so the centre sees the whole
// inside (scaling about it gives an outline inside this one). A small grid makes shared
// corners, corners on edges and edges along edges common.
struct Star {
    Outline points;
    CPointD centre;
};

Star RandomStar(std::mt19937& rng)
{
    std::uniform_int_distribution<int> coordinate(0, 6);
    std::uniform_int_distribution<int> count(3, 8);
    constexpr double pi = 3.14159265358979323846;
    for (;;) {
        Star star;
        star.centre = CPointD(2.3 + coordinate(rng) * 0.3, 2.1 + coordinate(rng) * 0.3);
        std::vector<std::pair<double, CPointD>> byAngle;
        for (int n = count(rng), i = 0; i < n; ++i) {
            const CPointD p(coordinate(rng), coordinate(rng));
            byAngle.emplace_back(std::atan2(p.y - star.centre.y, p.x - star.centre.x), p);
        }
        std::sort(byAngle.begin(), byAngle.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        bool wide = false;
        for (size_t i = 0; i < byAngle.size(); ++i) {
            const double next = i + 1 < byAngle.size() ? byAngle[i + 1].first : byAngle[0].first + 2 * pi;
            wide = wide || next - byAngle[i].first >= pi;
            star.points.push_back(byAngle[i].second);
        }
        if (!wide && IsSimple(star.points))
            return star;
    }
}

// Both orders, each also with the first outline listed the other way round.
void ExpectOverlap(const CPointDArray& a, const CPointDArray& b, double expected, double tolerance,
                   const std::string& name)
{
    const double ab = CIntersectPolygon::GetIntersectionArea(a, b);
    const double ba = CIntersectPolygon::GetIntersectionArea(b, a);
    EXPECT_NEAR(ab, expected, tolerance) << name;
    EXPECT_NEAR(ba, expected, tolerance) << name << " (other order)";
    EXPECT_NEAR(ab, ba, 1e-9) << name << " (symmetry)";
    EXPECT_NEAR(CIntersectPolygon::GetIntersectionArea(Reversed(a), b), expected, tolerance) << name << " (a reversed)";
}

std::string Describe(const Outline& a, const Outline& b)
{
    std::string text = "A:";
    for (const CPointD& p : a)
        text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    text += " B:";
    for (const CPointD& p : b)
        text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return text;
}

} // namespace

// Outlines that coincide without sharing every vertex, outlines just inside others, and
// outlines that touch at one vertex while they overlap elsewhere. Each figure is worked by
// hand; the reference method must agree with it too.
TEST(CIntersectPolygon, OverlapOfCoincidentNestedAndTouchingOutlines)
{
    struct Case {
        const char* name;
        CPointDArray a, b;
        double area;
    };
    CPointDArray roundTrip; // each y through +1500.3 and -1500.3, as a level offset does
    const CPointDArray room = Box(12.7, 33.1, 250.3, 180.9);
    for (CPointD p : room) {
        p.y += 1500.3;
        p.y -= 1500.3;
        roundTrip.Add(p);
    }
    CPointDArray roomWithExtraCorner = Points({{12.7, 33.1}, {131.5, 33.1}, {250.3, 33.1}, {250.3, 180.9}, {12.7, 180.9}});
    for (CPointD& p : roomWithExtraCorner) {
        p.x += 1500.3;
        p.x -= 1500.3;
    }
    const Case cases[] = {
        // The same square, once with (5, 0) on its first edge: 10 x 10.
        {"extra vertex on an edge", Box(0, 0, 10, 10), Points({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}), 100},
        {"extra vertex on every edge, other start", Box(0, 0, 10, 10),
         Points({{10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}, {0, 0}, {5, 0}, {10, 0}}), 100},
        // (10, 0) moved out to (10 + 1e-9, 0): the second holds all of the first, 100.
        {"corner moved out by 1e-9", Box(0, 0, 10, 10), Points({{0, 0}, {10 + 1e-9, 0}, {10, 10}, {0, 10}}), 100},
        // Moved in to (10 - 1e-9, 0): the second loses a sliver 1e-9 wide at the bottom
        // narrowing to 0 at (10, 10): 100 - 1e-9 x 10 / 2.
        {"corner moved in by 1e-9", Box(0, 0, 10, 10), Points({{0, 0}, {10 - 1e-9, 0}, {10, 10}, {0, 10}}), 100 - 5e-9},
        // A room in inches, (250.3 - 12.7) x (180.9 - 33.1) = 237.6 x 147.8 = 35,117.28, against
        // itself after rounding through a level offset, and with an extra corner on its first
        // wall after rounding through an offset in x.
        {"room through a level offset and back", room, roundTrip, 35117.28},
        {"room with an extra corner, rounded", roundTrip, roomWithExtraCorner, 35117.28},
        // x from 5e-8 to 5, y from 2 to 4: (5 - 5e-8) x 2 = 9.9999999.
        {"inside, 5e-8 from the left wall", Box(0, 0, 10, 10), Box(5e-8, 2, 5, 4), 9.9999999},
        // (10 - 2 x 5e-8)^2 = 100 - 2e-6 + 1e-14.
        {"inside, 5e-8 from every wall", Box(0, 0, 10, 10), Box(5e-8, 5e-8, 10 - 5e-8, 10 - 5e-8), 99.999998},
        // The notch tip (2, 2) lies on the box's top edge y = 2. For x 1-2 the overlap runs from
        // y 2 to 4 - x, for x 2-3 from 2 to x: two triangles of 1/2.
        {"notch tip on an edge", Points({{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}), Box(1, 2, 3, 5), 1},
        // A triangle and a dart sharing the corner (3, 0). At height y (0-1) the triangle spans
        // x 3 - 3y to 3 - y; the dart spans y/4 to y and 3 - 2y to 3 - y/2. Right lobe: 3 - 2y
        // to 3 - y, length y, area 1/2. Left lobe: from max(3 - 3y, y/4) to y, for y from 3/4:
        // integral 3/4..12/13 of (4y - 3) = 81/1352, plus integral 12/13..1 of 3y/4 = 75/1352;
        // total 1/2 + 156/1352 = 8/13.
        {"shared corner, two lobes", Points({{3, 0}, {0, 1}, {2, 1}}), Points({{0, 0}, {1, 4}, {3, 0}, {1, 1}}), 8.0 / 13.0},
        // Two squares 4 x 4, each notched to the centre (2, 2), one from the right and one from
        // the left (notches of 2 x 2 / 2 = 2): the overlap is the square less both notches,
        // 16 - 4, in two parts that meet at the centre.
        {"notch tips meet", Points({{0, 0}, {4, 0}, {4, 1}, {2, 2}, {4, 3}, {4, 4}, {0, 4}}),
         Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {2, 2}, {0, 1}}), 12},
    };
    for (const Case& c : cases) {
        ExpectOverlap(c.a, c.b, c.area, 1e-6, c.name);
        EXPECT_NEAR(ReferenceOverlap(OutlineOf(c.a), OutlineOf(c.b)), c.area, 1e-6) << c.name << " (reference)";
    }
}

TEST(CIntersectPolygon, IntersectKeepsPartsThatMeetAtAVertexApart)
{
    // The notched squares above: below the notches (0, 0), (4, 0), (4, 1), (2, 2), (0, 1) and
    // above them (0, 3), (2, 2), (4, 3), (4, 4), (0, 4), 6 each; in either order.
    const CPointDArray a = Points({{0, 0}, {4, 0}, {4, 1}, {2, 2}, {4, 3}, {4, 4}, {0, 4}});
    const CPointDArray b = Points({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {2, 2}, {0, 1}});
    for (int order = 0; order < 2; ++order) {
        CIntersectPolygon::CPolygonArray result;
        CIntersectPolygon::Intersect(CPolygon(order ? b : a), CPolygon(order ? a : b), result);
        ASSERT_EQ(result.GetSize(), 2) << order;
        std::vector<std::vector<std::pair<double, double>>> pieces;
        for (const CPolygon* p : result)
            pieces.push_back(Sorted(PointsOf(*p)));
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces[0], (std::vector<std::pair<double, double>>{{0, 0}, {0, 1}, {2, 2}, {4, 0}, {4, 1}})) << order;
        EXPECT_EQ(pieces[1], (std::vector<std::pair<double, double>>{{0, 3}, {0, 4}, {2, 2}, {4, 3}, {4, 4}})) << order;
    }
}

// Random outlines on a small grid, where shared corners, corners on edges and edges along
// edges are common; the result is checked in both orders and for its outlines' orientation.
TEST(CIntersectPolygon, OverlapAgreesWithTheReferenceOnRandomOutlines)
{
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 1500; ++trial) {
        const Outline a = RandomStar(rng).points;
        const Outline b = RandomStar(rng).points;
        const double expected = ReferenceOverlap(a, b);
        ExpectOverlap(ArrayOf(a), ArrayOf(b), expected, 1e-9, Describe(a, b));

        // The outlines Intersect gives run the positive way round and hold the whole overlap.
        CIntersectPolygon::CPolygonArray result;
        CIntersectPolygon::Intersect(CPolygon(ArrayOf(a)), CPolygon(ArrayOf(Positive(b))), result);
        double total = 0.0;
        for (const CPolygon* polygon : result) {
            Outline points;
            const CVertex* v = polygon->GetHead();
            for (int i = 0; i < polygon->GetCount(); ++i, v = v->m_Next)
                points.push_back(v->m_Point);
            EXPECT_GT(SignedArea(points), 0.0) << Describe(a, b);
            total += SignedArea(points);
        }
        EXPECT_NEAR(total, expected, 1e-9) << Describe(a, b);
        if (HasFailure())
            break;
    }
}

// The same random outlines after what drawings and files do to coordinates: extra corners on
// straight edges, corners moved by 1e-9, rounding through a level offset and back. None of
// these changes the overlap by more than 1e-9 x the outlines' perimeters (under 1e-7 here),
// so the reference works on the outlines as they were. Also each outline against its own
// changed copy, where the overlap is its own area.
TEST(CIntersectPolygon, OverlapSurvivesExtraCornersTinyMovesAndRounding)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> nudge(-1, 1);
    const auto extraCorners = [](const Outline& p) {
        Outline out; // a corner half way along every edge, another a third of the way along
        for (size_t i = 0; i < p.size(); ++i) {
            const CPointD& s = p[i];
            const CPointD& e = p[(i + 1) % p.size()];
            out.push_back(s);
            out.push_back({s.x + (e.x - s.x) / 3.0, s.y + (e.y - s.y) / 3.0});
            out.push_back({(s.x + e.x) / 2.0, (s.y + e.y) / 2.0});
        }
        return out;
    };
    const auto moved = [&](const Outline& p) {
        Outline out = p;
        for (CPointD& q : out) {
            q.x += 1e-9 * nudge(rng);
            q.y += 1e-9 * nudge(rng);
        }
        return out;
    };
    const auto roundTrip = [](const Outline& p) {
        Outline out = p;
        for (CPointD& q : out) {
            q.y += 1500.3;
            q.y -= 1500.3;
            q.x += 1500.3;
            q.x -= 1500.3;
        }
        return out;
    };
    for (int trial = 0; trial < 500; ++trial) {
        const Outline a = RandomStar(rng).points;
        const Outline b = RandomStar(rng).points;
        const double expected = ReferenceOverlap(a, b);
        const double ownArea = std::fabs(SignedArea(a));
        const std::pair<const char*, Outline> variants[] = {
            {"extra corners", extraCorners(b)},
            {"moved by 1e-9", moved(b)},
            {"rounded through 1500.3", roundTrip(b)},
            {"all three", roundTrip(moved(extraCorners(b)))},
        };
        for (const auto& [name, changed] : variants)
            ExpectOverlap(ArrayOf(a), ArrayOf(changed), expected, 1e-6, std::string(name) + ", " + Describe(a, b));
        const std::pair<const char*, Outline> copies[] = {
            {"own copy with extra corners", extraCorners(a)},
            {"own copy moved by 1e-9", moved(a)},
            {"own copy rounded", roundTrip(a)},
            {"own copy, all three, other way round", Positive(roundTrip(moved(extraCorners(a))))},
        };
        for (const auto& [name, changed] : copies)
            ExpectOverlap(ArrayOf(a), ArrayOf(changed), ownArea, 1e-6, std::string(name) + ", " + Describe(a, a));
        if (HasFailure())
            break;
    }
}

// An outline scaled towards a point that sees all of its inside lies inside it, within
// (1 - s) x 6 of its walls: about 6e-8 for s = 1 - 1e-8. The overlap is the inner outline's
// area, s^2 times the outer one's.
TEST(CIntersectPolygon, OverlapOfAnOutlineJustInsideAnother)
{
    std::mt19937 rng(99);
    constexpr double s = 1.0 - 1e-8;
    for (int trial = 0; trial < 300; ++trial) {
        const Star star = RandomStar(rng);
        Outline inner;
        for (const CPointD& p : star.points)
            inner.push_back({star.centre.x + (p.x - star.centre.x) * s, star.centre.y + (p.y - star.centre.y) * s});
        const double expected = std::fabs(SignedArea(star.points)) * s * s;
        ExpectOverlap(ArrayOf(star.points), ArrayOf(inner), expected, 1e-6, Describe(star.points, inner));
        if (HasFailure())
            break;
    }
}
