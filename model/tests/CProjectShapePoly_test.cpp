#include "model/CMyDC.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapePolyline.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/project/CProject.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

template <class T> T MakePolyShape(CProject* project, std::initializer_list<CPointD> points, bool filled)
{
    T shape(project);
    for (const CPointD& p : points)
        shape.m_Points.Add(p);
    shape.m_bFilled = filled;
    return shape;
}

} // namespace

TEST(CProjectShapePoly, VerticesAreAddedAndTheLastClickDropped)
{
    CProject project;
    CProjectShapePolyline line(&project, true, 0, 0.01, false, 0xC0C0C0, CPointD(1, 1));
    ASSERT_EQ(line.m_Points.GetSize(), 2);
    EXPECT_TRUE(line.m_Points[1].IsEqual(CPointD(1.001, 1.001), 1e-12));
    // Two clicks at one place (within 0.0001) add one vertex.
    line.AddPoint(CPointD(2, 2));
    line.AddPoint(CPointD(2.00005, 2));
    EXPECT_EQ(line.m_Points.GetSize(), 3);
    // The ending double click keeps 3 vertices; with 4 the last goes.
    line.RemoveLastPoint();
    EXPECT_EQ(line.m_Points.GetSize(), 3);
    line.AddPoint(CPointD(3, 1));
    line.RemoveLastPoint();
    EXPECT_EQ(line.m_Points.GetSize(), 3);
    EXPECT_EQ(line.GetHandleCount(), 3);
    CPointD grip;
    line.GetHandlePosition(grip, 3);
    EXPECT_EQ(grip, CPointD(2, 2));
    line.MoveHandle(3, CPointD(5, 0));
    CRectD bounds;
    line.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsEqual(CRectD(1, 0, 5, 1.001), 1e-12));
}

TEST(CProjectShapePoly, PolygonSelectionTests)
{
    CProject project;
    // The triangle (0, 0), (4, 0), (0, 4); the closing edge runs from (0, 4) back to (0, 0).
    const auto hollow = MakePolyShape<CProjectShapePolygon>(&project, {{0, 0}, {4, 0}, {0, 4}}, false);
    const auto filled = MakePolyShape<CProjectShapePolygon>(&project, {{0, 0}, {4, 0}, {0, 4}}, true);
    const CRectD acrossClosingEdge(-0.005, 1.9, 0.005, 2.1);
    const CRectD inside(0.9, 0.9, 1.1, 1.1);
    const CRectD outsideNearHypotenuse(2.5, 2.5, 2.6, 2.6); // x + y > 4, inside the bounds
    EXPECT_TRUE(hollow.IntersectsRect(acrossClosingEdge));
    EXPECT_FALSE(hollow.IntersectsRect(inside));
    EXPECT_TRUE(filled.IntersectsRect(inside));
    EXPECT_FALSE(filled.IntersectsRect(outsideNearHypotenuse));
    EXPECT_FALSE(hollow.IntersectsRect(outsideNearHypotenuse));
    // A rectangle reaching outside the display bounds hits a filled polygon.
    EXPECT_TRUE(filled.IntersectsRect(CRectD(3.5, 3.5, 5, 5)));
    // The polyline of the same vertices has no closing edge.
    const auto open = MakePolyShape<CProjectShapePolyline>(&project, {{0, 0}, {4, 0}, {0, 4}}, false);
    EXPECT_FALSE(open.IntersectsRect(acrossClosingEdge));
    EXPECT_TRUE(open.IntersectsRect(CRectD(1.9, 1.9, 2.1, 2.1))); // on the hypotenuse
}

TEST(CProjectShapePoly, ArrowHeadOnTheLastSegment)
{
    CProject project;
    auto arrow = MakePolyShape<CProjectShapePolylineArrow>(&project, {{0, 0}, {2, 0}, {2, 2}}, true);
    EXPECT_EQ(arrow.GetHandleCount(), 4);
    // The last segment points down the screen (angle 270 degrees): base (2, 1.8), barbs
    // (2 - 0.05 x sin 270, 1.8 - 0.05 x cos 270) = (2.05, 1.8) and (1.95, 1.8).
    CPointD barb1, barb2;
    ASSERT_TRUE(arrow.GetBarbs(barb1, barb2));
    EXPECT_TRUE(barb1.IsEqual(CPointD(2.05, 1.8), 1e-12));
    EXPECT_TRUE(barb2.IsEqual(CPointD(1.95, 1.8), 1e-12));
    CPointD grip;
    arrow.GetHandlePosition(grip, 4);
    EXPECT_TRUE(grip.IsEqual(barb1, 1e-12));
    arrow.MoveHandle(4, CPointD(2.1, 1.5));
    EXPECT_NEAR(arrow.m_ArrowLength, 0.5, 1e-12);
    EXPECT_NEAR(arrow.m_ArrowHalfWidth, 0.1, 1e-12);

    // With one vertex there is no head: no barbs, nothing drawn for it, the grip does nothing.
    auto stub = MakePolyShape<CProjectShapePolylineArrow>(&project, {{1, 1}}, true);
    EXPECT_FALSE(stub.GetBarbs(barb1, barb2));
    stub.MoveHandle(2, CPointD(5, 5));
    EXPECT_EQ(stub.m_ArrowLength, 0.2);
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    stub.Draw(dc);
    EXPECT_TRUE(target.GetRecords(DCCall::Polygon).empty());
    arrow.Draw(dc);
    EXPECT_EQ(target.GetRecords(DCCall::Polygon).size(), 1u);
}

TEST(CProjectShapePoly, DrawingClosedAndOpenFigures)
{
    CProject project;
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    auto hollow = MakePolyShape<CProjectShapePolygon>(&project, {{0, 0}, {1, 0}, {0, 1}}, false);
    hollow.Draw(dc);
    const std::vector<CDCRecord> outlines = target.GetRecords(DCCall::Polyline);
    ASSERT_EQ(outlines.size(), 1u);
    // The closed outline returns to the first vertex.
    EXPECT_EQ(outlines[0].m_Points, (std::vector<CPoint>{{0, 0}, {96, 0}, {0, 96}, {0, 0}}));
    target.ClearRecords();
    auto filled = MakePolyShape<CProjectShapePolygon>(&project, {{0, 0}, {1, 0}, {0, 1}}, true);
    filled.Draw(dc);
    ASSERT_EQ(target.GetRecords(DCCall::Polygon).size(), 1u);
    EXPECT_EQ(target.GetRecords(DCCall::Polygon)[0].m_Points.size(), 3u);
}
