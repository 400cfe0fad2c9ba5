#include "model/CConnector.h"

#include "components/pipes/CTeePipeHydronic.h"
#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CMyDC.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/TestProject.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

// Scales used throughout: schematic scale 12.5, so that w0 = 0.02 x 12.5 = 0.25, the gap unit
// L = 4 w0 = 1, the arrow half size f = 0.03 x 12.5 = 0.375 and the tick unit c = 0.02 x 12.5
// = 0.25. The drawing context has 200 pixels per drawing unit, and the test pipes a line width
// of 0.02 (4 pixels, so lines reach H = 2 pixels past their corners).

namespace {

constexpr double Scale = 12.5;

// A pipe with a class colour, style and width of its own, and a wire count the test chooses.
class CDrawnPipe : public CConnector {
    IMPLEMENT_DYNAMIC_INLINE(CDrawnPipe, CConnector)

public:
    explicit CDrawnPipe(CProject* project, std::initializer_list<CPointD> route = {}) : CConnector(project)
    {
        m_ClassTag = 0x211;
        for (const CPointD& p : route)
            m_Route.Add(p);
    }
    CConnector* Clone() const override { return new CDrawnPipe(*this); }
    COLORREF GetDrawColour() const override { return 0x123456; }
    int GetLineStyle(bool printing) const override { return printing ? 7 : 3; }
    double GetLineWidth() const override { return 0.02; }
    int GetWireCount() const override { return m_Wires; }

    int m_Wires = 0;
};

// Wiring: plain colour and fixed style, no arrows, wire marks.
class CTestWire : public CDrawnPipe {
public:
    CTestWire(CProject* project, std::initializer_list<CPointD> route, int wires) : CDrawnPipe(project, route)
    {
        m_bPlainColour = 1;
        m_bFixedLineStyle = 1;
        m_bFlowArrows = 0;
        m_bWireIndicators = 1;
        m_Wires = wires;
    }
};

// A component with four ports that names its terminal at each port and has a fixed tag.
class CTerminalComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CTerminalComponent, CComponent)

public:
    CTerminalComponent(CProject* project, const char* tag, const char* terminal = "")
        : CComponent(project), m_TestTag(tag), m_Terminal(terminal)
    {
        m_ConnectPointArray.SetSize(4);
    }
    int GetConnectPointCount() const override { return 4; }
    void GetTag(CString& out, int = -1) const override { out = m_TestTag; }
    BYTE AnswerPathRequest(void* result, int requestCode, int port) override
    {
        m_Requests.emplace_back(requestCode, port);
        if (m_Terminal.IsEmpty())
            return 1;
        static_cast<CString*>(result)->Format("%s-%d", m_Terminal.GetString(), port);
        return 2;
    }
    void PlacePort(int port, const CPointD& at, BYTE direction)
    {
        CConnectPointDisplayData& display = m_ConnectPointArray[port].m_DisplayData;
        display.m_Offset = CPointD(at.x - m_Position.x, at.y - m_Position.y);
        display.m_Direction = direction;
    }

    CString m_TestTag;
    CString m_Terminal;
    std::vector<std::pair<int, int>> m_Requests; // (request code, port)
};

// A drawn line on the device: where it started and ended.
struct DeviceLine {
    CPoint from;
    CPoint to;
    friend bool operator==(const DeviceLine& a, const DeviceLine& b) { return a.from == b.from && a.to == b.to; }
};

std::ostream& operator<<(std::ostream& os, const DeviceLine& l)
{
    return os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ")";
}

std::vector<DeviceLine> Lines(const CRecordingDC& dc)
{
    std::vector<DeviceLine> lines;
    for (const CDCRecord& r : dc.GetRecords(DCCall::LineTo))
        lines.push_back({r.m_State.m_Position, r.m_Points[0]});
    return lines;
}

struct RenderLine {
    CPointD from;
    CPointD to;
    friend bool operator==(const RenderLine& a, const RenderLine& b)
    {
        return !(a.from != b.from) && !(a.to != b.to);
    }
};

std::ostream& operator<<(std::ostream& os, const RenderLine& l)
{
    return os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ")";
}

std::vector<RenderLine> RenderLines(const CConnector& c)
{
    std::vector<RenderLine> lines;
    for (const CConnectorRenderData& r : c.m_RenderSegments)
        lines.push_back({r.m_From, r.m_To});
    return lines;
}

// Points as (x, y) pairs, to compare exactly and print.
using Xy = std::vector<std::pair<double, double>>;

template <class Range> Xy XyOf(const Range& points)
{
    Xy xy;
    for (const CPointD& p : points)
        xy.emplace_back(p.x, p.y);
    return xy;
}

// The connectors whose crossings count are the project's: a test lists them (made with new; the
// project deletes them) and takes out those it no longer wants.
class ConnectorDrawingTest : public ::testing::Test {
protected:
    ConnectorDrawingTest() : m_Target(CDeviceCaps::Screen(800, 600, 200)), m_DC(&m_Target, 1.0)
    {
        m_Project.m_SchematicScale = Scale;
    }

    // Lists the connector in the project.
    template <class T> T& Hold(T* connector)
    {
        m_Project.InsertConnector(connector);
        return *connector;
    }
    // Takes the connector out of the project and deletes it.
    void Drop(CConnector& connector)
    {
        for (INT_PTR i = 0; i < m_Project.m_ConnectorArray.GetSize(); ++i) {
            if (m_Project.m_ConnectorArray[i] == &connector) {
                m_Project.RemoveConnectorAt(static_cast<int>(i));
                delete &connector;
                return;
            }
        }
        ADD_FAILURE() << "not listed";
    }

