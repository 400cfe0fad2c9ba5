#include "model/CMyDC.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/project/CProject.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CProjectShapeLine, NewLineGripsAndMoves)
{
    CProject project;
    CProjectShapeLine line(&project, true, 0, 0.01, true, 0xC0C0C0, CPointD(2, 3));
    EXPECT_EQ(line.m_ClassTag, 0x302);
    EXPECT_EQ(line.m_Start, CPointD(2, 3));
    EXPECT_TRUE(line.m_End.IsEqual(CPointD(2.001, 3), 1e-12));
    line.MoveHandle(2, CPointD(0, 1));
    CRectD bounds;
    line.GetBounds(bounds);
    EXPECT_TRUE((bounds).IsEqual(CRectD(0, 1, 2, 3), 1e-12));
    CPointD grip;
    line.GetHandlePosition(grip, 2);
    EXPECT_EQ(grip, CPointD(0, 1));
    EXPECT_EQ(line.GetHandleCursor(1), StandardCursor::Cross);
    line.MoveBy(CPointD(1, 1));
    EXPECT_EQ(line.m_Start, CPointD(3, 4));
    EXPECT_EQ(line.m_End, CPointD(1, 2));
    // Display bounds: widened by the margin 2 x 0.01 + 0.02 = 0.04.
    line.GetDisplayBounds(bounds, false);
    EXPECT_TRUE(bounds.IsEqual(CRectD(0.96, 1.96, 3.04, 4.04), 1e-12));
}

TEST(CProjectShapeLine, OrientationOperations)
{
    CProject project;
    struct Case {
        BYTE operation;
        CPointD start;
        CPointD end;
    };
    // The line (0, 0)-(2, 0) in the frame (0, 0)-(2, 1).
    const Case cases[] = {
        {1, {0, 2}, {0, 0}}, // rotate left: (y, 2 - x)
        {2, {2, 1}, {0, 1}}, // half turn: (2 - x, 1 - y)
        {3, {1, 0}, {1, 2}}, // rotate right: (1 - y, x)
        {4, {2, 0}, {0, 0}}, // mirror left/right
        {5, {0, 0}, {0, 2}}, // main diagonal: (y, x)
        {6, {0, 1}, {2, 1}}, // mirror top/bottom
        {7, {1, 2}, {1, 0}}, // other diagonal: (1 - y, 2 - x)
        {8, {0, 0}, {2, 0}}, // no such operation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        CProjectShapeLine line(&project);
        line.m_End = CPointD(2, 0);
        line.Orient(c.operation, CRectD(0, 0, 2, 1));
        EXPECT_EQ(line.m_Start, c.start);
        EXPECT_EQ(line.m_End, c.end);
    }
    CProjectShapeLine line(&project);
    line.m_Start = CPointD(1, 2);
    line.m_End = CPointD(3, 4);
    line.Scale(2, 0.5);
    EXPECT_EQ(line.m_Start, CPointD(2, 1));
    EXPECT_EQ(line.m_End, CPointD(6, 2));
}

TEST(CProjectShapeLine, BandTest)
{
    CProject project;
    CProjectShapeLine line(&project);
    line.m_Start = CPointD(0, 0);
    line.m_End = CPointD(4, 0);
    // Margin 0.04: the band reaches round(1000 x 0.25 x 0.04) = 10 thousandths either side.
    EXPECT_TRUE(line.IntersectsRect(CRectD(1.9, -0.005, 2.1, 0.005)));
    EXPECT_TRUE(line.IntersectsRect(CRectD(1.9, 0.009, 2.1, 0.02)));
    EXPECT_FALSE(line.IntersectsRect(CRectD(1.9, 0.015, 2.1, 0.03)));
    EXPECT_FALSE(line.IntersectsRect(CRectD(5, -1, 6, 1)));
    // A vertical line has bounds without width: widened by 0.001 before the test.
    line.m_End = CPointD(0, 4);
    EXPECT_TRUE(line.IntersectsRect(CRectD(-0.005, 1.9, 0.005, 2.1)));
}

