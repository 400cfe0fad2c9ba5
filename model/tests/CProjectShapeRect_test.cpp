#include "model/CMyDC.h"
#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeRect.h"
#include "model/CProjectShapeRoundRect.h"
#include "model/CProjectShapeRoundSquare.h"
#include "model/CProjectShapeSquare.h"
#include "model/project/CProject.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

// A rectangle-family shape of the project with the given figure.
template <class T> T MakeRectShape(CProject* project, const CRectD& r, bool filled)
{
    T shape(project);
    shape.m_Rect = r;
    shape.m_bFilled = filled;
    return shape;
}

} // namespace

TEST(CProjectShapeRect, NewRectangleIsTinyUntilDragged)
{
    CProject project;
    CProjectShapeRect rect(&project, true, 0x0000FF, 0.02, false, 0xC0C0C0, CPointD(2, 3));
    EXPECT_EQ(rect.m_ClassTag, 0x303);
    EXPECT_TRUE(rect.m_Rect.IsEqual(CRectD(2, 3, 2.001, 3.001), 1e-12));
    EXPECT_EQ(rect.GetHandleCount(), 8);
    // Dragging grip 5 (bottom-right) shapes it.
    rect.MoveHandle(5, CPointD(6, 5));
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(2, 3, 6, 5), 1e-12));
    // Past the right edge with grip 1: stored inverted, bounds normalised.
    rect.MoveHandle(1, CPointD(7, 4));
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(7, 4, 6, 5), 1e-12));
    CRectD bounds;
    rect.GetBounds(bounds);
    EXPECT_TRUE((bounds).IsEqual(CRectD(6, 4, 7, 5), 1e-12));
    // The next orientation normalises what is stored: a half turn in the frame (6, 4)-(7, 5)
    // takes (7, 4) to (6, 5) and (6, 5) to (7, 4).
    rect.Orient(2, CRectD(6, 4, 7, 5));
    EXPECT_TRUE((rect.m_Rect).IsEqual(CRectD(6, 4, 7, 5), 1e-12));
}

TEST(CProjectShapeRect, GripsPositionsCursorsAndMoves)
{
    CProject project;
    auto rect = MakeRectShape<CProjectShapeRect>(&project, CRectD(0, 0, 4, 2), true);
    struct Case {
        int grip;
        CPointD at;
        StandardCursor cursor;
        CPointD to;
        CRectD after;
    };
    const Case cases[] = {
        {1, {0, 0}, StandardCursor::SizeNWSE, {-1, -1}, {-1, -1, 4, 2}},
        {2, {2, 0}, StandardCursor::SizeNS, {9, -1}, {0, -1, 4, 2}},
        {3, {4, 0}, StandardCursor::SizeNESW, {5, -1}, {0, -1, 5, 2}},
        {4, {4, 1}, StandardCursor::SizeWE, {5, 9}, {0, 0, 5, 2}},
        {5, {4, 2}, StandardCursor::SizeNWSE, {5, 3}, {0, 0, 5, 3}},
        {6, {2, 2}, StandardCursor::SizeNS, {9, 3}, {0, 0, 4, 3}},
        {7, {0, 2}, StandardCursor::SizeNESW, {-1, 3}, {-1, 0, 4, 3}},
        {8, {0, 1}, StandardCursor::SizeWE, {-1, 9}, {-1, 0, 4, 2}},
        {9, {0, 0}, StandardCursor::SizeAll, {9, 9}, {0, 0, 4, 2}}, // no such grip: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        rect.m_Rect = CRectD(0, 0, 4, 2);
        CPointD at;
        rect.GetHandlePosition(at, c.grip);
        EXPECT_EQ(at, c.at);
        EXPECT_EQ(rect.GetHandleCursor(c.grip), c.cursor);
        EXPECT_EQ(rect.MoveHandle(c.grip, c.to), c.grip);
        EXPECT_TRUE(rect.m_Rect.IsEqual(c.after, 1e-12));
    }
}