    CTestProject m_Project;
    CRecordingDC m_Target;
    CMyDC m_DC;
};

// ---- Gaps at crossings

TEST_F(ConnectorDrawingTest, CrossingsOneAndAHalfGapsApartShareOneGap)
{
    CDrawnPipe& a = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    Hold(new CDrawnPipe(&m_Project, {{5.5, -1.0}, {5.5, 1.0}})); // 1.5 L after the first
    a.Draw(m_DC);
    // Crossings 4 and 5.5 are 1.5 <= 2 L apart: one gap from 4 - 1 = 3 to 5.5 + 1 = 6.5.
    EXPECT_EQ(RenderLines(a), (std::vector<RenderLine>{{{0.0, 0.0}, {3.0, 0.0}}, {{6.5, 0.0}, {10.0, 0.0}}}));
    // Device: 200 px per unit; the gap's edges reach H = 2 px into it, the route's ends do not.
    EXPECT_EQ(Lines(m_Target), (std::vector<DeviceLine>{{{0, 0}, {602, 0}}, {{1298, 0}, {2000, 0}}}));
}

TEST_F(ConnectorDrawingTest, CrossingsTwoAndAHalfGapsApartMakeTwoGaps)
{
    CDrawnPipe& a = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    Hold(new CDrawnPipe(&m_Project, {{6.5, 1.0}, {6.5, -1.0}})); // 2.5 L after the first
    a.Draw(m_DC);
    // 2.5 > 2 L: gaps 3 .. 5 and 5.5 .. 7.5, with a short piece 5 .. 5.5 between them.
    EXPECT_EQ(RenderLines(a), (std::vector<RenderLine>{{{0.0, 0.0}, {3.0, 0.0}},
                                                       {{5.0, 0.0}, {5.5, 0.0}},
                                                       {{7.5, 0.0}, {10.0, 0.0}}}));
    EXPECT_EQ(Lines(m_Target),
              (std::vector<DeviceLine>{{{0, 0}, {602, 0}}, {{998, 0}, {1102, 0}}, {{1498, 0}, {2000, 0}}}));
}

TEST_F(ConnectorDrawingTest, VerticalSegmentIsNeverInterrupted)
{
    Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
    CDrawnPipe& b = Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    b.Draw(m_DC);
    EXPECT_EQ(RenderLines(b), (std::vector<RenderLine>{{{4.0, -1.0}, {4.0, 1.0}}}));
    EXPECT_EQ(Lines(m_Target), (std::vector<DeviceLine>{{{800, -200}, {800, 200}}}));
}

TEST_F(ConnectorDrawingTest, CrossingNearerThanItsGapToTheEndMakesNoGap)
{
    CDrawnPipe& a = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
    CDrawnPipe& nearStart = Hold(new CDrawnPipe(&m_Project, {{0.5, -1.0}, {0.5, 1.0}})); // 0.5 < L from the start
    CDrawnPipe& nearEnd = Hold(new CDrawnPipe(&m_Project, {{9.2, -1.0}, {9.2, 1.0}}));   // 0.8 < L from the end
    a.BuildRenderData();
    EXPECT_EQ(RenderLines(a), (std::vector<RenderLine>{{{0.0, 0.0}, {10.0, 0.0}}}));

    // A crossing exactly L from the start makes a gap 0 .. 2 that reaches the start: no piece
    // before it.
    Drop(nearStart);
    Drop(nearEnd);
    Hold(new CDrawnPipe(&m_Project, {{1.0, -1.0}, {1.0, 1.0}}));
    a.BuildRenderData();
    EXPECT_EQ(RenderLines(a), (std::vector<RenderLine>{{{2.0, 0.0}, {10.0, 0.0}}}));
}

TEST_F(ConnectorDrawingTest, GapDistanceIsTheCrossingConnectorsOwn)
{
    // A floor-plan connector at floor-plan scale 0.5: w0 = 1.0 x 0.5, L = 2. Crossing 1.5 from
    // the end of a's segment: nearer than its L, so no gap; a schematic crossing (L = 1) at the
    // same place makes one.
    m_Project.m_FloorPlanScale = 0.5;
    CTerminalComponent floorPlanEnd(&m_Project, "FP");
    floorPlanEnd.m_bFloorPlan = true;
    CDrawnPipe& a = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
    auto* floorPlan = new CDrawnPipe(&m_Project, {{8.5, -1.0}, {8.5, 1.0}});
    floorPlan->SetEnds(&floorPlanEnd, 0, nullptr, -1);
    Hold(floorPlan);
    EXPECT_DOUBLE_EQ(floorPlan->GetCrossingGap(), 2.0);

    CPointDArray withCrossings;
    a.GetRouteWithCrossings(withCrossings);
    EXPECT_EQ(XyOf(withCrossings), (Xy{{0.0, 0.0}, {10.0, 0.0}}));
    Drop(*floorPlan);
    CDrawnPipe& schematic = Hold(new CDrawnPipe(&m_Project, {{8.5, -1.0}, {8.5, 1.0}}));
    EXPECT_DOUBLE_EQ(schematic.GetCrossingGap(), 1.0);
    a.GetRouteWithCrossings(withCrossings);
    EXPECT_EQ(XyOf(withCrossings), (Xy{{0.0, 0.0}, {8.5, 0.0}, {10.0, 0.0}}));
}

