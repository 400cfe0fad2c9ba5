#include "model/CConnectPoint.h"

#include "model/tests/PrimitiveRecords.h"

#include <gtest/gtest.h>

using namespace PrimitiveRecords;

namespace {

struct Line {
    CPointD from, to;
};

::testing::AssertionResult SameLine(const CPointD& from, const CPointD& to, const Line& expected)
{
    auto a = SamePoint(from, expected.from);
    if (!a)
        return a << " (start)";
    auto b = SamePoint(to, expected.to);
    if (!b)
        return b << " (end)";
    return ::testing::AssertionSuccess();
}

CConnectPoint Port(BYTE type, BYTE direction, double length, const CPointD& offset)
{
    CConnectPoint port;
    port.SetKind(0, type, 0);
    port.m_DisplayData.m_Direction = direction;
    port.m_DisplayData.m_StubLength = length;
    port.m_DisplayData.m_Offset = offset;
    return port;
}

} // namespace

TEST(CConnectPoint, DefaultsAndKind)
{
    CConnectPoint port;
    EXPECT_EQ(port.m_ClassTag, 0x15);
    EXPECT_EQ(port.m_CircuitIndex, 0);
    EXPECT_EQ(port.m_ConnectionType, 254);
    EXPECT_EQ(port.m_FlowRole, 0);
    EXPECT_TRUE(port.m_Name.IsEmpty());
    EXPECT_EQ(port.m_DisplayData.m_Flags, 1);
    EXPECT_DOUBLE_EQ(port.m_DisplayData.m_StubLength, 0.2);
    EXPECT_EQ(port.m_StubKind, 0);
    EXPECT_EQ(port.m_Arrow.m_Valid, 0);

    port.SetKind(1, 18, 2);
    port.SetName("Hot Water Outlet");
    EXPECT_EQ(port.m_CircuitIndex, 1);
    EXPECT_EQ(port.m_ConnectionType, 18);
    EXPECT_EQ(port.m_FlowRole, 2);
    EXPECT_EQ(port.m_Name, "Hot Water Outlet");
}

TEST(CConnectPoint, TakingOverAHostPortKeepsTheOwnDrawing)
{
    CConnectPoint host;
    host.SetKind(2, 0, 1);
    host.SetName("CHW Supply");
    host.m_DisplayData.m_Direction = 4;
    CConnectPoint own;
    own.m_DisplayData.m_Direction = 1;
    own.m_DisplayData.m_Offset = CPointD(0.5, 0.5);
    own.CopyKindAndName(host);
    EXPECT_EQ(own.m_CircuitIndex, 2);
    EXPECT_EQ(own.m_ConnectionType, 0);
    EXPECT_EQ(own.m_FlowRole, 1);
    EXPECT_EQ(own.m_Name, "CHW Supply");
    EXPECT_EQ(own.m_DisplayData.m_Direction, 1);
    EXPECT_TRUE(SamePoint(own.m_DisplayData.m_Offset, CPointD(0.5, 0.5)));
}

TEST(CConnectPoint, ListsHoldPortsByValue)
{
    CConnectPoint port = Port(1, 2, 0.3, CPointD(1.0, 2.0));
    port.SetName("Supply");
    port.UpdateMarker(CPortMarkerFrame(), 1);
    CConnectPointArray ports;
    ports.Add(port);
    CConnectPointArray copy;
    copy.Copy(ports);
    copy[0].SetName("Return");
    copy[0].ScaleOffset(2.0, 3.0);
    EXPECT_EQ(ports[0].m_Name, "Supply");
    EXPECT_TRUE(SamePoint(ports[0].m_DisplayData.m_Offset, CPointD(1.0, 2.0)));
    EXPECT_TRUE(SamePoint(copy[0].m_DisplayData.m_Offset, CPointD(2.0, 6.0)));
    // The copy carries the marker too.
    EXPECT_EQ(copy[0].m_StubKind, 2);
    EXPECT_TRUE(SamePoint(copy[0].m_Arrow.m_Stroke1From, ports[0].m_Arrow.m_Stroke1From));

    copy[0].Reorient(4, CRectD(0.0, 0.0, 4.0, 4.0)); // mirror: side 2 becomes 1, x -> 4 - x
    EXPECT_EQ(copy[0].m_DisplayData.m_Direction, 1);
    EXPECT_TRUE(SamePoint(copy[0].m_DisplayData.m_Offset, CPointD(2.0, 6.0)));
    EXPECT_EQ(ports[0].m_DisplayData.m_Direction, 2);
}