TEST(CProjectShapeRect, SquaresKeepTheShorterSide)
{
    CProject project;
    struct Case {
        const char* name;
        int grip;
        CPointD to;
        CRectD after;
    };
    // The square (0, 0)-(3, 3).
    const Case cases[] = {
        // Top-left to (1, 2): 2 wide, 1 high; the width takes the height: left = 3 - 1.
        {"Top-left, wider", 1, {1, 2}, {2, 2, 3, 3}},
        // Top-left to (2, 0): 1 wide, 3 high; the height takes the width: top = 3 - 1.
        {"Top-left, higher", 1, {2, 0}, {2, 2, 3, 3}},
        // Top-right (grip 2) to (5, 1): 5 wide, 2 high; right = 0 + 2.
        {"Top-right", 2, {5, 1}, {0, 1, 2, 3}},
        // Bottom-right (grip 3) to (4, 4): 4 x 4, equal: the height takes the width.
        {"Bottom-right", 3, {4, 4}, {0, 0, 4, 4}},
        // Bottom-left (grip 4) to (-1, 1): 4 wide, 1 high; left = 3 - 1.
        {"Bottom-left", 4, {-1, 1}, {2, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto square = MakeRectShape<CProjectShapeSquare>(&project, CRectD(0, 0, 3, 3), true);
        auto circle = MakeRectShape<CProjectShapeCircle>(&project, CRectD(0, 0, 3, 3), true);
        square.MoveHandle(c.grip, c.to);
        circle.MoveHandle(c.grip, c.to);
        EXPECT_TRUE(square.m_Rect.IsEqual(c.after, 1e-12));
        EXPECT_TRUE(circle.m_Rect.IsEqual(c.after, 1e-12));
    }
    auto square = MakeRectShape<CProjectShapeSquare>(&project, CRectD(0, 0, 3, 3), true);
    EXPECT_EQ(square.GetHandleCount(), 4);
    CPointD at;
    square.GetHandlePosition(at, 2);
    EXPECT_EQ(at, CPointD(3, 0)); // the rectangle's grip 3
    EXPECT_EQ(square.GetHandleCursor(2), StandardCursor::SizeNESW);
}

TEST(CProjectShapeRect, RoundingFollowsItsGripAndTheSides)
{
    CProject project;
    auto round = MakeRectShape<CProjectShapeRoundRect>(&project, CRectD(0, 0, 4, 2), true);
    EXPECT_TRUE((round.m_CornerSize).IsEqual(CSizeD(0.2, 0.2), 1e-12));
    EXPECT_EQ(round.GetHandleCount(), 9);
    CPointD grip;
    round.GetHandlePosition(grip, 9);
    EXPECT_EQ(grip, CPointD(0.1, 0.1)); // top-left + half the corner size
    // The rounding grip to (0.5, 0.25): corner 1.0 x 0.5.
    round.MoveHandle(9, CPointD(0.5, 0.25));
    EXPECT_TRUE(round.m_CornerSize.IsEqual(CSizeD(1.0, 0.5), 1e-12));
    // Held within half the width and height: (3, 3) gives 4 x 2, clamped to 3.999 x 1.999.
    round.MoveHandle(9, CPointD(3, 3));
    EXPECT_TRUE(round.m_CornerSize.IsEqual(CSizeD(3.999, 1.999), 1e-12));
    // A width shrunk below the corner width: corner width = width - 0.001.
    round.MoveHandle(4, CPointD(1, 1));
    EXPECT_TRUE(round.m_CornerSize.IsEqual(CSizeD(0.999, 1.999), 1e-12));
    // A quarter turn exchanges corner width and height.
    round.m_Rect = CRectD(0, 0, 4, 2);
    round.m_CornerSize = CSizeD(0.4, 0.2);
    round.Orient(1, CRectD(0, 0, 4, 2));
    EXPECT_TRUE((round.m_Rect).IsEqual(CRectD(0, 0, 2, 4), 1e-12));
    EXPECT_TRUE(round.m_CornerSize.IsEqual(CSizeD(0.2, 0.4), 1e-12));

    // The rounded square keeps both corner values equal (the smaller).
    auto roundSquare = MakeRectShape<CProjectShapeRoundSquare>(&project, CRectD(0, 0, 2, 2), true);
    EXPECT_EQ(roundSquare.GetHandleCount(), 5);
    roundSquare.MoveHandle(5, CPointD(0.5, 0.25));
    EXPECT_TRUE(roundSquare.m_CornerSize.IsEqual(CSizeD(0.5, 0.5), 1e-12));
    // Its insert form clamps at once: a 0.001 square cannot hold a 0.2 corner.
    const CProjectShapeRoundSquare tiny(&project, true, 0, 0.01, true, 0xC0C0C0, CPointD(1, 1));
    EXPECT_LT(tiny.m_CornerSize.cx, 0.001);
    EXPECT_EQ(tiny.m_CornerSize.cx, tiny.m_CornerSize.cy);
}

TEST(CProjectShapeRect, SelectionTests)
{
    CProject project;
    // Line width 0.01: margin 2 x 0.01 + 0.02 = 0.04.
    struct Case {
        const char* name;
        CRectD click;
        bool hollowRect;
        bool filledRect;
        bool filledEllipse;
        bool hollowEllipse;
    };
    // The figure (0, 0)-(4, 2); the display bounds (-0.04, -0.04)-(4.04, 2.04); the outer
    // ellipse centred at (2, 1) with radii 2.04 and 1.04.
    const Case cases[] = {
        // Wholly inside: the hollow figures are not hit.
        {"Inside the middle", {1.9, 0.9, 2.1, 1.1}, false, true, true, false},
        // Across the left side: ((0.01 - 2) / 2.04)^2 = 0.95 < 1 meets the outer ellipse, and the
        // corner (-0.01, 0.9) lies outside the ellipse itself.
        {"On the left side", {-0.01, 0.9, 0.01, 1.1}, true, true, true, true},
        // Nearest point (0.1, 0.1): (1.9 / 2.04)^2 + (0.9 / 1.04)^2 = 1.62 > 1, outside the ellipse.
        {"Inside a corner", {0.05, 0.05, 0.1, 0.1}, false, true, false, false},
        {"Beyond the margin", {4.05, 0.9, 4.1, 1.1}, false, false, false, false},
        {"Inverted click", {2.1, 1.1, 1.9, 0.9}, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeRectShape<CProjectShapeRect>(&project, CRectD(0, 0, 4, 2), false).IntersectsRect(c.click),
                  c.hollowRect);
        EXPECT_EQ(MakeRectShape<CProjectShapeRect>(&project, CRectD(0, 0, 4, 2), true).IntersectsRect(c.click),
                  c.filledRect);
        EXPECT_EQ(MakeRectShape<CProjectShapeEllipse>(&project, CRectD(0, 0, 4, 2), true).IntersectsRect(c.click),
                  c.filledEllipse);
        EXPECT_EQ(MakeRectShape<CProjectShapeEllipse>(&project, CRectD(0, 0, 4, 2), false).IntersectsRect(c.click),
                  c.hollowEllipse);
    }
    // A hollow ellipse is picked on its outline, not inside it.
    const auto ellipse = MakeRectShape<CProjectShapeEllipse>(&project, CRectD(0, 0, 4, 2), false);
    EXPECT_TRUE(ellipse.IntersectsRect(CRectD(1.99, -0.01, 2.01, 0.01))); // the top of the outline
    EXPECT_TRUE(ellipse.IntersectsRect(CRectD(0.58, 0.28, 0.6, 0.3)));    // on the curve, (0.586, 0.293)
    EXPECT_FALSE(ellipse.IntersectsRect(CRectD(1.5, 0.8, 1.6, 0.9)));
    // A rounded rectangle's corner outside the rounding is no hit when filled.
    auto round = MakeRectShape<CProjectShapeRoundRect>(&project, CRectD(0, 0, 4, 2), true);
    round.m_CornerSize = CSizeD(1.0, 1.0);
    EXPECT_FALSE(round.IntersectsRect(CRectD(0.0, 0.0, 0.05, 0.05)));
    EXPECT_TRUE(round.IntersectsRect(CRectD(0.4, 0.4, 0.45, 0.45)));
}

TEST(CProjectShapeRect, DrawingOnTheRecordingDC)
{
    CProject project;
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    auto filled = MakeRectShape<CProjectShapeRect>(&project, CRectD(1, 1, 2, 1.5), true);
    filled.m_LineWidth = 0.05;
    filled.m_LineColour = 0x0000FF;
    filled.m_FillColour = 0x00FF00;
    filled.Draw(dc);
    const std::vector<CDCRecord> rects = target.GetRecords(DCCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // 96 pixels per inch: (96, 96)-(192, 144); pen 0.05 x 96 = 4.8 -> 5 pixels.
    EXPECT_EQ(rects[0].m_Rect, CRect(96, 96, 192, 144));
    EXPECT_EQ(rects[0].m_State.m_Pen.elpWidth, 5u);
    EXPECT_EQ(rects[0].m_State.m_Pen.elpColor, 0x0000FFu);
    EXPECT_EQ(rects[0].m_State.m_Brush.lbColor, 0x00FF00u);

    target.ClearRecords();
    auto hollow = MakeRectShape<CProjectShapeRect>(&project, CRectD(1, 1, 2, 1.5), false);
    hollow.Draw(dc);
    EXPECT_TRUE(target.GetRecords(DCCall::Rectangle).empty());
    EXPECT_EQ(target.GetRecords(DCCall::LineTo).size(), 4u);

    target.ClearRecords();
    auto ellipse = MakeRectShape<CProjectShapeEllipse>(&project, CRectD(1, 1, 2, 1.5), false);
    ellipse.Draw(dc);
    const std::vector<CDCRecord> arcs = target.GetRecords(DCCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The whole outline: start and end at the top centre (1.5, 1).
    EXPECT_EQ(arcs[0].m_Points[0], CPoint(144, 96));
    EXPECT_EQ(arcs[0].m_Points[1], CPoint(144, 96));

    // In black and white a red line is drawn black, not white.
    project.m_ColourScheme = 2;
    target.ClearRecords();
    filled.Draw(dc);
    EXPECT_EQ(target.GetRecords(DCCall::Rectangle)[0].m_State.m_Pen.elpColor, 0u);
}