TEST_F(ConnectorDrawingTest, RouteWithCrossingsInsertsAPointAtEveryCrossingInRouteOrder)
{
    CDrawnPipe& a = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 5.0}}));
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    CDrawnPipe& c = Hold(new CDrawnPipe(&m_Project, {{5.5, -1.0}, {5.5, 1.0}}));
    Hold(new CDrawnPipe(&m_Project, {{11.0, 2.0}, {9.0, 2.0}})); // crosses a's vertical leg at y = 2
    CPointDArray out;
    a.GetRouteWithCrossings(out);
    EXPECT_EQ(XyOf(out), (Xy{{0.0, 0.0}, {4.0, 0.0}, {5.5, 0.0}, {10.0, 0.0}, {10.0, 2.0}, {10.0, 5.0}}));

    // The crossings come from the project's index of the routes: a route changed directly (c
    // moved to x = 7) counts once the project is told.
    c.m_Route[0].x = 7.0;
    c.m_Route[1].x = 7.0;
    m_Project.InvalidateCrossings();
    a.GetRouteWithCrossings(out);
    EXPECT_EQ(XyOf(out), (Xy{{0.0, 0.0}, {4.0, 0.0}, {7.0, 0.0}, {10.0, 0.0}, {10.0, 2.0}, {10.0, 5.0}}));

    // Without a project the route is copied as it is.
    CDrawnPipe alone(nullptr, {{0.0, 0.0}, {10.0, 0.0}});
    alone.GetRouteWithCrossings(out);
    EXPECT_EQ(XyOf(out), (Xy{{0.0, 0.0}, {10.0, 0.0}}));
}

// ---- Double lines

TEST_F(ConnectorDrawingTest, DoubleLineOutlinesMeetAtCornersAndEndFlush)
{
    CDrawnPipe& duct = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}}));
    duct.m_bSingleLine = 0;
    duct.Draw(m_DC);
    // Right, then down. Top outline (y - 0.25) is outside the turn: it runs on to x = 4.25 and
    // meets the right outline (x + 0.25), which starts back at y = -0.25. The inner ones stop
    // w0 short: y + 0.25 to x = 3.75, and x - 0.25 from y = 0.25. The route's ends are flush.
    EXPECT_EQ(RenderLines(duct), (std::vector<RenderLine>{{{0.0, -0.25}, {4.25, -0.25}},
                                                          {{0.0, 0.25}, {3.75, 0.25}},
                                                          {{3.75, 0.25}, {3.75, 3.0}},
                                                          {{4.25, -0.25}, {4.25, 3.0}}}));
    // Device: both outlines of the first and of the last segment keep their route ends, so the
    // double line ends square at either port (the second outline does not start at -2 px, nor
    // does the inner one end at 602); the corner ends reach 2 px on.
    EXPECT_EQ(Lines(m_Target), (std::vector<DeviceLine>{{{0, -50}, {852, -50}},
                                                        {{0, 50}, {752, 50}},
                                                        {{750, 48}, {750, 600}},
                                                        {{850, -52}, {850, 600}}}));
}

TEST_F(ConnectorDrawingTest, DoubleLineGapsAdjustOnlyAtTheSegmentsOwnEnds)
{
    CDrawnPipe& duct = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 3.0}}));
    duct.m_bSingleLine = 0;
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    duct.Draw(m_DC);
    // Gap 3 .. 5 in both outlines; only the piece that reaches the corner at x = 10 is adjusted.
    EXPECT_EQ(RenderLines(duct), (std::vector<RenderLine>{{{0.0, -0.25}, {3.0, -0.25}},
                                                          {{0.0, 0.25}, {3.0, 0.25}},
                                                          {{5.0, -0.25}, {10.25, -0.25}},
                                                          {{5.0, 0.25}, {9.75, 0.25}},
                                                          {{9.75, 0.25}, {9.75, 3.0}},
                                                          {{10.25, -0.25}, {10.25, 3.0}}}));
    // Device, 200 px a unit, H = 2 px: the two outlines of the first piece start flush at x 0
    // and those of the last segment end flush at y 600; every other end, the gap's edges
    // included (600 -> 602, 1000 -> 998), reaches 2 px on.
    EXPECT_EQ(Lines(m_Target), (std::vector<DeviceLine>{{{0, -50}, {602, -50}},
                                                        {{0, 50}, {602, 50}},
                                                        {{998, -50}, {2052, -50}},
                                                        {{998, 50}, {1952, 50}},
                                                        {{1950, 48}, {1950, 600}},
                                                        {{2050, -52}, {2050, 600}}}));
}

// ---- Floor-plan risers

class RiserTest : public ConnectorDrawingTest {
protected:
    RiserTest()
    {
        // Floors 10 apart, the highest (3) from y = 0: y 5 is on floor 3, y 25 on floor 1.
        m_Project.m_FloorSpacing = 10.0;
        m_Project.m_FloorOrigin = 0.0;
        m_Project.m_FloorsAbove = 3;
        m_Project.m_FloorsBelow = 0;
        m_Project.m_FloorPlanScale = 0.01; // w0 = 0.01, L = 0.04
        m_Project.m_OptionFlags |= ProjectOption::ShowFlowArrows;
        m_Project.m_ArrowSpacing = 0.0;
        m_Host.m_bFloorPlan = true;
        m_Pipe.SetEnds(&m_Host, 0, nullptr, -1);
        m_Pipe.m_ComputedFlow[0] = 1;
    }

    CTerminalComponent m_Host{&m_Project, "H-1"};
    // Down two floors at x = 1, then along floor 1.
    CDrawnPipe& m_Pipe = Hold(new CDrawnPipe(&m_Project, {{1.0, 5.0}, {1.0, 25.0}, {4.0, 25.0}}));
    // A schematic run across the riser at y = 20 (its L = 1 fits): the riser takes no crossing.
    CDrawnPipe& m_Crossing = Hold(new CDrawnPipe(&m_Project, {{0.0, 20.0}, {2.0, 20.0}}));
};