TEST(CConnectPoint, MarkerStubsAndArrows)
{
    struct Case {
        const char* name;
        CConnectPoint port;
        CPortMarkerFrame frame;
        int role;
        int kind;
        Line a, b;
        bool arrow;
        Line stroke1, stroke2;
    };
    CPortMarkerFrame stretched;
    stretched.m_Position = CPointD(10.0, 20.0);
    stretched.m_SizeFactorX = 2.0;
    CPortMarkerFrame scaled2;
    scaled2.m_SchematicScale = 2.0;
    CPortMarkerFrame tall;
    tall.m_SizeFactorY = 1.5;
    tall.m_ObjectScale = 2.0;
    CPortMarkerFrame floorPlan;
    floorPlan.m_bFloorPlan = true;
    floorPlan.m_FloorPlanScale = 4.0;
    floorPlan.m_ObjectScale = 0.5;
    const Case cases[] = {
        // P = (10.5, 20.25); stub 0.2 x size 2 = 0.4 to +x; arrow centre (10.7, 20.25), f 0.03.
        {"hydronic inlet, left", Port(0, 1, 0.2, {0.5, 0.25}), stretched, 1, 1,
         {{10.5, 20.25}, {10.9, 20.25}}, {{10.5, 20.25}, {10.5, 20.25}}, true,
         {{10.67, 20.28}, {10.73, 20.25}}, {{10.67, 20.22}, {10.73, 20.25}}},
        // Air at schematic scale 2: h = 0.04 either side of (0, 0)-(0.2, 0); f = 0.06 at (0.1, 0):
        // (x - f, y + f + h) -> (x + f, y + h) and its mirror.
        {"air inlet, left", Port(1, 1, 0.2, {0.0, 0.0}), scaled2, 1, 2,
         {{0.0, -0.04}, {0.2, -0.04}}, {{0.0, 0.04}, {0.2, 0.04}}, true,
         {{0.04, 0.1}, {0.16, 0.04}}, {{0.04, -0.1}, {0.16, -0.04}}},
        // sy = 1.5 x 2 = 3: stub (1, 0)-(1, 0.6), split across x by 0.02; centre (1, 0.3);
        // the outlet points up: back (1, 0.33), tip (1, 0.27), f 0.03.
        {"air outlet, top", Port(1, 3, 0.2, {1.0, 0.0}), tall, 2, 2,
         {{0.98, 0.0}, {0.98, 0.6}}, {{1.02, 0.0}, {1.02, 0.6}}, true,
         {{1.05, 0.33}, {1.02, 0.27}}, {{0.95, 0.33}, {0.98, 0.27}}},
        // Floor plan: sx = 0.5, stub to -x of 0.1; h = 1 x 4 = 4; f = 2 x 4 x 0.5 = 4; the inlet
        // points -x from back (3.95, 0) to tip (-4.05, 0).
        {"floor-plan air inlet, right", Port(1, 2, 0.2, {0.0, 0.0}), floorPlan, 1, 2,
         {{0.0, -4.0}, {-0.1, -4.0}}, {{0.0, 4.0}, {-0.1, 4.0}}, true,
         {{3.95, -8.0}, {-4.05, -4.0}}, {{3.95, 8.0}, {-4.05, 4.0}}},
        // Bottom: the stub runs up (-y) from (1, 1); the outlet points down.
        {"steam outlet, bottom", Port(2, 4, 0.2, {1.0, 1.0}), CPortMarkerFrame(), 2, 1,
         {{1.0, 1.0}, {1.0, 0.8}}, {{1.0, 1.0}, {1.0, 1.0}}, true,
         {{0.97, 0.87}, {1.0, 0.93}}, {{1.03, 0.87}, {1.0, 0.93}}},
        // No arrow for roles other than inlet and outlet.
        {"role 0", Port(0, 1, 0.2, {0.0, 0.0}), CPortMarkerFrame(), 0, 1,
         {{0.0, 0.0}, {0.2, 0.0}}, {{0.0, 0.0}, {0.0, 0.0}}, false, {}, {}},
        {"role both", Port(0, 1, 0.2, {0.0, 0.0}), CPortMarkerFrame(), 3, 1,
         {{0.0, 0.0}, {0.2, 0.0}}, {{0.0, 0.0}, {0.0, 0.0}}, false, {}, {}},
        {"role none", Port(1, 3, 0.2, {0.0, 0.0}), CPortMarkerFrame(), 4, 2,
         {{-0.02, 0.0}, {-0.02, 0.2}}, {{0.02, 0.0}, {0.02, 0.2}}, false, {}, {}},
        // No stub at all without a side or a length.
        {"no direction", Port(0, 0, 0.2, {0.5, 0.5}), CPortMarkerFrame(), 1, 0,
         {{0.5, 0.5}, {0.5, 0.5}}, {{0.5, 0.5}, {0.5, 0.5}}, false, {}, {}},
        {"side out of range", Port(1, 9, 0.2, {0.5, 0.5}), CPortMarkerFrame(), 1, 0,
         {{0.5, 0.5}, {0.5, 0.5}}, {{0.5, 0.5}, {0.5, 0.5}}, false, {}, {}},
        {"zero length", Port(1, 2, 0.0, {0.5, 0.5}), CPortMarkerFrame(), 2, 0,
         {{0.5, 0.5}, {0.5, 0.5}}, {{0.5, 0.5}, {0.5, 0.5}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnectPoint port = c.port;
        // A marker left from an earlier draw must not survive.
        port.m_StubKind = 2;
        port.m_Arrow.SetHead(CPointD(9, 9), CPointD(1, 0), 1.0, 1.0);
        port.UpdateMarker(c.frame, c.role);
        EXPECT_EQ(port.m_StubKind, c.kind);
        EXPECT_TRUE(SameLine(port.m_StubAFrom, port.m_StubATo, c.a));
        EXPECT_TRUE(SameLine(port.m_StubBFrom, port.m_StubBTo, c.b));
        EXPECT_EQ(port.m_Arrow.m_Valid != 0, c.arrow);
        if (c.arrow) {
            EXPECT_TRUE(SameLine(port.m_Arrow.m_Stroke1From, port.m_Arrow.m_Stroke1To, c.stroke1));
            EXPECT_TRUE(SameLine(port.m_Arrow.m_Stroke2From, port.m_Arrow.m_Stroke2To, c.stroke2));
        }
    }
}

TEST(CConnectPoint, ArrowFlagOffDrawsTheStubAlone)
{
    CConnectPoint port = Port(0, 1, 0.2, {0.0, 0.0});
    port.m_DisplayData.m_Flags = 0;
    port.UpdateMarker(CPortMarkerFrame(), 1);
    EXPECT_EQ(port.m_StubKind, 1);
    EXPECT_EQ(port.m_Arrow.m_Valid, 0);
}

TEST(CConnectPoint, DrawsStubThenArrowWithAFlatSolidPen)
{
    // Steam outlet at the bottom of a component at (1, 1): stub (1, 1)-(1, 0.8), strokes
    // (0.97, 0.87)-(1, 0.93) and (1.03, 0.87)-(1, 0.93); at 100 pixels per inch.
    CConnectPoint port = Port(2, 4, 0.2, {0.0, 0.0});
    CPortMarkerFrame frame;
    frame.m_Position = CPointD(1.0, 1.0);
    port.UpdateMarker(frame, 2);
    Canvas canvas;
    port.DrawMarker(canvas.dc, 0x0000FF, 0.02);
    const auto lines = canvas.target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<CPoint, CPoint> expected[] = {
        {{100, 100}, {100, 80}}, {{97, 87}, {100, 93}}, {{103, 87}, {100, 93}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].m_State.m_Position, expected[i].first);
        EXPECT_EQ(lines[i].m_Points[0], expected[i].second);
        const EXTLOGPEN& pen = lines[i].m_State.m_Pen;
        EXPECT_EQ(pen.elpColor, 0x0000FFu);
        EXPECT_EQ(pen.elpWidth, 2u); // 0.02 x 100
        EXPECT_TRUE(pen.IsGeometric());
        EXPECT_EQ(pen.GetStyle(), static_cast<DWORD>(PS_SOLID));
        EXPECT_EQ(pen.GetEndCap(), static_cast<DWORD>(PS_ENDCAP_FLAT));
    }
    // The pen in force before is selected back when the marker is done.
    const auto selections = canvas.target.GetRecords(DCCall::SelectPen);
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[1].m_Pen, selections[0].m_State.m_Pen);
}

