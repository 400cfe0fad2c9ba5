#include "model/CConnectorCrossingIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

CPointDArray Route(std::initializer_list<CPointD> points)
{
    CPointDArray route;
    for (const CPointD& p : points)
        route.Add(p);
    return route;
}

std::vector<double> Find(const CConnectorCrossingIndex& index, const CPointD& from, const CPointD& to)
{
    CMyArray<double, double> out;
    out.Add(-12345.0); // must be emptied first
    index.FindCrossings(from, to, out);
    return std::vector<double>(out.begin(), out.end());
}

// One vertical segment at x = 2 through the query line y = 0 for every rule of the search, and
// the mirror images (horizontal segments at y = 2 ...) for the vertical queries.
class CrossingIndexRules : public ::testing::Test {
protected:
    CrossingIndexRules()
    {
        m_Index.BeginBuild();
        // Gap 0.5 for every route unless said.
        m_Index.AddRoute(Route({{2.0, -1.0}, {2.0, 1.0}}), 0.5);   // crosses: 2 from the start, 8 from the end
        m_Index.AddRoute(Route({{0.3, -1.0}, {0.3, 1.0}}), 0.5);   // 0.3 from the start < 0.5: no
        m_Index.AddRoute(Route({{9.5, 1.0}, {9.5, -1.0}}), 0.5);   // 0.5 from the end = gap: yes
        m_Index.AddRoute(Route({{9.0, 1.0}, {9.0, -1.0}}), 1.5);   // 1.0 from the end < its own 1.5: no
        m_Index.AddRoute(Route({{5.0, 0.0}, {5.0, 3.0}}), 0.5);    // span ends on the line: not strictly inside
        m_Index.AddRoute(Route({{6.0, -2.0}, {6.0, -0.5}}), 0.5);  // span misses the line
        m_Index.AddRoute(Route({{12.0, -1.0}, {12.0, 1.0}}), 0.5); // beyond the query's end
        m_Index.AddRoute(Route({{7.0, -1.0}, {8.0, 1.0}}), 0.0);   // slanted: crosses nothing
        // An L: its leg y = 0 from x = 3 to 4 lies on the line (parallel: no crossing); its leg
        // x = 4 starts on the line (not strictly inside: no crossing).
        m_Index.AddRoute(Route({{3.0, 0.0}, {4.0, 0.0}, {4.0, 5.0}}), 0.0);
        // A route crossing the line twice, each with the route's one gap.
        m_Index.AddRoute(Route({{6.5, -1.0}, {6.5, 1.0}, {7.5, 1.0}, {7.5, -1.0}}), 0.25);
        m_Index.EndBuild();
    }

    CConnectorCrossingIndex m_Index;
};