TEST_F(RiserTest, RiserIsMarkedAtEveryFloorAndDrawnDottedOnScreen)
{
    m_Pipe.Draw(m_DC);
    ASSERT_EQ(m_Pipe.m_RenderSegments.GetSize(), 2);
    EXPECT_EQ(m_Pipe.m_RenderSegments[0].m_Riser, 1);
    EXPECT_EQ(m_Pipe.m_RenderSegments[1].m_Riser, 0);

    // Circles of radius 0.05 (10 px) at both ends and at the floor passed between, y = 15.
    const std::vector<CDCRecord> circles = m_Target.GetRecords(DCCall::Ellipse);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].m_Rect, CRect(190, 990, 210, 1010));
    EXPECT_EQ(circles[1].m_Rect, CRect(190, 2990, 210, 3010));
    EXPECT_EQ(circles[2].m_Rect, CRect(190, 4990, 210, 5010));
    EXPECT_EQ(circles[0].m_State.m_Brush.lbColor, 0x8080FFu);
    EXPECT_EQ(circles[0].m_State.m_Pen.elpWidth, 0u);

    // The riser dotted, width 0, light grey; then the floor run, reaching H = 2 px back into
    // the corner it shares with the riser. Its arrow (the riser has none) follows.
    const std::vector<CDCRecord> lines = m_Target.GetRecords(DCCall::LineTo);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(200, 1000));
    EXPECT_EQ(lines[0].m_Points[0], CPoint(200, 5000));
    EXPECT_EQ(lines[0].m_State.m_Pen.GetStyle(), PS_DOT);
    EXPECT_EQ(lines[0].m_State.m_Pen.elpColor, 0xC0C0C0u);
    EXPECT_EQ(lines[1].m_State.m_Position, CPoint(198, 5000));
    EXPECT_EQ(lines[1].m_Points[0], CPoint(800, 5000));
    EXPECT_EQ(m_Pipe.m_RenderArrows.GetSize(), 1);

    // The route with crossings leaves the riser alone.
    CPointDArray withCrossings;
    m_Pipe.GetRouteWithCrossings(withCrossings);
    EXPECT_EQ(XyOf(withCrossings), (Xy{{1.0, 5.0}, {1.0, 25.0}, {4.0, 25.0}}));
}

TEST_F(RiserTest, RiserIsLeftOutWhenPrinting)
{
    CDeviceCaps caps = CDeviceCaps::Screen(800, 600, 200);
    caps.m_Printing = true;
    CRecordingDC printer(caps);
    CMyDC dc(&printer, 1.0);
    m_Pipe.Draw(dc);
    EXPECT_TRUE(printer.GetRecords(DCCall::Ellipse).empty());
    const std::vector<CDCRecord> lines = printer.GetRecords(DCCall::LineTo);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(198, 5000)); // the floor run comes first
}

// ---- Flow arrows

class FlowArrowTest : public ConnectorDrawingTest {
protected:
    FlowArrowTest()
    {
        m_Project.m_OptionFlags |= ProjectOption::ShowFlowArrows;
        m_Project.m_ArrowMinLength = 0.25; // raised to 2 f = 0.75
        m_Project.m_ArrowSpacing = 4.0;
    }
    // The strokes drawn after the one line of the pipe.
    std::vector<DeviceLine> Arrows()
    {
        std::vector<DeviceLine> lines = Lines(m_Target);
        EXPECT_FALSE(lines.empty());
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }

    CDrawnPipe& m_Pipe = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}));
};