TEST(CConnectPoint, AirPortsDrawTwoStubLines)
{
    // Air inlet on the left at (0, 0): lines 0.02 above and below, (0, -0.02)-(0.2, -0.02) and
    // (0, 0.02)-(0.2, 0.02); then the two strokes.
    CConnectPoint port = Port(1, 1, 0.2, {0.0, 0.0});
    port.UpdateMarker(CPortMarkerFrame(), 1);
    Canvas canvas;
    port.DrawMarker(canvas.dc, 0x123456, 0.01);
    const auto lines = canvas.target.GetRecords(DCCall::LineTo);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].m_State.m_Position, CPoint(0, -2));
    EXPECT_EQ(lines[0].m_Points[0], CPoint(20, -2));
    EXPECT_EQ(lines[1].m_State.m_Position, CPoint(0, 2));
    EXPECT_EQ(lines[1].m_Points[0], CPoint(20, 2));
    EXPECT_EQ(lines[3].m_State.m_Pen.elpColor, 0x123456u);

    // Without a stub nothing is drawn, not even a pen selected.
    CConnectPoint bare;
    bare.UpdateMarker(CPortMarkerFrame(), 1);
    Canvas empty;
    bare.DrawMarker(empty.dc, 0x0000FF, 0.01);
    EXPECT_TRUE(empty.target.GetRecords().empty());
}