TEST_F(CrossingIndexRules, HorizontalQueryListsTheCrossingXNearestTheStartFirst)
{
    ASSERT_TRUE(m_Index.IsValid());
    // Qualifying: 2, 6.5, 7.5, 9.5 (see each route's note).
    EXPECT_EQ(Find(m_Index, {0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{2.0, 6.5, 7.5, 9.5}));
    // Run the other way: the same crossings, nearest to x = 10 first.
    EXPECT_EQ(Find(m_Index, {10.0, 0.0}, {0.0, 0.0}), (std::vector<double>{9.5, 7.5, 6.5, 2.0}));
}

TEST_F(CrossingIndexRules, VerticalQueryUsesTheHorizontalSegments)
{
    // x = 7 from y = 3 down to y = -3: the route over 6.5 .. 7.5 has its top leg at y = 1 (gap
    // 0.25: 2 and 4 from the ends); the L's leg y = 0 runs 3 .. 4, not through x = 7.
    EXPECT_EQ(Find(m_Index, {7.0, 3.0}, {7.0, -3.0}), (std::vector<double>{1.0}));
    // x = 3.5 from y = -2 to 2: the L's leg y = 0 (3 .. 4 holds 3.5 strictly, gap 0).
    EXPECT_EQ(Find(m_Index, {3.5, -2.0}, {3.5, 2.0}), (std::vector<double>{0.0}));
    // At x = 4, the end of that leg: not strictly inside.
    EXPECT_TRUE(Find(m_Index, {4.0, -2.0}, {4.0, 2.0}).empty());
}

TEST_F(CrossingIndexRules, NoLengthSlantedOrNoIndexAnswersNothing)
{
    EXPECT_TRUE(Find(m_Index, {2.0, 0.0}, {2.0, 0.0}).empty());
    EXPECT_TRUE(Find(m_Index, {0.0, 0.0}, {10.0, 0.1}).empty());
    m_Index.Invalidate();
    EXPECT_FALSE(m_Index.IsValid());
    EXPECT_TRUE(Find(m_Index, {0.0, 0.0}, {10.0, 0.0}).empty());
    // Rebuilt with one route, it answers for that route only.
    m_Index.BeginBuild();
    m_Index.AddRoute(Route({{4.0, -1.0}, {4.0, 1.0}}), 0.5);
    m_Index.EndBuild();
    EXPECT_EQ(Find(m_Index, {0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{4.0}));
    EXPECT_EQ(m_Index.GetVerticalCount(), 1u);
    EXPECT_EQ(m_Index.GetHorizontalCount(), 0u);
}

TEST(CrossingIndex, EmptyIndexAndCoincidentSegments)
{
    CConnectorCrossingIndex index;
    index.BeginBuild();
    index.EndBuild();
    EXPECT_TRUE(Find(index, {0.0, 0.0}, {10.0, 0.0}).empty());

    // Two connectors whose vertical segments lie on the same x: both are listed.
    index.BeginBuild();
    index.AddRoute(Route({{3.0, -1.0}, {3.0, 1.0}}), 0.1);
    index.AddRoute(Route({{3.0, 2.0}, {3.0, -2.0}}), 0.1);
    index.EndBuild();
    EXPECT_EQ(Find(index, {0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{3.0, 3.0}));
}

// ---- Against a plain search on random drawings

struct Segment {
    CPointD a;
    CPointD b;
    double gap;
};

// The rule as stated, segment by segment.
std::vector<double> BruteForce(const std::vector<Segment>& segments, const CPointD& from, const CPointD& to)
{
    std::vector<double> found;
    const bool horizontal = from.y == to.y && from.x != to.x;
    const bool vertical = from.x == to.x && from.y != to.y;
    if (!horizontal && !vertical)
        return found;
    for (const Segment& s : segments) {
        // Along: the coordinate the query runs along; across: the other.
        const double sAlongA = horizontal ? s.a.x : s.a.y;
        const double sAlongB = horizontal ? s.b.x : s.b.y;
        const double sAcrossA = horizontal ? s.a.y : s.a.x;
        const double sAcrossB = horizontal ? s.b.y : s.b.x;
        if (sAlongA != sAlongB)
            continue; // not perpendicular to the query
        const double across = horizontal ? from.y : from.x;
        if (!(std::min(sAcrossA, sAcrossB) < across && across < std::max(sAcrossA, sAcrossB)))
            continue;
        const double start = horizontal ? from.x : from.y;
        const double end = horizontal ? to.x : to.y;
        if (sAlongA - std::min(start, end) >= s.gap && std::max(start, end) - sAlongA >= s.gap)
            found.push_back(sAlongA);
    }
    std::sort(found.begin(), found.end(), [&](double p, double q) {
        const double start = horizontal ? from.x : from.y;
        return std::fabs(p - start) < std::fabs(q - start);
    });
    return found;
}

TEST(CrossingIndex, AgreesWithAPlainSearchOnRandomDrawings)
{
    std::mt19937 random(20240611);
    // Coordinates on a coarse grid, so that many ends coincide with query lines and with each
    // other, and gaps that sometimes equal a distance exactly.
    std::uniform_int_distribution<int> grid(0, 40);
    std::uniform_int_distribution<int> legs(1, 5);
    std::uniform_int_distribution<int> gapSteps(0, 4);
    const auto coordinate = [&] { return grid(random) * 0.25; };

    for (int drawing = 0; drawing < 30; ++drawing) {
        CConnectorCrossingIndex index;
        std::vector<Segment> segments;
        index.BeginBuild();
        for (int r = 0; r < 60; ++r) {
            const double gap = gapSteps(random) * 0.25;
            CPointDArray route;
            // In every third drawing a few routes lie far away, so that the drawing is sparse.
            const double away = drawing % 3 == 2 && r % 20 == 0 ? 5000.0 : 0.0;
            CPointD p(coordinate() + away, coordinate() - away);
            route.Add(p);
            const int n = legs(random);
            for (int leg = 0; leg < n; ++leg) {
                // Alternate orientation; now and then a zero-length leg.
                p = leg % 2 == 0 ? CPointD(coordinate(), p.y) : CPointD(p.x, coordinate());
                route.Add(p);
            }
            index.AddRoute(route, gap);
            for (INT_PTR k = 1; k < route.GetSize(); ++k)
                segments.push_back({route[k - 1], route[k], gap});
        }
        index.EndBuild();

        for (int q = 0; q < 200; ++q) {
            const double fixed = coordinate();
            const double a = coordinate();
            const double b = coordinate();
            const bool horizontal = q % 2 == 0;
            const CPointD from = horizontal ? CPointD(a, fixed) : CPointD(fixed, a);
            const CPointD to = horizontal ? CPointD(b, fixed) : CPointD(fixed, b);
            ASSERT_EQ(Find(index, from, to), BruteForce(segments, from, to))
                << "drawing " << drawing << " query " << q;
        }
    }
}

TEST(CrossingIndex, CoordinatesOffTheNumberLineOrFarApartAreSafe)
{
    // A damaged route with infinite and undefined points crosses nothing, and the index still
    // answers for the others; two routes 2e308 apart (a width past the largest double) share one cell and are still
    // exact.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CConnectorCrossingIndex index;
    index.BeginBuild();
    index.AddRoute(Route({{inf, -1.0}, {inf, 1.0}, {nan, 1.0}, {nan, nan}}), 0.0);
    index.AddRoute(Route({{2.0, -1.0}, {2.0, 1.0}}), 0.0);
    index.AddRoute(Route({{1e308, -1e308}, {1e308, 1e308}}), 0.0);
    index.AddRoute(Route({{-1e308, -1.0}, {-1e308, 1.0}}), 0.0);
    index.EndBuild();
    EXPECT_EQ(Find(index, {0.0, 0.0}, {10.0, 0.0}), (std::vector<double>{2.0}));
    EXPECT_EQ(Find(index, {-1.5e308, 0.0}, {1.5e308, 0.0}), (std::vector<double>{-1e308, 2.0, 1e308}));
    EXPECT_TRUE(Find(index, {0.0, nan}, {10.0, nan}).empty());
}

} // namespace
