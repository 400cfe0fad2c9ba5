#include "model/GeometryD.h"

#include "model/tests/GeometryTestKit.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

template <typename Fn>
Bytes StoreWith(Fn write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

struct Loader {
    explicit Loader(const Bytes& bytes) : file(bytes.data(), bytes.size()), ar(&file, CArchive::load) {}
    CMemFile file;
    CArchive ar;
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The i-th of left, top, right, bottom.
double& Field(CRectD& r, int i)
{
    switch (i) {
    case 0: return r.left;
    case 1: return r.top;
    case 2: return r.right;
    default: return r.bottom;
    }
}

void ExpectPoint(const CPointD& p, double x, double y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

} // namespace

// ---- Constructors and conversions

TEST(CPointD, ConstructorsAndConversions)
{
    ExpectPoint(CPointD(1.5, -2.5), 1.5, -2.5);
    ExpectPoint(CPointD(CPoint(3, -4)), 3.0, -4.0);
    ExpectPoint(CPointD(CSizeD(2.0, 5.0)), 2.0, 5.0);

    const CSizeD s(CPointD(7.0, -1.0));
    EXPECT_EQ(s.cx, 7.0);
    EXPECT_EQ(s.cy, -1.0);
    const CSizeD fromInt(CSize(-3, 9));
    EXPECT_EQ(fromInt.cx, -3.0);
    EXPECT_EQ(fromInt.cy, 9.0);

    // Top-left and size: right = 1 + 3, bottom = 2 + 4.
    ExpectRect(CRectD(CPointD(1, 2), CSizeD(3, 4)), 1, 2, 4, 6);
    // Two corners are taken as they are, not ordered.
    ExpectRect(CRectD(CPointD(5, 6), CPointD(1, 2)), 5, 6, 1, 2);
    ExpectRect(CRectD(CRect(1, 2, 3, 4)), 1, 2, 3, 4);
}

// ---- Comparisons

TEST(CPointD, ExactInequalityLooksAtBothCoordinates)
{
    EXPECT_FALSE(CPointD(1, 2) != CPointD(1, 2));
    EXPECT_TRUE(CPointD(1, 2) != CPointD(1, 2.0000001));
    EXPECT_TRUE(CPointD(1.0000001, 2) != CPointD(1, 2));
    // -0 and +0 compare equal.
    EXPECT_FALSE(CPointD(-0.0, 0.0) != CPointD(0.0, -0.0));

    EXPECT_TRUE(CSizeD(1, 2) != CSizeD(1, 3));
    EXPECT_FALSE(CSizeD(1, 2) != CSizeD(1, 2));
    for (int i = 0; i < 4; ++i) {
        CRectD a(1, 2, 3, 4);
        CRectD b = a;
        EXPECT_FALSE(a != b);
        Field(b, i) += 0.5; // each of the four fields on its own
        EXPECT_TRUE(a != b) << "field " << i;
    }
}

TEST(CPointD, TolerantEqualityIsStrict)
{
    struct Case {
        const char* name;
        CPointD a, b;
        double tolerance;
        bool equal;
    };
    // Powers of two keep the differences exact: |0.25 - 0| against 0.25 is not below it.
    const Case cases[] = {
        {"x apart by the tolerance", {0, 0}, {0.25, 0}, 0.25, false},
        {"y apart by the tolerance", {0, 0}, {0, -0.25}, 0.25, false},
        {"both below", {0, 0}, {0.125, -0.125}, 0.25, true},
        {"y beyond, x equal", {1, 1}, {1, 2}, 0.5, false},
        {"0.01 at tolerance 0.01", {0, 0}, {0.01, 0}, 0.01, false},
        {"0.01 at tolerance 0.0101", {0, 0}, {0.01, 0}, 0.0101, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsEqual(c.b, c.tolerance), c.equal) << c.name;
        EXPECT_EQ(CSizeD(c.a).IsEqual(CSizeD(c.b), c.tolerance), c.equal) << c.name;
    }
}

TEST(CRectD, TolerantEqualityChecksAllFourValues)
{
    const CRectD base(0, 0, 10, 10);
    EXPECT_TRUE(base.IsEqual(CRectD(0.125, -0.125, 10.125, 9.875), 0.25));
    for (int i = 0; i < 4; ++i) {
        CRectD other = base;
        Field(other, i) += 0.25;
        EXPECT_FALSE(base.IsEqual(other, 0.25)) << "field " << i;
    }
}

TEST(CSizeD, IsZeroIsStrict)
{
    EXPECT_TRUE(CSizeD(0.125, -0.125).IsZero(0.25));
    EXPECT_FALSE(CSizeD(0.25, 0).IsZero(0.25));
    EXPECT_FALSE(CSizeD(0, -0.25).IsZero(0.25));
}

// ---- Arithmetic

TEST(CPointD, Arithmetic)
{
    CPointD p(1, 2);
    p += CSizeD(3, 4); // (4, 6)
    ExpectPoint(p, 4, 6);
    p -= CPointD(1, 1); // (3, 5)
    ExpectPoint(p, 3, 5);
    p += CPointD(1, 1); // (4, 6)
    p -= CSizeD(2, 2);  // (2, 4)
    ExpectPoint(p, 2, 4);
    p *= 3; // (6, 12)
    ExpectPoint(p, 6, 12);
    p /= 4; // (1.5, 3)
    ExpectPoint(p, 1.5, 3);

    ExpectPoint(CPointD(1, 2) + CSizeD(0.5, -1), 1.5, 1);
    ExpectPoint(CPointD(1, 2) - CSizeD(0.5, -1), 0.5, 3);
    ExpectPoint(-CPointD(1, -2), -1, 2);
    ExpectPoint(CPointD(1, -2) * 2, 2, -4);
    ExpectPoint(CPointD(1, -2) / 4, 0.25, -0.5);

    // Point minus point is a size: (5 - 1, 7 - 2).
    const CSizeD d = CPointD(5, 7) - CPointD(1, 2);
    EXPECT_EQ(d.cx, 4);
    EXPECT_EQ(d.cy, 5);

    p = CPointD(1, 1);
    p.Offset(2, 3);
    ExpectPoint(p, 3, 4);
    p.Offset(CPointD(-1, -1));
    ExpectPoint(p, 2, 3);
    p.Offset(CSizeD(0.5, 0.5));
    ExpectPoint(p, 2.5, 3.5);
    p.Swap();
    ExpectPoint(p, 3.5, 2.5);
    p.SetPointEmpty();
    ExpectPoint(p, 0, 0);

    EXPECT_EQ(CPointD(2, 3).DotProduct(CPointD(4, -5)), -7); // 8 - 15
    ExpectPoint(CPointD(1, 2).MidPoint(CPointD(4, 8)), 2.5, 5);
    EXPECT_EQ(CPointD(1, 1).Distance(CPointD(4, 5)), 5); // 3-4-5 triangle
}

TEST(CSizeD, Arithmetic)
{
    CSizeD s(1, 2);
    s += CSizeD(3, 4);
    EXPECT_EQ(s.cx, 4);
    EXPECT_EQ(s.cy, 6);
    s -= CSizeD(1, 1);
    s *= 2; // (6, 10)
    s /= 4; // (1.5, 2.5)
    EXPECT_EQ(s.cx, 1.5);
    EXPECT_EQ(s.cy, 2.5);

    const CSizeD sum = CSizeD(1, 2) + CSizeD(3, 5);
    const CSizeD diff = CSizeD(1, 2) - CSizeD(3, 5);
    const CSizeD neg = -CSizeD(1, -2);
    const CSizeD times = CSizeD(1, -2) * 3;
    const CSizeD over = CSizeD(1, -2) / 2;
    EXPECT_EQ(sum.cx, 4);
    EXPECT_EQ(sum.cy, 7);
    EXPECT_EQ(diff.cx, -2);
    EXPECT_EQ(diff.cy, -3);
    EXPECT_EQ(neg.cx, -1);
    EXPECT_EQ(neg.cy, 2);
    EXPECT_EQ(times.cx, 3);
    EXPECT_EQ(times.cy, -6);
    EXPECT_EQ(over.cx, 0.5);
    EXPECT_EQ(over.cy, -1);

    // Size minus point is a point: (5 - 1, 7 - 2).
    ExpectPoint(CSizeD(5, 7) - CPointD(1, 2), 4, 5);

    EXPECT_EQ(CSizeD(2, 3).DotProduct(CSizeD(4, -5)), -7);
    s = CSizeD(1, 9);
    s.Swap();
    EXPECT_EQ(s.cx, 9);
    EXPECT_EQ(s.cy, 1);
    s.SetSizeEmpty();
    EXPECT_EQ(s.cx, 0);
    EXPECT_EQ(s.cy, 0);
}

// ---- Angles, nearest points, moves

TEST(CPointD, GetAngleCountsCounterClockwiseOnAYDownDrawing)
{
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        CPointD from, to;
        double angle;
    };
    const Case cases[] = {
        {"right", {0, 0}, {1, 0}, 0},
        {"up the screen (-y)", {0, 0}, {0, -1}, pi / 2},
        {"left", {0, 0}, {-1, 0}, pi},
        {"down the screen (+y)", {0, 0}, {0, 1}, 3 * pi / 2},
        {"up and right", {0, 0}, {1, -1}, pi / 4},
        // atan2(-1, -1) = -3 pi / 4, brought up by 2 pi.
        {"down and left, away from the origin", {5, 5}, {4, 6}, 5 * pi / 4},
        {"down and right", {2, 2}, {3, 3}, 7 * pi / 4},
    };
    for (const Case& c : cases) {
        const double a = c.from.GetAngle(c.to);
        EXPECT_NEAR(a, c.angle, 1e-15) << c.name;
        EXPECT_GE(a, 0.0) << c.name;
        EXPECT_LT(a, 2 * pi) << c.name;
    }
}

TEST(CPointD, NearestPointOnSegment)
{
    struct Case {
        const char* name;
        CPointD p, a, b, expected;
    };
    const Case cases[] = {
        {"above the middle", {5, 5}, {0, 0}, {10, 0}, {5, 0}},
        {"before the start", {-3, 4}, {0, 0}, {10, 0}, {0, 0}},
        {"past the end", {12, 1}, {0, 0}, {10, 0}, {10, 0}},
        // d = (4, 4), v = (0, 4), t = 16, d.d = 32: a + d * 0.5.
        {"off a diagonal", {0, 4}, {0, 0}, {4, 4}, {2, 2}},
        {"segment of no length", {7, 7}, {2, 2}, {2, 2}, {2, 2}},
        {"exactly at the end", {10, 0}, {0, 0}, {10, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        const CPointD n = c.p.NearestPointOnSegment(c.a, c.b);
        EXPECT_EQ(n.x, c.expected.x) << c.name;
        EXPECT_EQ(n.y, c.expected.y) << c.name;
    }
}

TEST(CPointD, MoveTowardPlacesThePointAlongTheDirection)
{
    // From (1, 1) toward (4, 5): distance 5, direction (0.6, 0.8); half the distance lands on
    // the mid-point (2.5, 3).
    CPointD q(4, 5);
    CPointD(1, 1).MoveToward(q, 2.5);
    EXPECT_NEAR(q.x, 2.5, 1e-12);
    EXPECT_NEAR(q.y, 3.0, 1e-12);

    // Straight up the screen: (0, -10) is pulled in to 3 away from the origin.
    CPointD up(0, -10);
    CPointD(0, 0).MoveToward(up, 3);
    EXPECT_NEAR(up.x, 0.0, 1e-12);
    EXPECT_NEAR(up.y, -3.0, 1e-12);

    // Further than the point: (2, 0) toward (1, 0) by 4 lands at (-2, 0).
    CPointD left(1, 0);
    CPointD(2, 0).MoveToward(left, 4);
    EXPECT_NEAR(left.x, -2.0, 1e-12);
    EXPECT_NEAR(left.y, 0.0, 1e-12);
}

// ---- Rounding

TEST(CPointD, SnapAndRounding)
{
    // Step 0.5: 1.2 is 2.4 steps -> 2 steps; -1.3 is -2.6 steps -> -3 steps.
    CPointD p(1.2, -1.3);
    p.SnapToGrid(0.5);
    ExpectPoint(p, 1.0, -1.5);

    struct Case {
        double x, y;
        int ix, iy;
    };
    // Halves away from zero; just below a half goes toward zero.
    const Case cases[] = {
        {0.5, -0.5, 1, -1},
        {1.49, -1.5, 1, -2},
        {2.5, -2.4999, 3, -2},
        {-0.0, 0.49, 0, 0},
    };
    for (const Case& c : cases) {
        const CPoint ip = CPointD(c.x, c.y).ToPoint();
        EXPECT_EQ(ip.x, c.ix) << c.x;
        EXPECT_EQ(ip.y, c.iy) << c.y;
        const CSize is = CSizeD(c.x, c.y).ToSize();
        EXPECT_EQ(is.cx, c.ix) << c.x;
        EXPECT_EQ(is.cy, c.iy) << c.y;
    }
    EXPECT_EQ(CRectD(0.5, -0.5, 1.49, -1.5).ToRect(), CRect(1, -1, 1, -2));
}

// ---- Rectangles

TEST(CRectD, EmptyMeansZeroWidthOrHeightOnly)
{
    struct Case {
        CRectD r;
        bool empty, null;
    };
    const Case cases[] = {
        {{0, 0, 5, 0}, true, false},
        {{0, 0, -5, 3}, false, false}, // negative width is not empty
        {{0, 0, 0, 0}, true, true},
        {{3, 1, 3, 7}, true, false},
        {{1, 1, 2, 2}, false, false},
        {{0, 0, 0, -0.0}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.IsRectEmpty(), c.empty) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
        EXPECT_EQ(c.r.IsRectNull(), c.null) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
}

TEST(CRectD, CornersAndCentres)
{
    // Width 4, height 8.
    const CRectD r(1, 2, 5, 10);
    EXPECT_EQ(r.Width(), 4);
    EXPECT_EQ(r.Height(), 8);
    EXPECT_EQ(r.Size().cx, 4);
    EXPECT_EQ(r.Size().cy, 8);
    ExpectPoint(r.TopLeft(), 1, 2);
    ExpectPoint(r.TopRight(), 5, 2);
    ExpectPoint(r.BottomLeft(), 1, 10);
    ExpectPoint(r.BottomRight(), 5, 10);
    ExpectPoint(r.TopCenter(), 3, 2);
    ExpectPoint(r.BottomCenter(), 3, 10);
    ExpectPoint(r.LeftCenter(), 1, 6);
    ExpectPoint(r.RightCenter(), 5, 6);
    ExpectPoint(r.CenterPoint(), 3, 6);

    // Not normalised: width -4 and height -8 are signed, the centre is the same.
    const CRectD inverted(5, 10, 1, 2);
    EXPECT_EQ(inverted.Width(), -4);
    EXPECT_EQ(inverted.Height(), -8);
    ExpectPoint(inverted.CenterPoint(), 3, 6);
    ExpectPoint(inverted.TopCenter(), 3, 10);
}

TEST(CRectD, PtInRect)
{
    const CRectD r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(CPointD(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPointD(10, 10))); // inclusive on the right and bottom too
    EXPECT_TRUE(r.PtInRect(CPointD(5, 10)));
    EXPECT_FALSE(r.PtInRect(CPointD(10.0000001, 5)));
    EXPECT_FALSE(r.PtInRect(CPointD(5, -0.0000001)));
    // Taken as it stands: an inverted rectangle holds nothing.
    EXPECT_FALSE(CRectD(10, 10, 0, 0).PtInRect(CPointD(5, 5)));

    struct Case {
        const char* name;
        CPointD p;
        bool inside;
    };
    // Tolerance 0.5; the differences are exact in binary.
    const Case cases[] = {
        {"beyond right by less", {10.25, 5}, true},
        {"beyond right by the tolerance", {10.5, 5}, false},
        {"beyond left by less", {-0.25, 5}, true},
        {"beyond left by the tolerance", {-0.5, 5}, false},
        {"beyond top by less", {5, -0.25}, true},
        {"beyond bottom by the tolerance", {5, 10.5}, false},
        {"inside", {5, 5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.PtInRect(c.p, 0.5), c.inside) << c.name;
}

TEST(CRectD, SettingInflatingAndOffsetting)
{
    CRectD r;
    r.SetRect(1, 2, 3, 4);
    ExpectRect(r, 1, 2, 3, 4);
    r.SetRect(CPointD(5, 6), CPointD(-1, -2));
    ExpectRect(r, 5, 6, -1, -2);
    r.SetRectEmpty();
    ExpectRect(r, 0, 0, 0, 0);
    r.CopyRect(CRectD(9, 8, 7, 6));
    ExpectRect(r, 9, 8, 7, 6);

    r = CRectD(0, 0, 10, 10);
    r.InflateRect(1, 2);
    ExpectRect(r, -1, -2, 11, 12);
    r = CRectD(0, 0, 10, 10);
    r.InflateRect(CSizeD(1, 2));
    ExpectRect(r, -1, -2, 11, 12);
    r = CRectD(0, 0, 10, 10);
    r.InflateRect(CRectD(1, 2, 3, 4));
    ExpectRect(r, -1, -2, 13, 14);
    r = CRectD(0, 0, 10, 10);
    r.InflateRect(1, 2, 3, 4);
    ExpectRect(r, -1, -2, 13, 14);

    r = CRectD(0, 0, 10, 10);
    r.DeflateRect(1, 2);
    ExpectRect(r, 1, 2, 9, 8);
    r = CRectD(0, 0, 10, 10);
    r.DeflateRect(CSizeD(1, 2));
    ExpectRect(r, 1, 2, 9, 8);
    r = CRectD(0, 0, 10, 10);
    r.DeflateRect(CRectD(1, 2, 3, 4));
    ExpectRect(r, 1, 2, 7, 6);
    r = CRectD(0, 0, 10, 10);
    r.DeflateRect(1, 2, 3, 4);
    ExpectRect(r, 1, 2, 7, 6);

    r = CRectD(0, 0, 10, 10);
    r.OffsetRect(1, 2);
    ExpectRect(r, 1, 2, 11, 12);
    r.OffsetRect(CPointD(-1, -1));
    ExpectRect(r, 0, 1, 10, 11);
    r.OffsetRect(CSizeD(0.5, 0));
    ExpectRect(r, 0.5, 1, 10.5, 11);

    r = CRectD(10, 8, 2, 4);
    r.NormalizeRect();
    ExpectRect(r, 2, 4, 10, 8);
    r = CRectD(2, 8, 10, 4); // only the vertical pair is swapped
    r.NormalizeRect();
    ExpectRect(r, 2, 4, 10, 8);
}

TEST(CRectD, Operators)
{
    const CRectD r(1, 2, 3, 4);
    ExpectRect(r * 2, 2, 4, 6, 8);
    ExpectRect(r / 2, 0.5, 1, 1.5, 2);
    ExpectRect(CRectD(-1, 2, 3, -4) * -1, 1, -2, -3, 4); // about the origin, not normalised
    CRectD s = r;
    s *= 10;
    ExpectRect(s, 10, 20, 30, 40);
    s /= 10;
    ExpectRect(s, 1, 2, 3, 4);

    ExpectRect(r + CPointD(1, 1), 2, 3, 4, 5);
    ExpectRect(r + CSizeD(1, 1), 2, 3, 4, 5);
    ExpectRect(r - CPointD(1, 1), 0, 1, 2, 3);
    ExpectRect(r - CSizeD(1, 1), 0, 1, 2, 3);
    ExpectRect(r + CRectD(1, 1, 2, 2), 0, 1, 5, 6);   // inflated
    ExpectRect(r - CRectD(0.5, 0.5, 1, 1), 1.5, 2.5, 2, 3); // deflated
    ExpectRect(r, 1, 2, 3, 4);                          // the binary forms left r alone

    s = r;
    s += CPointD(1, 1);
    ExpectRect(s, 2, 3, 4, 5);
    s -= CSizeD(1, 1);
    ExpectRect(s, 1, 2, 3, 4);
    s += CRectD(1, 1, 2, 2);
    ExpectRect(s, 0, 1, 5, 6);
    s -= CRectD(1, 1, 2, 2);
    ExpectRect(s, 1, 2, 3, 4);
    s += CSizeD(1, 0);
    s -= CPointD(1, 0);
    ExpectRect(s, 1, 2, 3, 4);
}

TEST(CRectD, IntersectReturnsTrueWhenEmpty)
{
    struct Case {
        const char* name;
        CRectD a, b, expected;
        bool empty;
    };
    const Case cases[] = {
        // left max(0, 10) = 10, right min(10, 20) = 10: a line, so empty.
        {"sharing an edge", {0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, true},
        // left 20 > right 10 and top 20 > bottom 10: both axes zeroed.
        {"apart on both axes", {0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}, true},
        {"overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, false},
        // Only the x axis lacks overlap: left and right zeroed, top 2 and bottom 8 kept.
        {"apart on x only", {0, 0, 10, 10}, {20, 2, 30, 8}, {0, 2, 0, 8}, true},
        {"touching at a corner", {0, 0, 10, 10}, {10, 10, 20, 20}, {10, 10, 10, 10}, true},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, false},
        // Not normalised first: (10, 10, 0, 0) gives left 10 > right 0, top 10 > bottom 0.
        {"inverted operand", {10, 10, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        CRectD r(99, 99, 99, 99);
        EXPECT_EQ(r.IntersectRect(c.a, c.b), c.empty) << c.name;
        EXPECT_FALSE(r != c.expected) << c.name;

        const CRectD viaOperator = c.a & c.b;
        EXPECT_FALSE(viaOperator != c.expected) << c.name;
        CRectD inPlace = c.a;
        inPlace &= c.b;
        EXPECT_FALSE(inPlace != c.expected) << c.name;
    }
}

TEST(CRectD, IntersectIntoAnOperand)
{
    CRectD r(0, 0, 10, 10);
    EXPECT_FALSE(r.IntersectRect(r, CRectD(5, 5, 15, 15)));
    ExpectRect(r, 5, 5, 10, 10);
    CRectD s(5, 5, 15, 15);
    EXPECT_FALSE(s.IntersectRect(CRectD(0, 0, 10, 10), s));
    ExpectRect(s, 5, 5, 10, 10);
}

TEST(CRectD, UnionLeavesEmptyOperandsOut)
{
    struct Case {
        const char* name;
        CRectD a, b, expected;
        bool empty;
    };
    const Case cases[] = {
        {"empty with a rectangle", {0, 0, 5, 0}, {1, 1, 2, 2}, {1, 1, 2, 2}, false},
        {"rectangle with an empty", {1, 1, 2, 2}, {3, 3, 3, 9}, {1, 1, 2, 2}, false},
        {"two empties", {0, 0, 5, 0}, {3, 3, 3, 9}, {0, 0, 0, 0}, true},
        {"two rectangles", {0, 0, 1, 1}, {5, -2, 6, 3}, {0, -2, 6, 3}, false},
        // A horizontal line's extent (height 0) disappears from a union.
        {"a line's extent", {0, 0, 1, 1}, {-5, 0.5, 10, 0.5}, {0, 0, 1, 1}, false},
        // Negative width is not empty: min/max of the values as they stand.
        {"inverted operand", {0, 0, -5, 3}, {1, 1, 2, 2}, {0, 0, 2, 3}, false},
    };
    for (const Case& c : cases) {
        CRectD r(99, 99, 99, 99);
        EXPECT_EQ(r.UnionRect(c.a, c.b), c.empty) << c.name;
        EXPECT_FALSE(r != c.expected) << c.name;

        const CRectD viaOperator = c.a | c.b;
        EXPECT_FALSE(viaOperator != c.expected) << c.name;
        CRectD inPlace = c.a;
        inPlace |= c.b;
        EXPECT_FALSE(inPlace != c.expected) << c.name;
    }
}

TEST(CRectD, ExtendTakesInWhatUnionLeavesOut)
{
    CRectD r(0, 0, 1, 1);
    r.ExtendRect(CRectD(-5, 0.5, 10, 0.5)); // the line that a union drops
    ExpectRect(r, -5, 0, 10, 1);

    r = CRectD(0, 0, 1, 1);
    r.ExtendRect(CPointD(-2, 5));
    ExpectRect(r, -2, 0, 1, 5);
    r.ExtendRect(CRectD(3, -1, 4, 0));
    ExpectRect(r, -2, -1, 4, 5);
}

TEST(CPointDArray, BoundingRect)
{
    CPointDArray points;
    ExpectRect(points.GetBoundingRect(), 0, 0, 0, 0);

    points.Add(CPointD(3, 4));
    ExpectRect(points.GetBoundingRect(), 3, 4, 3, 4);

    // Far from the origin, so a start from zero would show.
    points.RemoveAll();
    points.Add(CPointD(12, 15));
    points.Add(CPointD(11, 17));
    points.Add(CPointD(14, 13));
    ExpectRect(points.GetBoundingRect(), 11, 13, 14, 17);
}

// ---- Archive form

TEST(GeometryDArchive, BytesAreTheDoublesInOrder)
{
    const Bytes bytes = StoreWith([](CArchive& ar) {
        ar << CPointD(1.0, -2.0) << CSizeD(2.0, 1.0) << CRectD(1.0, 2.0, 3.0, 4.0);
    });
    // IEEE 754, little-endian: 1.0 = 3FF0..., -2.0 = C000..., 2.0 = 4000..., 3.0 = 4008...,
    // 4.0 = 4010...
    const Bytes one = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    const Bytes minusTwo = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    const Bytes two = {0, 0, 0, 0, 0, 0, 0x00, 0x40};
    const Bytes three = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
    const Bytes four = {0, 0, 0, 0, 0, 0, 0x10, 0x40};
    Bytes expected;
    for (const Bytes* part : {&one, &minusTwo, &two, &one, &one, &two, &three, &four})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(bytes, expected); // 16 + 16 + 32 bytes, no tag or count
}

TEST(GeometryDArchive, RoundTripIsBitIdentical)
{
    const double denormal = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    const CPointD p(-0.0, 1.0 / 3.0);
    const CSizeD s(denormal, -inf);
    const CRectD r(-0.0, 7.25, -3.5, 1e300); // not normalised, with a negative zero

    const Bytes bytes = StoreWith([&](CArchive& ar) { ar << p << s << r; });
    ASSERT_EQ(bytes.size(), 64u);

    Loader in(bytes);
    CPointD p2(5, 5);
    CSizeD s2(5, 5);
    CRectD r2(5, 5, 5, 5);
    in.ar >> p2 >> s2 >> r2;
    EXPECT_EQ(Bits(p2.x), Bits(-0.0));
    EXPECT_EQ(Bits(p2.y), Bits(1.0 / 3.0));
    EXPECT_EQ(Bits(s2.cx), Bits(denormal));
    EXPECT_EQ(Bits(s2.cy), Bits(-inf));
    EXPECT_EQ(Bits(r2.left), Bits(-0.0));
    EXPECT_EQ(Bits(r2.top), Bits(7.25));
    EXPECT_EQ(Bits(r2.right), Bits(-3.5));
    EXPECT_EQ(Bits(r2.bottom), Bits(1e300));
}

TEST(GeometryDArchive, ShortInputAndWrongDirectionThrow)
{
    Bytes bytes = StoreWith([](CArchive& ar) { ar << CRectD(1, 2, 3, 4); });
    bytes.pop_back(); // 31 of 32 bytes
    {
        Loader in(bytes);
        CRectD r;
        try {
            in.ar >> r;
            FAIL() << "a truncated rectangle was read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    {
        Loader in(bytes);
        try {
            in.ar << CPointD(1, 2);
            FAIL() << "a point was written to a loading archive";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
        }
    }
}