TEST_F(FlowArrowTest, SeasonsThatDisagreeShowNoArrows)
{
    m_Pipe.m_ComputedFlow[0] = 1;
    m_Pipe.m_ComputedFlow[1] = 2;
    m_Pipe.Draw(m_DC);
    EXPECT_TRUE(m_Pipe.m_RenderArrows.IsEmpty());
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(FlowArrowTest, FirstSeasonForwardPointsFromStartToFinish)
{
    m_Pipe.m_ComputedFlow[0] = 1;
    m_Pipe.m_ComputedFlow[1] = 0;
    m_Pipe.Draw(m_DC);
    // D = 10, S = 4: N = int(10 / 4) = 2, the first at (10 - 4) / 2 = 3, the next at 7. Each
    // points +x with f = 0.375: strokes from (x - f, +-f) to (x + f, 0); x 200 px per unit.
    EXPECT_EQ(Arrows(), (std::vector<DeviceLine>{{{525, 75}, {675, 0}},
                                                 {{525, -75}, {675, 0}},
                                                 {{1325, 75}, {1475, 0}},
                                                 {{1325, -75}, {1475, 0}}}));
}

TEST_F(FlowArrowTest, SecondSeasonBackwardPointsFromFinishToStart)
{
    m_Pipe.m_ComputedFlow[0] = 0;
    m_Pipe.m_ComputedFlow[1] = 2;
    m_Pipe.Draw(m_DC);
    // Pointing -x: strokes from (x + f, -+f) to (x - f, 0).
    EXPECT_EQ(Arrows(), (std::vector<DeviceLine>{{{675, -75}, {525, 0}},
                                                 {{675, 75}, {525, 0}},
                                                 {{1475, -75}, {1325, 0}},
                                                 {{1475, 75}, {1325, 0}}}));
}

TEST_F(FlowArrowTest, PiecesBetweenCrossingsEachTakeTheirOwnArrows)
{
    // A crossing at x = 4 and spacing 1e9 (none set): one arrow in the middle of each piece of
    // the route with crossings, 0 .. 4 and 4 .. 10; a vertical piece 10 .. 10.5 is shorter than
    // Lmin = 0.75 and has none.
    m_Project.m_ArrowSpacing = 0.0;
    m_Pipe.m_Route.Add(CPointD(10.0, 0.5));
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    m_Pipe.m_ComputedFlow[0] = 1;
    m_Pipe.m_ComputedFlow[1] = 1;
    m_Pipe.BuildRenderData();
    ASSERT_EQ(m_Pipe.m_RenderArrows.GetSize(), 2);
    // Centres 2 and 7: stroke 1 ends at the tip x + f.
    EXPECT_EQ(m_Pipe.m_RenderArrows[0].m_Stroke1To.x, 2.375);
    EXPECT_EQ(m_Pipe.m_RenderArrows[1].m_Stroke1To.x, 7.375);
}

TEST_F(FlowArrowTest, ArrowsNeedTheProjectSettingAndTheConnectorsFlag)
{
    m_Pipe.m_ComputedFlow[0] = 1;
    m_Project.m_OptionFlags &= ~ProjectOption::ShowFlowArrows;
    m_Pipe.BuildRenderData();
    EXPECT_TRUE(m_Pipe.m_RenderArrows.IsEmpty());
    m_Project.m_OptionFlags |= ProjectOption::ShowFlowArrows;
    m_Pipe.m_bFlowArrows = 0;
    m_Pipe.BuildRenderData();
    EXPECT_TRUE(m_Pipe.m_RenderArrows.IsEmpty());
}

// ---- Multiple-wires marks

class WireMarkTest : public ConnectorDrawingTest {
protected:
    WireMarkTest()
    {
        m_Project.m_bShowWireCount = 1;
        m_Project.m_WireMarkMinLength = 0.0; // raised to 2 c' = 0.5
        m_Project.m_WireMarkSpacing = 0.0;   // none: one mark in the middle of each piece
    }
};

TEST_F(WireMarkTest, ThreeWiresShowThreeSlashesPerMark)
{
    CTestWire& wire = Hold(new CTestWire(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}, 3));
    wire.Draw(m_DC);
    ASSERT_EQ(wire.m_WireIndicators.GetSize(), 1);
    // The mark at 5; ticks every 2c = 0.5 from 5 - (3 div 2) x 0.5 = 4.5: at 4.5, 5, 5.5, each a
    // slash from (x - 0.5, 0.5) to (x + 0.5, -0.5); x 200 px per unit.
    std::vector<DeviceLine> lines = Lines(m_Target);
    ASSERT_EQ(lines.size(), 4u); // the line, then three slashes
    EXPECT_EQ(std::vector<DeviceLine>(lines.begin() + 1, lines.end()),
              (std::vector<DeviceLine>{{{800, 100}, {1000, -100}}, {{900, 100}, {1100, -100}}, {{1000, 100}, {1200, -100}}}));
}

TEST_F(WireMarkTest, OneWireShowsNoMarks)
{
    CTestWire& wire = Hold(new CTestWire(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}, 1));
    wire.Draw(m_DC);
    EXPECT_TRUE(wire.m_WireIndicators.IsEmpty());
    EXPECT_EQ(Lines(m_Target).size(), 1u);
}

TEST_F(WireMarkTest, TwoWiresSitEitherSideOfTheMarkOnEveryPiece)
{
    // Crossed at x = 4: pieces 0 .. 4 and 4 .. 10 of the route with crossings, marks at 2 and
    // 7. Two wires: ticks from p - 0.5 + c = p - 0.25, then p + 0.25.
    CTestWire& wire = Hold(new CTestWire(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}, 2));
    Hold(new CDrawnPipe(&m_Project, {{4.0, -1.0}, {4.0, 1.0}}));
    wire.BuildRenderData();
    ASSERT_EQ(wire.m_WireIndicators.GetSize(), 2);
    const auto tickX = [&](int mark, int tick) {
        // Middle of the slash.
        const CPointDArray& t = wire.m_WireIndicators[mark]->m_TickLines;
        return (t[2 * tick].x + t[2 * tick + 1].x) / 2.0;
    };
    EXPECT_EQ(wire.m_WireIndicators[0]->m_TickLines.GetSize(), 4);
    EXPECT_DOUBLE_EQ(tickX(0, 0), 1.75);
    EXPECT_DOUBLE_EQ(tickX(0, 1), 2.25);
    EXPECT_DOUBLE_EQ(tickX(1, 0), 6.75);
    EXPECT_DOUBLE_EQ(tickX(1, 1), 7.25);

    // No marks without the project's setting, or on a connector with arrows.
    m_Project.m_bShowWireCount = 0;
    wire.BuildRenderData();
    EXPECT_TRUE(wire.m_WireIndicators.IsEmpty());
    m_Project.m_bShowWireCount = 1;
    wire.m_bFlowArrows = 1;
    wire.BuildRenderData();
    EXPECT_TRUE(wire.m_WireIndicators.IsEmpty());
}

TEST_F(WireMarkTest, DoubleLineTicksStandOutsideTheOutlines)
{
    auto* wire3 = new CTestWire(&m_Project, {{0.0, 0.0}, {10.0, 0.0}}, 3);
    wire3->m_bSingleLine = 0;
    CTestWire& wire = Hold(wire3);
    wire.BuildRenderData();
    ASSERT_EQ(wire.m_WireIndicators.GetSize(), 1);
    const CPointDArray& t = wire.m_WireIndicators[0]->m_TickLines;
    ASSERT_EQ(t.GetSize(), 12); // three ticks of two slashes
    // Middle tick at x = 5, h = w0 = 0.25, 2c = 0.5: (4.75, 0.25) to (4.25, 0.75) and
    // (5.25, -0.25) to (5.75, -0.75).
    EXPECT_EQ(XyOf(std::vector<CPointD>(t.begin() + 4, t.begin() + 8)),
              (Xy{{4.75, 0.25}, {4.25, 0.75}, {5.25, -0.25}, {5.75, -0.75}}));
}