TEST(CProjectShapeLine, ArrowHeadGeometryAndGrip)
{
    CProject project;
    CProjectShapeLineArrow arrow(&project);
    EXPECT_EQ(arrow.m_ClassTag, 0x30C);
    arrow.m_Start = CPointD(0, 0);
    arrow.m_End = CPointD(4, 0);
    EXPECT_EQ(arrow.GetHandleCount(), 3);
    // Pointing right (angle 0): base (4 - 0.2, 0); barbs (3.8, -0.05) and (3.8, 0.05).
    CPointD barb1, barb2;
    arrow.GetBarbs(barb1, barb2);
    EXPECT_TRUE(barb1.IsEqual(CPointD(3.8, -0.05), 1e-12));
    EXPECT_TRUE(barb2.IsEqual(CPointD(3.8, 0.05), 1e-12));
    CPointD grip;
    arrow.GetHandlePosition(grip, 3);
    EXPECT_TRUE(grip.IsEqual(barb1, 1e-12));
    // Grip 3 to (3.5, -0.1): length 0.5, half width 0.1.
    arrow.MoveHandle(3, CPointD(3.5, -0.1));
    EXPECT_NEAR(arrow.m_ArrowLength, 0.5, 1e-12);
    EXPECT_NEAR(arrow.m_ArrowHalfWidth, 0.1, 1e-12);
    CRectD bounds;
    arrow.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsEqual(CRectD(0, -0.1, 4, 0.1), 1e-12));

    // A 45-degree arrow keeps its head when moved.
    CProjectShapeLineArrow diagonal(&project);
    diagonal.m_End = CPointD(1, -1);
    CPointD before1, before2;
    diagonal.GetBarbs(before1, before2);
    diagonal.MoveBy(CPointD(2, 3));
    CPointD after1, after2;
    diagonal.GetBarbs(after1, after2);
    EXPECT_TRUE(after1.IsEqual(CPointD(before1.x + 2, before1.y + 3), 1e-12));
    // Up and to the right (angle 45 degrees): base (1 - 0.2 cos 45, -1 + 0.2 sin 45).
    const double c = 0.2 * std::sqrt(0.5);
    EXPECT_TRUE(before1.IsEqual(CPointD(1 - c - 0.05 * std::sqrt(0.5), -1 + c - 0.05 * std::sqrt(0.5)), 1e-12));
}

TEST(CProjectShapeLine, ArrowHeadIsHitAndDrawn)
{
    CProject project;
    CProjectShapeLineArrow arrow(&project);
    arrow.m_Start = CPointD(0, 0);
    arrow.m_End = CPointD(4, 0);
    arrow.m_ArrowHalfWidth = 0.2;
    // Off the line's band (0.01 either side) but inside the filled head; 0.028 from the
    // nearer barb stroke x + y = 4, beyond its band.
    const CRectD inHead(3.9, 0.04, 3.91, 0.05);
    EXPECT_TRUE(arrow.IntersectsRect(inHead));
    arrow.m_bFilled = false;
    EXPECT_FALSE(arrow.IntersectsRect(inHead));

    arrow.m_bFilled = true;
    arrow.m_LineColour = 0x0000FF;
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    arrow.Draw(dc);
    const std::vector<CDCRecord> heads = target.GetRecords(DCCall::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    // The solid head takes the line colour; (4, 0) -> (384, 0), barbs (3.8, -0.2) -> (365, -19).
    EXPECT_EQ(heads[0].m_State.m_Brush.lbColor, 0x0000FFu);
    EXPECT_EQ(heads[0].m_Points[0], CPoint(384, 0));
    EXPECT_EQ(heads[0].m_Points[1], CPoint(365, -19));
    EXPECT_EQ(target.GetRecords(DCCall::LineTo).size(), 1u);
}
