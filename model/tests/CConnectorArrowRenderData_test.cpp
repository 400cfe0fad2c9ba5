#include "model/CConnectorArrowRenderData.h"

#include "model/CConnectPoint.h"
#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

using namespace PrimitiveRecords;

namespace {

struct Strokes {
    CPointD from1, to1, from2, to2;
};

::testing::AssertionResult SameStrokes(const CConnectorArrowRenderData& arrow, const Strokes& s)
{
    if (!arrow.m_Valid)
        return ::testing::AssertionFailure() << "not valid";
    for (const auto& [actual, expected] : {std::pair{arrow.m_Stroke1From, s.from1}, std::pair{arrow.m_Stroke1To, s.to1},
                                           std::pair{arrow.m_Stroke2From, s.from2}, std::pair{arrow.m_Stroke2To, s.to2}}) {
        auto same = SamePoint(actual, expected);
        if (!same)
            return same;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(CConnectorArrowRenderData, PortArrowsPointInForInletsAndOutForOutlets)
{
    // Schematic scale 1: half length f = 0.03, no gap. Centre (0, 0). Each stroke runs from
    // the back of the head, f + h to one side, to its tip, h to that side.
    struct Case {
        int direction;
        int role;
        Strokes strokes;
    };
    const Strokes pointsRight = {{-0.03, 0.03}, {0.03, 0.0}, {-0.03, -0.03}, {0.03, 0.0}};
    const Strokes pointsLeft = {{0.03, -0.03}, {-0.03, 0.0}, {0.03, 0.03}, {-0.03, 0.0}};
    const Strokes pointsDown = {{-0.03, -0.03}, {0.0, 0.03}, {0.03, -0.03}, {0.0, 0.03}};
    const Strokes pointsUp = {{0.03, 0.03}, {0.0, -0.03}, {-0.03, 0.03}, {0.0, -0.03}};
    const Case cases[] = {
        // Left side: the stub runs to +x, so an inlet points to +x and an outlet to -x.
        {1, 1, pointsRight}, {1, 2, pointsLeft},
        {2, 1, pointsLeft},  {2, 2, pointsRight},
        // Top side: the stub runs down (+y).
        {3, 1, pointsDown},  {3, 2, pointsUp},
        {4, 1, pointsUp},    {4, 2, pointsDown},
    };
    const CPortMarkerFrame frame;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " role " << c.role);
        CConnectorArrowRenderData arrow;
        arrow.SetArrow(frame, c.direction, c.role, CPointD(0.0, 0.0), 0.0);
        EXPECT_TRUE(SameStrokes(arrow, c.strokes));
    }
}

TEST(CConnectorArrowRenderData, NoArrowWithoutSideOrFlow)
{
    const CPortMarkerFrame frame;
    const std::pair<int, int> cases[] = {{0, 1}, {5, 2}, {-1, 1}, {1, 0}, {2, 3}, {3, 4}, {4, 5}};
    for (const auto& [direction, role] : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << direction << " role " << role);
        CConnectorArrowRenderData arrow;
        arrow.SetArrow(frame, 1, 1, CPointD(0.0, 0.0), 0.0); // valid before
        arrow.SetArrow(frame, direction, role, CPointD(0.0, 0.0), 0.0);
        EXPECT_EQ(arrow.m_Valid, 0);
    }
}

TEST(CConnectorArrowRenderData, HeadSizeFollowsTheDrawingScale)
{
    // Schematic: f = 0.03 x schematic scale 2 = 0.06, object scale ignored. Direction 1 inlet at
    // (5, 5) with h = 0.01: stroke 1 (x - f, y + f + h) -> (x + f, y + h).
    CPortMarkerFrame schematic;
    schematic.m_SchematicScale = 2.0;
    schematic.m_ObjectScale = 3.0;
    CConnectorArrowRenderData arrow;
    arrow.SetArrow(schematic, 1, 1, CPointD(5.0, 5.0), 0.01);
    EXPECT_TRUE(SameStrokes(arrow, {{4.94, 5.07}, {5.06, 5.01}, {4.94, 4.93}, {5.06, 4.99}}));

    // Floor plan: f = 2 x floor-plan scale 0.5 x object scale 0.25 = 0.25.
    CPortMarkerFrame floorPlan;
    floorPlan.m_bFloorPlan = true;
    floorPlan.m_FloorPlanScale = 0.5;
    floorPlan.m_ObjectScale = 0.25;
    floorPlan.m_SchematicScale = 7.0;
    arrow.SetArrow(floorPlan, 1, 1, CPointD(0.0, 0.0), 0.0);
    EXPECT_TRUE(SameStrokes(arrow, {{-0.25, 0.25}, {0.25, 0.0}, {-0.25, -0.25}, {0.25, 0.0}}));
}

TEST(CConnectorArrowRenderData, HeadAlongARoute)
{
    // Pointing -x at (1, 2), f 0.5, h 0.1: stroke 1 from (x + f, y - f - h) to (x - f, y - h),
    // stroke 2 from (x + f, y + f + h) to (x - f, y + h).
    CConnectorArrowRenderData arrow;
    arrow.SetHead(CPointD(1.0, 2.0), CPointD(-1.0, 0.0), 0.5, 0.1);
    EXPECT_TRUE(SameStrokes(arrow, {{1.5, 1.4}, {0.5, 1.9}, {1.5, 2.6}, {0.5, 2.1}}));
    arrow.Reset();
    EXPECT_EQ(arrow.m_Valid, 0);
}

TEST(CConnectorArrowRenderData, DrawsTwoStrokesWithTheCallersPen)
{
    Canvas canvas;
    CConnectorArrowRenderData arrow;
    arrow.Draw(canvas.dc);
    EXPECT_TRUE(canvas.target.GetRecords().empty());

    arrow.SetHead(CPointD(1.0, 2.0), CPointD(-1.0, 0.0), 0.5, 0.1);
    arrow.Draw(canvas.dc);
    // (1.5, 1.4) -> (0.5, 1.9); (1.5, 2.6) -> (0.5, 2.1), at 100 pixels per inch
    const auto lines = canvas.target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(150, 140));
    EXPECT_EQ(lines[0].m_Points[0], CPoint(50, 190));
    EXPECT_EQ(lines[1].m_State.m_Position, CPoint(150, 260));
    EXPECT_EQ(lines[1].m_Points[0], CPoint(50, 210));
    EXPECT_TRUE(canvas.target.GetRecords(DCCall::SelectPen).empty());
}
