#include "model/CCurveSpline.h"

#include "model/tests/GeometryTestKit.h"
#include "platform/ui/CHeadlessDC.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Drawn {
    std::vector<CPoint> moves;
    std::vector<CPoint> lines;
};

Drawn DrawCurve(const CPointDArray& points)
{
    CRecordingDC dc;
    CCurveSpline spline(points);
    spline.ComputeTangents();
    spline.Draw(&dc);
    Drawn drawn;
    for (const CDCRecord& r : dc.GetRecords()) {
        if (r.m_Call == DCCall::MoveTo)
            drawn.moves.push_back(r.m_Points[0]);
        else if (r.m_Call == DCCall::LineTo)
            drawn.lines.push_back(r.m_Points[0]);
    }
    return drawn;
}

// Keeps only the number of lines and the last end point, for curves of many steps.
class CLineCounter : public CHeadlessDC {
public:
    CLineCounter() : CHeadlessDC(CDeviceCaps()) {}
    int m_Lines = 0;
    CPoint m_Last;

protected:
    void OnRecord(CDCRecord& record) override
    {
        if (record.m_Call == DCCall::LineTo) {
            ++m_Lines;
            m_Last = record.m_Points[0];
        }
    }
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override { return nullptr; }
};

} // namespace

// Two points (0, 0) and (100, 0): chord S = (100, 0), ratio 1. The tangent system is
// 2 D0 + D1 = 3 S and D0 + 2 D1 = 3 S; it starts from D0 = D1 = 1.5 S and each Jacobi sweep
// gives D = (3 S - D) / 2, so after ten sweeps D0 = D1 = S (1 + 0.5 (-1/2)^10) = S (1 + 1/2048),
// and the end tangent E0 = 1 x D1. With h + a + b = t, the point at t is
// 100 t + 100 / 2048 t (t - 1) (2 t - 1) along x, y = 0: a hair above 100 t before the middle,
// exactly 50 at t = 0.5, a hair below after it, 100 at t = 1. 100 steps; truncated, the x of
// step k is k for k <= 50, k - 1 for k = 51 .. 99, and 100 for the last.
TEST(CCurveSpline, TwoPointsGiveTheStraightLineBetweenThem)
{
    const Drawn drawn = DrawCurve(Points({{0, 0}, {100, 0}}));
    ASSERT_EQ(drawn.moves, std::vector<CPoint>{CPoint(0, 0)});
    std::vector<CPoint> expected;
    for (int k = 1; k <= 50; ++k)
        expected.emplace_back(k, 0);
    for (int k = 51; k <= 99; ++k)
        expected.emplace_back(k - 1, 0);
    expected.emplace_back(100, 0);
    EXPECT_EQ(drawn.lines, expected);
}

TEST(CCurveSpline, PassesThroughEveryPointWithOneStepPerPixelOfChord)
{
    // Chords (10, 0) and (0, 10): 10 steps each; the curve reaches each point exactly at
    // t = 1, and the second segment starts with a line to its first point.
    const Drawn drawn = DrawCurve(Points({{0, 0}, {10, 0}, {10, 10}}));
    ASSERT_EQ(drawn.moves.size(), 1u);
    ASSERT_EQ(drawn.lines.size(), 21u);
    EXPECT_EQ(drawn.lines[9], CPoint(10, 0));
    EXPECT_EQ(drawn.lines[10], CPoint(10, 0));
    EXPECT_EQ(drawn.lines[20], CPoint(10, 10));
    // A chord shorter than a pixel still gets one step.
    const Drawn tiny = DrawCurve(Points({{0, 0}, {0.5, 0.25}}));
    EXPECT_EQ(tiny.lines, std::vector<CPoint>{CPoint(0, 0)});
}

TEST(CCurveSpline, FewerThanTwoDistinctPointsDrawNothing)
{
    const CPointDArray cases[] = {
        Points({}),
        Points({{5, 5}}),
        Points({{5, 5}, {5, 5}, {5, 5}}),
        Points({{5, 5}, {5 + 1e-12, 5}}),
    };
    for (const CPointDArray& points : cases) {
        CRecordingDC dc;
        CCurveSpline spline(points);
        spline.ComputeTangents();
        spline.Draw(&dc);
        EXPECT_TRUE(dc.GetRecords().empty()) << points.GetSize() << " points";
        EXPECT_LE(spline.GetPointCount(), 1);
    }
}

TEST(CCurveSpline, RepeatedPointsAreMergedInsteadOfDividingByZero)
{
    // Zero-length chords would make a ratio divide by zero; merged, the curve is the one
    // through the distinct points.
    const Drawn plain = DrawCurve(Points({{0, 0}, {100, 0}}));
    const Drawn repeated = DrawCurve(Points({{0, 0}, {0, 0}, {100, 0}, {100, 0}}));
    EXPECT_EQ(repeated.moves, plain.moves);
    EXPECT_EQ(repeated.lines, plain.lines);

    const Drawn three = DrawCurve(Points({{0, 0}, {10, 0}, {10, 10}}));
    const Drawn threeRepeated = DrawCurve(Points({{0, 0}, {10, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(threeRepeated.lines, three.lines);
}

TEST(CCurveSpline, HugeAndNonFiniteCoordinatesStayBounded)
{
    // A chord a billion pixels long is drawn in at most 65,536 steps and ends on its point.
    CLineCounter far;
    CCurveSpline line(Points({{0, 0}, {1e9, 0}}));
    line.ComputeTangents();
    line.Draw(&far);
    EXPECT_EQ(far.m_Lines, 65536);
    EXPECT_EQ(far.m_Last, CPoint(1000000000, 0));
    // Beyond the integer range the coordinates saturate; not-a-number gives 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CLineCounter odd;
    CCurveSpline curve(Points({{0, 0}, {1e300, 0}, {nan, 5}}));
    curve.ComputeTangents();
    curve.Draw(&odd);
    EXPECT_EQ(odd.m_Lines, 65536 + 1 + 5); // capped first segment, line to its start, 5 steps
    EXPECT_EQ(odd.m_Last, CPoint(0, 0));
}