// ---- Colour and line style

TEST_F(ConnectorDrawingTest, DisplayColourFromSettingsAndFlowStates)
{
    struct Case {
        const char* name;
        BYTE user[2];
        BYTE computed[2];
        bool custom;
        BYTE plain;
        COLORREF expected;
    };
    const Case cases[] = {
        {"dual in one season", {0, 3}, {1, 1}, false, 0, 0x80FF80},
        {"dual with a custom colour", {3, 0}, {0, 0}, true, 0, 0x0000FF},
        {"dual on a plain-coloured class", {3, 0}, {0, 0}, false, 1, 0x123456},
        {"both computed dual", {0, 0}, {3, 3}, false, 0, 0x80FF80},
        {"one computed dual", {0, 0}, {3, 1}, false, 0, 0x123456},
        {"none in one season", {4, 1}, {0, 0}, false, 0, 0x008000},
        {"both computed none", {0, 0}, {4, 4}, false, 0, 0x008000},
        {"directed by the user", {0, 2}, {0, 0}, false, 0, 0x40C040},
        {"automatic, computed directed", {0, 0}, {1, 1}, false, 0, 0x123456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawnPipe pipe(&m_Project);
        pipe.m_FlowDirection[0] = c.user[0];
        pipe.m_FlowDirection[1] = c.user[1];
        pipe.m_ComputedFlow[0] = c.computed[0];
        pipe.m_ComputedFlow[1] = c.computed[1];
        pipe.m_bCustomColour = c.custom;
        pipe.m_CustomColour = 0x0000FF;
        pipe.m_bPlainColour = c.plain;
        EXPECT_EQ(pipe.GetDisplayColour(), c.expected);
    }
}

TEST_F(ConnectorDrawingTest, LineStyleFromSettingsAndFlowStates)
{
    struct Case {
        const char* name;
        BYTE computed[2];
        bool solid;
        BYTE fixed;
        int screen;
        int printing;
    };
    const Case cases[] = {
        {"both unknown", {0, 0}, false, 0, 2, 2},
        {"both conflicting", {5, 5}, false, 0, 1, 1},
        {"one unknown, one conflicting", {0, 5}, false, 0, 3, 7}, // the class's styles
        {"solid line whatever the flow", {0, 0}, true, 0, 0, 0},
        {"fixed style", {0, 0}, false, 1, 3, 7},
        {"directed", {1, 1}, false, 0, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawnPipe pipe(&m_Project);
        pipe.m_ComputedFlow[0] = c.computed[0];
        pipe.m_ComputedFlow[1] = c.computed[1];
        pipe.m_bSolidLine = c.solid;
        pipe.m_bFixedLineStyle = c.fixed;
        EXPECT_EQ(pipe.GetEffectiveLineStyle(false), c.screen);
        EXPECT_EQ(pipe.GetEffectiveLineStyle(true), c.printing);
    }
}

TEST_F(ConnectorDrawingTest, ViewportCopyShowsTheLinkedConnectorsState)
{
    CDrawnPipe source(&m_Project, {{0.0, 0.0}, {1.0, 0.0}});
    source.m_FlowDirection[0] = 3;
    source.m_bSolidLine = true;
    CConnector copy(&m_Project);
    copy.m_Route.Copy(source.m_Route);
    copy.SetLinkedConnector(&source);
    // The copy's own settings would give line style 2 and the base colour 0.
    EXPECT_EQ(copy.GetDisplayColour(), 0x80FF80u);
    EXPECT_EQ(copy.GetEffectiveLineStyle(false), 0);
}

TEST_F(ConnectorDrawingTest, PenCarriesTheMappedColourStyleAndWidth)
{
    CDrawnPipe& pipe = Hold(new CDrawnPipe(&m_Project, {{0.0, 0.0}, {1.0, 0.0}}));
    pipe.m_FlowDirection[0] = 3; // 0x80FF80: red 0x80, green 0xFF, blue 0x80
    // The greys scheme: 0.299 x 128 + 0.587 x 255 + 0.114 x 128 = 202.549, rounded 203 = 0xCB.
    m_Project.m_ColourScheme = 1;
    pipe.Draw(m_DC);
    const std::vector<CDCRecord> lines = m_Target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    const EXTLOGPEN& pen = lines[0].m_State.m_Pen;
    EXPECT_EQ(pen.elpColor, 0xCBCBCBu);
    EXPECT_EQ(pen.elpWidth, 4u); // 0.02 x 200
    // Both computed flows unknown: style 2, dashes and gaps of 0.03 = 6 px.
    EXPECT_EQ(pen.elpStyleEntry, (std::vector<DWORD>{6, 6}));
}

// ---- Highlight, bounds and hit tests

TEST_F(ConnectorDrawingTest, HighlightFillsARectangleAroundEachSegmentOnScreenOnly)
{
    CDrawnPipe pipe(&m_Project, {{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}});
    pipe.DrawHighlight(m_DC);
    const std::vector<CDCRecord> boxes = m_Target.GetRecords(DCCall::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    // (0,0)-(4,0) and (4,0)-(4,3) inflated by 0.1, x 200 px.
    EXPECT_EQ(boxes[0].m_Rect, CRect(-20, -20, 820, 20));
    EXPECT_EQ(boxes[1].m_Rect, CRect(780, -20, 820, 620));
    EXPECT_EQ(boxes[0].m_State.m_Pen.elpColor, 0x00FFFFu);
    EXPECT_EQ(boxes[0].m_State.m_Brush.lbColor, 0x00FFFFu);

    CDeviceCaps printerCaps = CDeviceCaps::Screen(800, 600, 200);
    printerCaps.m_Printing = true;
    CRecordingDC printer(printerCaps);
    CMyDC printDC(&printer, 1.0);
    pipe.DrawHighlight(printDC);
    EXPECT_TRUE(printer.GetDrawingRecords().empty());
}

TEST_F(ConnectorDrawingTest, DisplayBoundsGrowByTwiceTheLineExtentAndTheGap)
{
    CDrawnPipe pipe(&m_Project, {{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}});
    CRectD bounds;
    pipe.GetDisplayBounds(bounds, false);
    // Single line: X = W = 0.02; 2 X + L = 1.04.
    EXPECT_TRUE(bounds.IsEqual(CRectD(-1.04, -1.04, 5.04, 4.04), 1e-12));
    // Double line: X = 2 w0 + 2 W = 0.54; 2 X + L = 2.08.
    pipe.m_bSingleLine = 0;
    pipe.GetDisplayBounds(bounds, false);
    EXPECT_TRUE(bounds.IsEqual(CRectD(-2.08, -2.08, 6.08, 5.08), 1e-12));
}

TEST_F(ConnectorDrawingTest, HitTestsOnSegmentsAndTheEndPoint)
{
    // Segments widened across by X + L = 0.02 + 1 = 1.02: segment 1 covers y -1.02 .. 1.02 over
    // x 0 .. 4, segment 2 covers x 2.98 .. 5.02 over y 0 .. 3.
    CDrawnPipe pipe(&m_Project, {{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}});
    struct Case {
        CPointD at;
        int segment;
    };
    const Case cases[] = {
        {{2.0, 0.5}, 1},
        {{2.0, 1.015}, 1},  // the 0.01 square reaches 0.005 into the band
        {{2.0, 1.025}, 0},  // just below it
        {{2.0, -1.035}, 0}, // square -1.035 .. -1.025: above the band
        {{2.0, -1.025}, 1}, // square -1.025 .. -1.015
        {{4.5, 2.0}, 2},
        {{3.5, 0.5}, 1},    // both overlap: the first wins
        {{2.0, 1.5}, 0},
        {{5.03, 1.0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(pipe.HitSegmentAt(c.at), c.segment);
    }
    EXPECT_TRUE(pipe.IntersectsRect(CRectD(1.0, 1.0, 2.0, 0.5))); // not normalised
    EXPECT_FALSE(pipe.IntersectsRect(CRectD(1.0, 1.5, 2.0, 2.5)));
    EXPECT_EQ(pipe.HitSegment(CRectD(4.5, 2.5, 6.0, 3.5)), 2);

    // The end point (4, 3) widened by 1.02: x 2.98 .. 5.02, y 1.98 .. 4.02.
    EXPECT_TRUE(pipe.IsNearEndPoint(CPointD(5.0, 3.0)));
    EXPECT_TRUE(pipe.IsNearEndPoint(CPointD(2.975, 1.975)));
    EXPECT_FALSE(pipe.IsNearEndPoint(CPointD(5.025, 3.0)));
    EXPECT_FALSE(pipe.IsNearEndPoint(CPointD(4.0, 1.965))); // square 1.965 .. 1.975, above 1.98
    EXPECT_FALSE(pipe.IsNearEndPoint(CPointD(0.0, 0.0))); // the start is not the end
}

// ---- End labels

class EndLabelTest : public ConnectorDrawingTest {
protected:
    EndLabelTest()
    {
        m_Start.PlacePort(1, CPointD(1.0, 1.0), PortDirection::Left);
        m_Finish.PlacePort(0, CPointD(5.0, 2.0), PortDirection::Bottom);
        m_Wire.SetEnds(&m_Start, 1, &m_Finish, 0);
        m_Wire.m_bEndLabelsOnly = true;
        // What the connection network reaches from each end.
        m_Project.m_NetworkReach[{&m_Start, 1}] = {{&m_Controller, 7}, {&m_Valve, 3}};
        m_Project.m_NetworkReach[{&m_Finish, 0}] = {{&m_Valve, 2}};
    }

    CTerminalComponent m_Start{&m_Project, "S-1"};
    CTerminalComponent m_Finish{&m_Project, "F-1"};
    CTerminalComponent m_Controller{&m_Project, "C-1", "AI"};
    CTerminalComponent m_Valve{&m_Project, "V-1"};
    CTestWire& m_Wire = Hold(new CTestWire(&m_Project, {{1.0, 1.0}, {3.0, 1.0}, {3.0, 2.0}, {5.0, 2.0}}, 3));
};

TEST_F(EndLabelTest, LabelsOnlyConnectorDrawsOnlyItsLabelsAndIsNotHit)
{
    m_Wire.Draw(m_DC);
    // No line, arrow or mark: only the labels' texts.
    const std::vector<CDCRecord> drawn = m_Target.GetDrawingRecords();
    EXPECT_FALSE(drawn.empty());
    for (const CDCRecord& record : drawn)
        EXPECT_EQ(record.m_Call, DCCall::ExtTextOut);
    EXPECT_TRUE(m_Wire.m_RenderSegments.IsEmpty());
    EXPECT_FALSE(m_Wire.IntersectsRect(CRectD(0.0, 0.0, 10.0, 10.0)));
    m_Target.ClearRecords();
    m_Wire.DrawHighlight(m_DC);
    EXPECT_TRUE(m_Target.GetDrawingRecords().empty());

    // Start port faces left: 0.005 to its left, anchor 4, item 614, naming what the network
    // reaches from there.
    const CAnnotationConnector* start = m_Wire.m_pEndLabel[0];
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->m_Anchor, 4);
    // Its anchor point stays there when it is tied to the route.
    EXPECT_TRUE(start->GetAbsolutePosition().IsEqual(CPointD(0.995, 1.0), 1e-12));
    ASSERT_EQ(start->m_ItemIds.GetSize(), 1);
    EXPECT_EQ(start->m_ItemIds[0], 614);
    EXPECT_EQ(start->m_pOwner, &m_Wire);
    ASSERT_EQ(m_Wire.m_EndLabelComponents[0].GetSize(), 2);
    EXPECT_EQ(m_Wire.m_EndLabelComponents[0][0], &m_Controller);
    EXPECT_EQ(m_Wire.m_EndLabelPorts[0][0], 7);
    EXPECT_EQ(m_Wire.m_EndLabelPorts[0][1], 3);
    // Finish port faces down: 0.005 below, anchor 2, the stacked item 617.
    const CAnnotationConnector* finish = m_Wire.m_pEndLabel[1];
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->m_Anchor, 2);
    EXPECT_TRUE(finish->GetAbsolutePosition().IsEqual(CPointD(5.0, 2.005), 1e-12));
    EXPECT_EQ(finish->m_ItemIds[0], 617);

    // The same connector drawn as a line is hit and has no labels.
    m_Wire.m_bEndLabelsOnly = false;
    EXPECT_TRUE(m_Wire.IntersectsRect(CRectD(0.0, 0.0, 10.0, 10.0)));
    m_Wire.Draw(m_DC);
    EXPECT_EQ(m_Wire.m_pEndLabel[0], nullptr);
    EXPECT_EQ(m_Wire.m_pEndLabel[1], nullptr);
    EXPECT_TRUE(m_Wire.m_EndLabelComponents[0].IsEmpty());
    EXPECT_FALSE(m_Target.GetDrawingRecords().empty());
}

TEST_F(EndLabelTest, LabelIsKeptReplacedInPlaceOrDeleted)
{
    m_Wire.UpdateEndLabels();
    CAnnotationConnector* finish = m_Wire.m_pEndLabel[1];
    ASSERT_NE(finish, nullptr);
    m_Wire.UpdateEndLabels();
    EXPECT_EQ(m_Wire.m_pEndLabel[1], finish);

    // The port now faces right: the same label object takes anchor 8 and item 615.
    m_Finish.PlacePort(0, CPointD(5.0, 2.0), PortDirection::Right);
    m_Wire.UpdateEndLabels();
    ASSERT_EQ(m_Wire.m_pEndLabel[1], finish);
    EXPECT_EQ(finish->m_Anchor, 8);
    ASSERT_EQ(finish->m_ItemIds.GetSize(), 1);
    EXPECT_EQ(finish->m_ItemIds[0], 615);
    EXPECT_TRUE(finish->m_Offset.IsEqual(CPointD(5.005, 2.0), 1e-12));

    // Nothing reached from the finish any more: its label goes, the start's stays.
    m_Project.m_NetworkReach.erase({&m_Finish, 0});
    m_Wire.UpdateEndLabels();
    EXPECT_EQ(m_Wire.m_pEndLabel[1], nullptr);
    EXPECT_NE(m_Wire.m_pEndLabel[0], nullptr);

    // A free end: no labels at all.
    m_Wire.SetEnds(&m_Start, 1, nullptr, -1);
    m_Wire.UpdateEndLabels();
    EXPECT_EQ(m_Wire.m_pEndLabel[0], nullptr);
}

TEST_F(EndLabelTest, LabelAtATeeListsNothingAndIsDeleted)
{
    CTeePipeHydronic tee(&m_Project);
    m_Wire.SetEnds(&m_Start, 1, &tee, 0);
    // Even a reach from the tee in the network's answers is not asked for.
    m_Project.m_NetworkReach[{&tee, 0}] = {{&m_Valve, 2}};
    m_Wire.UpdateEndLabels();
    EXPECT_EQ(m_Wire.m_pEndLabel[1], nullptr);
    EXPECT_TRUE(m_Wire.m_EndLabelComponents[1].IsEmpty());
    EXPECT_TRUE(m_Wire.m_EndLabelPorts[1].IsEmpty());
    EXPECT_NE(m_Wire.m_pEndLabel[0], nullptr);
    EXPECT_EQ(m_Project.m_NetworkQueries, (std::vector<std::pair<const CComponent*, int>>{{&m_Start, 1}}));
}

TEST_F(EndLabelTest, LabelTextsNameTerminalsAndTags)
{
    m_Wire.UpdateEndLabels();
    const auto lines = [&](WORD item) {
        CRecordingText text(&m_Project);
        m_Wire.FormatAnnotationItem(item, &text);
        return text.Lines();
    };
    // Start end: the controller names its terminal "AI-7", the valve nothing; tags C-1, V-1.
    EXPECT_EQ(lines(614), (std::vector<CString>{"AI-7"}));
    EXPECT_EQ(m_Controller.m_Requests.back(), std::make_pair(0x110000, 7));
    m_Project.m_bShowTagsInEndLabels = 1;
    EXPECT_EQ(lines(614), (std::vector<CString>{"AI-7 C-1, V-1"}));
    EXPECT_EQ(lines(616), (std::vector<CString>{"AI-7", "C-1, V-1"}));
    // Finish end: only the valve, which names no terminal: the tags alone, either way.
    EXPECT_EQ(lines(615), (std::vector<CString>{"V-1"}));
    EXPECT_EQ(lines(617), (std::vector<CString>{"V-1"}));
    m_Project.m_bShowTagsInEndLabels = 0;
    EXPECT_EQ(lines(617), (std::vector<CString>{"V-1"}));
}

} // namespace
