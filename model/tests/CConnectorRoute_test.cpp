#include "model/CConnector.h"

#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CFloorPlanDetail.h"
#include "model/CMyDC.h"
#include "model/ConnectionTypes.h"
#include "model/OrientGeometry.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/ConnectorRoutes.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/TestProject.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CRecordingDC.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

using ConnectorRoutes::RouteIs;
using ConnectorRoutes::SetRoute;
using PrimitiveRecords::SamePoint;
using ProjectTestKit::TestDocument;

namespace {

// A component whose ports the test places, which counts its updates from its connections.
class CRouteComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CRouteComponent, CComponent)

public:
    explicit CRouteComponent(CProject* project, bool floorPlan = false) : CComponent(project)
    {
        m_bFloorPlan = floorPlan;
        m_Position = CPointD(0.0, 0.0);
    }
    int GetConnectPointCount() const override { return static_cast<int>(m_ConnectPointArray.GetSize()); }
    void UpdateFromConnections() override { ++m_Updates; }

    int m_Updates = 0;
};

// An automatic tee: no symbol of its own.
class CRouteTee : public CRouteComponent {
    IMPLEMENT_DYNAMIC_INLINE(CRouteTee, CRouteComponent)

public:
    using CRouteComponent::CRouteComponent;
    WORD GetMasterId(const CComponent*) const override { return MasterId::NoSymbol; }
};

// A floor-plan detail that notes each connection it is asked to move, and moves nothing.
class CRecordingDetail : public CFloorPlanDetail {
public:
    struct ConnectionMove {
        const CComponent* component;
        int port;
        CSizeD offset; // drawing units
    };

    using CFloorPlanDetail::CFloorPlanDetail;
    void MoveConnectionBy(CComponent* component, int port, const CSizeD& offset) override
    {
        m_Moves.push_back({component, port, offset});
    }

    std::vector<ConnectionMove> m_Moves; // in order
};

// What an annotation was asked to do.
struct AnnotationCall {
    enum Kind { Reanchor, Rescale, RecalcTextExtent, Orientation } kind;
    const CAnnotation* annotation;
    double sx = 0.0;    // Rescale
    double sy = 0.0;    // Rescale
    BYTE operation = 0; // Orientation
};

// A connector annotation that notes, in one list shared by a test's annotations, each placement
// request it receives, and changes nothing.
class CRecordingAnnotation : public CAnnotationConnector {
public:
    CRecordingAnnotation(CProject* project, std::vector<AnnotationCall>& calls, CEquipment* connector = nullptr,
                         const CPointD& offset = CPointD(0.0, 0.0))
        : CAnnotationConnector(project, offset, 0, nullptr, connector, CMyArray<WORD, WORD>()), m_pCalls(&calls)
    {
    }
    void ReanchorOnOwner() override { m_pCalls->push_back({AnnotationCall::Reanchor, this}); }
    void Rescale(double sx, double sy) override { m_pCalls->push_back({AnnotationCall::Rescale, this, sx, sy}); }
    void RecalcTextExtent() override { m_pCalls->push_back({AnnotationCall::RecalcTextExtent, this}); }
    void ApplyOrientation(BYTE operation) override
    {
        m_pCalls->push_back({AnnotationCall::Orientation, this, 0.0, 0.0, operation});
    }

    std::vector<AnnotationCall>* m_pCalls;
};

// An undo item recorded for a component.
struct ComponentUndo {
    enum Kind { Move, Modify } kind;
    const CComponent* component;
    friend bool operator==(const ComponentUndo&, const ComponentUndo&) = default;
};

std::ostream& operator<<(std::ostream& os, const ComponentUndo& undo)
{
    return os << (undo.kind == ComponentUndo::Move ? "move of " : "modify of ") << undo.component;
}

// Gives the component's port the position (drawing units) and the direction it is drawn with.
void PlacePort(CComponent& component, int port, const CPointD& at, BYTE direction)
{
    if (component.m_ConnectPointArray.GetSize() <= port)
        component.m_ConnectPointArray.SetSize(port + 1);
    CConnectPointDisplayData& display = component.m_ConnectPointArray[port].m_DisplayData;
    display.m_Offset = CPointD(at.x - component.m_Position.x, at.y - component.m_Position.y);
    display.m_Direction = direction;
    display.m_StubLength = 0.0;
}

// The project of a document, so that it records undo; both drawing scales 1, so that the
// tolerance E is 0.125 on either drawing. Objects the tests list are made with new: the project
// deletes them.
class RouteTest : public ::testing::Test {
protected:
    RouteTest() : m_Project(TestDocument())
    {
        m_Project.m_SchematicScale = 1.0;
        m_Project.m_FloorPlanScale = 1.0;
    }

    // Floors 100 drawing units apart: y 0 to 100 is floor 3 (the highest), 100 to 200 floor 2,
    // 200 to 300 floor 1, 300 to 400 floor 0; nothing below floor 0.
    void StackFloors()
    {
        m_Project.m_FloorSpacing = 100.0;
        m_Project.m_FloorOrigin = 0.0;
        m_Project.m_FloorsAbove = 3;
        m_Project.m_FloorsBelow = 0;
    }
    CConnector* ListConnector(CConnector* connector)
    {
        m_Project.InsertConnector(connector);
        return connector;
    }
    // Every item of the undo stack of the given class, oldest first.
    template <class Item> std::vector<const Item*> UndoItems() const
    {
        std::vector<const Item*> items;
        for (INT_PTR l = 0; l < m_Project.m_UndoLevelArray.GetSize(); ++l) {
            const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(l);
            for (int i = 0; i < level->GetSize(); ++i) {
                if (level->GetItem(i)->IsKindOf(Item::RuntimeClassInfo()))
                    items.push_back(static_cast<const Item*>(level->GetItem(i)));
            }
        }
        return items;
    }
    // The component move and modify items of the undo stack, oldest first.
    std::vector<ComponentUndo> ComponentUndos() const
    {
        std::vector<ComponentUndo> undos;
        for (INT_PTR l = 0; l < m_Project.m_UndoLevelArray.GetSize(); ++l) {
            const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(l);
            for (int i = 0; i < level->GetSize(); ++i) {
                const CUndoItem* item = level->GetItem(i);
                if (item->IsKindOf(RUNTIME_CLASS(CUndoComponentMove)))
                    undos.push_back({ComponentUndo::Move, static_cast<const CUndoComponentMove*>(item)->GetComponent()});
                else if (item->IsKindOf(RUNTIME_CLASS(CUndoComponentModify)))
                    undos.push_back(
                        {ComponentUndo::Modify, static_cast<const CUndoComponentModify*>(item)->GetComponent()});
            }
        }
        return undos;
    }

    std::vector<AnnotationCall> m_AnnotationCalls; // of the recording annotations, in order
    CTestProject m_Project;
};

// ---- Orientation of segments

TEST_F(RouteTest, SegmentOrientationFollowsThePointsAndTheStartPort)
{
    struct Case {
        const char* name;
        std::initializer_list<CPointD> route;
        int segment;
        bool vertical;
    };
    const Case cases[] = {
        {"vertical", {{0, 0}, {0, 5}}, 1, true},
        {"horizontal", {{0, 0}, {5, 0}}, 1, false},
        {"diagonal counts as horizontal", {{0, 0}, {5, 3}}, 1, false},
        // A zero-length segment takes the opposite of the segment before it...
        {"zero after vertical", {{0, 0}, {0, 5}, {0, 5}, {3, 5}}, 2, false},
        // ...flipping once per zero-length segment back to one with a length.
        {"two zeros after vertical", {{0, 0}, {0, 5}, {0, 5}, {0, 5}}, 3, true},
        // None before it: searching on from the first segment, (0,0)-(4,0) is one step away.
        {"zero first, horizontal next", {{0, 0}, {0, 0}, {4, 0}}, 1, true},
        // No segment has a length: the last one reached compares equal x.
        {"all zero", {{1, 1}, {1, 1}}, 1, true},
        // Fewer than two points: no segment; a route being begun answers vertical.
        {"one point", {{2, 2}}, 1, true},
        {"one point, any segment number", {{2, 2}}, 7, true},
        {"no point", {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        SetRoute(connector, c.route);
        EXPECT_EQ(connector.IsSegmentVertical(c.segment), c.vertical);
    }

    // From an attached start, a route of at most two points runs as the port faces.
    CRouteComponent start(&m_Project);
    struct PortCase {
        BYTE direction;
        std::initializer_list<CPointD> route;
        bool vertical;
    };
    const PortCase ports[] = {
        {PortDirection::Right, {{0, 0}, {0, 5}}, false},        {PortDirection::Left, {{0, 0}}, false},
        {PortDirection::Top, {{0, 0}, {5, 0}}, true},           {PortDirection::Bottom, {{0, 0}, {5, 0}}, true},
        {PortDirection::None, {{0, 0}, {5, 0}}, false},         // the points decide
        {PortDirection::Right, {{0, 0}, {0, 5}, {3, 5}}, true}, // three points: the points decide
    };
    for (const PortCase& c : ports) {
        SCOPED_TRACE(int(c.direction));
        PlacePort(start, 0, CPointD(0, 0), c.direction);
        CConnector connector(&m_Project);
        connector.SetEnds(&start, 0, nullptr, -1);
        SetRoute(connector, c.route);
        EXPECT_EQ(connector.IsSegmentVertical(1), c.vertical);
    }

    // A segment number outside a longer route is a programming error.
    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {0, 5}, {3, 5}});
    EXPECT_THROW(connector.IsSegmentVertical(0), CInvalidArgException);
    EXPECT_THROW(connector.IsSegmentVertical(3), CInvalidArgException);
}

// ---- Moving the ends

TEST_F(RouteTest, MovingAnEndKeepsTheEndSegmentsOrientation)
{
    struct Case {
        const char* name;
        bool start;
        std::initializer_list<CPointD> before;
        CPointD to;
        std::initializer_list<CPointD> after;
    };
    const Case cases[] = {
        // Segment 1 vertical: point 1 takes the new x.
        {"start, vertical", true, {{0, 0}, {0, 5}, {4, 5}}, {1, -1}, {{1, -1}, {1, 5}, {4, 5}}},
        {"start, horizontal", true, {{0, 0}, {4, 0}, {4, 5}}, {1, -1}, {{1, -1}, {4, -1}, {4, 5}}},
        // Onto the finish: nudged 0.001 along the vertical segment.
        {"start onto the finish", true, {{0, 0}, {0, 5}}, {0, 5}, {{0, 5.001}, {0, 5}}},
        {"start to where it is", true, {{0, 0}, {0, 5}}, {0, 0}, {{0, 0}, {0, 5}}},
        {"start of an empty route", true, {}, {3, 4}, {{3, 4}}},
        // Two points: only the coordinate along the segment moves.
        {"finish of two points", false, {{0, 0}, {0, 5}}, {3, 7}, {{0, 0}, {0, 7}}},
        // More: point n-2 takes the coordinate across the last segment.
        {"finish, horizontal last", false, {{0, 0}, {0, 5}, {4, 5}}, {6, 8}, {{0, 0}, {0, 8}, {6, 8}}},
        {"finish, vertical last", false, {{0, 0}, {4, 0}, {4, 5}}, {6, 8}, {{0, 0}, {6, 0}, {6, 8}}},
        // Onto the start: nudged along the last segment (vertical: +0.001 in y).
        {"finish onto the start", false, {{0, 0}, {4, 0}, {4, 5}}, {0, 0}, {{0, 0}, {0, 0}, {0, 0.001}}},
        {"finish of one point", false, {{1, 1}}, {2, 3}, {{1, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        SetRoute(connector, c.before);
        if (c.start)
            connector.MoveStartTo(c.to);
        else
            connector.MoveEndTo(c.to);
        EXPECT_TRUE(RouteIs(connector, c.after));
    }
}

TEST_F(RouteTest, MovingTheStartOfTwoPointsBringsAnAutomaticTeeAtTheFinishAlong)
{
    // The tee's port lies at its insertion point (5, 0).
    CRouteTee tee(&m_Project);
    tee.m_Position = CPointD(5.0, 0.0);
    PlacePort(tee, 0, CPointD(5.0, 0.0), PortDirection::None);
    CConnector connector(&m_Project);
    connector.SetEnds(nullptr, -1, &tee, 0);
    SetRoute(connector, {{0, 0}, {5, 0}});

    // Horizontal segment: point 1 takes y = 2; the tee follows by (0, 2), its move recorded.
    connector.MoveStartTo(CPointD(1.0, 2.0));
    EXPECT_TRUE(RouteIs(connector, {{1, 2}, {5, 2}}));
    EXPECT_TRUE(SamePoint(tee.m_Position, CPointD(5.0, 2.0)));
    EXPECT_EQ(ComponentUndos(), (std::vector<ComponentUndo>{{ComponentUndo::Move, &tee}}));
    EXPECT_EQ(m_Project.m_Reroutes, (std::vector<std::pair<const CComponent*, bool>>{{&tee, false}}));

    // A change below 1e-6 moves nothing else.
    m_Project.m_Reroutes.clear();
    connector.MoveStartTo(CPointD(1.0, 2.0000005));
    EXPECT_TRUE(SamePoint(tee.m_Position, CPointD(5.0, 2.0)));
    EXPECT_TRUE(m_Project.m_Reroutes.empty());

    // A plain component at the finish stays where it is.
    CRouteComponent fixed(&m_Project);
    PlacePort(fixed, 0, CPointD(5.0, 0.0), PortDirection::None);
    CConnector other(&m_Project);
    other.SetEnds(nullptr, -1, &fixed, 0);
    SetRoute(other, {{0, 0}, {5, 0}});
    m_Project.m_Reroutes.clear();
    other.MoveStartTo(CPointD(1.0, 2.0));
    EXPECT_TRUE(SamePoint(fixed.m_Position, CPointD(0.0, 0.0)));
    EXPECT_TRUE(m_Project.m_Reroutes.empty());
}

TEST_F(RouteTest, FloorPlanDetailsMoveTheirConnectionOntoTheRoute)
{
    // A component placed in a detail (an accessory of kind 13 of it): the detail moves the
    // connection by (0, 2).
    CRecordingDetail detail(&m_Project, false, 96.0, 96.0);
    CRouteComponent placed(&m_Project);
    PlacePort(placed, 1, CPointD(5.0, 0.0), PortDirection::None);
    placed.m_pHost = &detail;
    placed.m_Configuration = 13;
    CConnector connector(&m_Project);
    connector.SetEnds(nullptr, -1, &placed, 1);
    SetRoute(connector, {{0, 0}, {5, 0}});

    connector.MoveStartTo(CPointD(1.0, 2.0));

    const auto& moves = detail.m_Moves;
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].component, &placed);
    EXPECT_EQ(moves[0].port, 1);
    EXPECT_TRUE(SamePoint(CPointD(moves[0].offset), CPointD(0.0, 2.0)));
    // The detail's state was recorded, then the component's connectors re-routed.
    EXPECT_EQ(ComponentUndos(), (std::vector<ComponentUndo>{{ComponentUndo::Modify, &detail}}));
    EXPECT_EQ(m_Project.m_Reroutes, (std::vector<std::pair<const CComponent*, bool>>{{&placed, false}}));

    // A component that has the detail for its host but is not placed in it (kind 0) moves no
    // connection.
    CRouteComponent loose(&m_Project);
    PlacePort(loose, 1, CPointD(5.0, 0.0), PortDirection::None);
    loose.m_pHost = &detail;
    loose.m_Configuration = 0;
    CConnector toLoose(&m_Project);
    toLoose.SetEnds(nullptr, -1, &loose, 1);
    SetRoute(toLoose, {{0, 0}, {5, 0}});
    toLoose.MoveStartTo(CPointD(1.0, 2.0));
    EXPECT_EQ(moves.size(), 1u);

    // The detail itself at the start: FitToPorts with moveHosts lets it follow the route first.
    detail.m_Moves.clear();
    PlacePort(detail, 0, CPointD(0.0, 0.0), PortDirection::None);
    CConnector fromDetail(&m_Project);
    fromDetail.SetEnds(&detail, 0, nullptr, -1);
    SetRoute(fromDetail, {{0, 3}, {0, 8}});
    fromDetail.FitToPorts(true);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].component, &detail);
    EXPECT_TRUE(SamePoint(CPointD(moves[0].offset), CPointD(0.0, 3.0)));

    // Without moveHosts the detail stays and the route goes to the port.
    detail.m_Moves.clear();
    fromDetail.FitToPorts(false);
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(RouteIs(fromDetail, {{0, 0}, {0, 8}}));
}

TEST_F(RouteTest, RisersKeepTheirHeightWhenAnEndMoves)
{
    StackFloors();
    CRouteComponent start(&m_Project, true);
    PlacePort(start, 0, CPointD(0.0, 50.0), PortDirection::None);

    // Start on floor 3 (y 50), a riser down to floor 2 (y 150): moved to y 60, point 1 keeps
    // one floor below: 60 + 100 = 160.
    CConnector first(&m_Project);
    first.SetEnds(&start, 0, nullptr, -1);
    SetRoute(first, {{0, 50}, {0, 150}, {40, 150}});
    ASSERT_TRUE(first.IsRiserSegment(0));
    first.MoveStartTo(CPointD(10.0, 60.0));
    EXPECT_TRUE(RouteIs(first, {{10, 60}, {10, 160}, {40, 150}}));

    // A riser as the last segment: the free finish dragged to (45, 170) comes back to one floor
    // below point n-2: 50 + 100 = 150.
    CConnector last(&m_Project);
    last.SetEnds(&start, 0, nullptr, -1);
    SetRoute(last, {{0, 50}, {40, 50}, {40, 150}});
    last.MoveEndTo(CPointD(45.0, 170.0));
    EXPECT_TRUE(RouteIs(last, {{0, 50}, {45, 50}, {45, 150}}));

    // With the finish attached the route goes on from the riser's foot to the point.
    CRouteComponent finish(&m_Project, true);
    PlacePort(finish, 0, CPointD(45.0, 170.0), PortDirection::None);
    last.SetEnds(&start, 0, &finish, 0);
    SetRoute(last, {{0, 50}, {40, 50}, {40, 150}});
    last.MoveEndTo(CPointD(45.0, 170.0));
    EXPECT_TRUE(RouteIs(last, {{0, 50}, {45, 50}, {45, 150}, {45, 150}, {45, 170}}));

    // A riser before the last segment: dragging the end onto another floor keeps the riser's
    // top one floor up (150 - 100 = 50) and goes on to the point from there.
    CConnector before(&m_Project);
    before.SetEnds(&start, 0, nullptr, -1);
    SetRoute(before, {{0, 150}, {0, 50}, {30, 50}});
    before.MoveEndTo(CPointD(35.0, 80.0));
    EXPECT_TRUE(RouteIs(before, {{0, 150}, {0, 50}, {35, 50}, {35, 80}, {35, 80}}));

    // A schematic connector has no risers.
    CRouteComponent schematic(&m_Project);
    CConnector plain(&m_Project);
    plain.SetEnds(&schematic, 0, nullptr, -1);
    SetRoute(plain, {{0, 50}, {0, 150}});
    EXPECT_FALSE(plain.IsRiserSegment(0));
    EXPECT_EQ(plain.GetFloorChange(CPointD(0, 50), CPointD(0, 150)), 0);
    EXPECT_EQ(first.GetFloorChange(CPointD(0, 50), CPointD(0, 250)), -2);
}

// ---- Fitting the route to the ports

TEST_F(RouteTest, RouteFromAPortFacingDownToAPortFacingLeftBecomesAnL)
{
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0.0, 0.0), PortDirection::Bottom);
    PlacePort(b, 0, CPointD(5.0, 3.0), PortDirection::Left);
    CConnector connector(&m_Project, &a, 0); // (0, 0), (0, 0.02)
    m_Project.m_bBackupPending = 0;

    connector.SetEnd(&b, 0, false);

    // The corner lies at (start x, finish y); the project is marked modified.
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 3}, {5, 3}}));
    EXPECT_EQ(m_Project.m_bBackupPending, 1);

    // Horizontally: from a port facing right to one facing up, the corner at (finish x, start y).
    CRouteComponent c(&m_Project);
    CRouteComponent d(&m_Project);
    PlacePort(c, 0, CPointD(0.0, 0.0), PortDirection::Right);
    PlacePort(d, 0, CPointD(5.0, 3.0), PortDirection::Top);
    CConnector across(&m_Project, &c, 0);
    across.SetEnd(&d, 0, false);
    EXPECT_TRUE(RouteIs(across, {{0, 0}, {5, 0}, {5, 3}}));
}

TEST_F(RouteTest, PortsFacingEachOtherGetAZRouteWithItsJogWhereTheViewAsks)
{
    // L = 4 x w0 = 4 x 0.02 x schematic scale 1 = 0.08.
    struct Case {
        const char* name;
        CPointD s;
        BYTE sd;
        CPointD f;
        BYTE fd;
        int jog;
        std::initializer_list<CPointD> route;
    };
    const Case cases[] = {
        {"midway", {0, 0}, PortDirection::Right, {10, 4}, PortDirection::Left, 0, {{0, 0}, {5, 0}, {5, 4}, {10, 4}}},
        {"near the start",
         {0, 0},
         PortDirection::Right,
         {10, 4},
         PortDirection::Left,
         1,
         {{0, 0}, {0.08, 0}, {0.08, 4}, {10, 4}}},
        {"near the finish",
         {0, 0},
         PortDirection::Right,
         {10, 4},
         PortDirection::Left,
         2,
         {{0, 0}, {9.92, 0}, {9.92, 4}, {10, 4}}},
        // Leftwards: the offsets run toward the other end.
        {"near the start, leftwards",
         {10, 0},
         PortDirection::Left,
         {0, 4},
         PortDirection::Right,
         1,
         {{10, 0}, {9.92, 0}, {9.92, 4}, {0, 4}}},
        {"near the finish, leftwards",
         {10, 0},
         PortDirection::Left,
         {0, 4},
         PortDirection::Right,
         2,
         {{10, 0}, {0.08, 0}, {0.08, 4}, {0, 4}}},
        // Vertically, a finish port facing up: the jog is horizontal, midway at y = 5.
        {"vertical", {0, 0}, PortDirection::Bottom, {3, 10}, PortDirection::Top, 0, {{0, 0}, {0, 5}, {3, 5}, {3, 10}}},
        {"vertical, near the start",
         {0, 0},
         PortDirection::Bottom,
         {3, 10},
         PortDirection::Top,
         1,
         {{0, 0}, {0, 0.08}, {3, 0.08}, {3, 10}}},
        // In line within 1e-6: straight.
        {"aligned", {0, 0}, PortDirection::Right, {10, 0.0000005}, PortDirection::Left, 0, {{0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRouteComponent a(&m_Project);
        CRouteComponent b(&m_Project);
        PlacePort(a, 0, c.s, c.sd);
        PlacePort(b, 0, c.f, c.fd);
        CConnector connector(&m_Project, &a, 0);
        connector.m_nJogPosition = c.jog;
        connector.SetEnd(&b, 0, false);
        EXPECT_TRUE(RouteIs(connector, c.route));
    }

    // The offset follows the schematic scale: 4 x 0.02 x 2 = 0.16.
    m_Project.m_SchematicScale = 2.0;
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Right);
    PlacePort(b, 0, CPointD(10, 4), PortDirection::Left);
    CConnector connector(&m_Project, &a, 0);
    connector.m_nJogPosition = 1;
    connector.SetEnd(&b, 0, false);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0.16, 0}, {0.16, 4}, {10, 4}}));
}

TEST_F(RouteTest, FinishInLineAcrossTheStartPortStillEndsAtItsPort)
{
    // The start port faces right, the finish port lies straight below it. Moving the end along
    // the (horizontal) segment alone would leave it at (0, 0), beside the start: it goes onto
    // its port.
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Right);
    PlacePort(b, 0, CPointD(0, 4), PortDirection::Top);
    CConnector connector(&m_Project, &a, 0);
    connector.SetEnd(&b, 0, false);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 4}}));
}

// ---- Tidying

TEST_F(RouteTest, TidyAddsAStubWhereTheRouteLeavesAPortAcrossItsDirection)
{
    // E = 0.125 x schematic scale 1.
    CRouteComponent a(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Right);
    CConnector fromStart(&m_Project);
    fromStart.SetEnds(&a, 0, nullptr, -1);
    SetRoute(fromStart, {{0, 0}, {0, 5}, {6, 5}});
    fromStart.TidyRoute(nullptr);
    // The port keeps its point; the next two points move 0.125 to the right.
    EXPECT_TRUE(RouteIs(fromStart, {{0, 0}, {0.125, 0}, {0.125, 5}, {6, 5}}));
    EXPECT_EQ(a.m_Updates, 1);

    CRouteComponent b(&m_Project);
    PlacePort(b, 0, CPointD(6, 5), PortDirection::Right);
    CConnector toFinish(&m_Project);
    toFinish.SetEnds(nullptr, -1, &b, 0);
    SetRoute(toFinish, {{0, 0}, {6, 0}, {6, 5}});
    toFinish.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(toFinish, {{0, 0}, {6.125, 0}, {6.125, 5}, {6, 5}}));

    // Leaving in the port's orientation: nothing to add.
    PlacePort(b, 0, CPointD(6, 5), PortDirection::Top);
    SetRoute(toFinish, {{0, 0}, {6, 0}, {6, 5}});
    toFinish.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(toFinish, {{0, 0}, {6, 0}, {6, 5}}));
}

TEST_F(RouteTest, FinishStubOnTwoPointsLeavesTheStartOnItsPort)
{
    // A straight route from a port facing right to one facing up on the same level: the stub
    // moves the two points before the finish up by E, and the start keeps a point on its port.
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Right);
    PlacePort(b, 0, CPointD(4, 0), PortDirection::Top);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, &b, 0);
    SetRoute(connector, {{0, 0}, {4, 0}});
    connector.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, -0.125}, {4, -0.125}, {4, 0}}));
}

TEST_F(RouteTest, TidyRemovesJogsNotLongerThanTheTolerance)
{
    // E = 0.125. Free ends, so no component moves and no stub is added.
    struct Case {
        const char* name;
        std::initializer_list<CPointD> before;
        std::initializer_list<CPointD> after;
    };
    const Case cases[] = {
        // Interior (k = 2, n = 7): points 2 and 3 go, the next takes point 1's x.
        {"interior jog 0.1",
         {{-5, 0}, {0, 0}, {0, 5}, {0.1, 5}, {0.1, 10}, {6, 10}, {6, 20}},
         {{-5, 0}, {0, 0}, {0, 10}, {6, 10}, {6, 20}}},
        {"interior jog 0.2 stays",
         {{-5, 0}, {0, 0}, {0, 5}, {0.2, 5}, {0.2, 10}, {6, 10}, {6, 20}},
         {{-5, 0}, {0, 0}, {0, 5}, {0.2, 5}, {0.2, 10}, {6, 10}, {6, 20}}},
        {"interior jog exactly E",
         {{-5, 0}, {0, 0}, {0, 5}, {0.125, 5}, {0.125, 10}, {6, 10}, {6, 20}},
         {{-5, 0}, {0, 0}, {0, 10}, {6, 10}, {6, 20}}},
        // Horizontal segments around a vertical jog: the same with x and y exchanged.
        {"interior, horizontal legs",
         {{0, -5}, {0, 0}, {5, 0}, {5, 0.1}, {10, 0.1}, {10, 6}, {20, 6}},
         {{0, -5}, {0, 0}, {10, 0}, {10, 6}, {20, 6}}},
        // At the start of a free route: point 1 (formerly 3) takes point 0's x.
        {"at the start", {{0, 0}, {0, 5}, {0.1, 5}, {0.1, 10}, {6, 10}}, {{0, 0}, {0, 10}, {6, 10}}},
        // At the free finish: the last point takes point n-2's x.
        {"at the finish", {{0, 0}, {5, 0}, {5, 5}, {5.1, 5}, {5.1, 10}}, {{0, 0}, {5, 0}, {5, 10}}},
        // Four points, a jog of no length: a straight route.
        {"both, no length", {{0, 0}, {0, 5}, {0, 5}, {0, 10}}, {{0, 0}, {0, 10}}},
        // Four points, free finish: point 1 takes point 0's x (it has it already).
        {"both, free finish", {{0, 0}, {0, 5}, {0.1, 5}, {0.1, 10}}, {{0, 0}, {0, 5}, {0.1, 5}, {0.1, 10}}},
        // A dangling finish leg not longer than E goes.
        {"short free leg", {{0, 0}, {0, 5}, {0.1, 5}}, {{0, 0}, {0, 5}}},
        {"long free leg", {{0, 0}, {0, 5}, {0.2, 5}}, {{0, 0}, {0, 5}, {0.2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        SetRoute(connector, c.before);
        connector.TidyRoute(nullptr);
        EXPECT_TRUE(RouteIs(connector, c.after));
    }
}

TEST_F(RouteTest, TidyMovesAMovableEndComponentAcrossTheJog)
{
    struct Case {
        const char* name;
        bool finishTee; // else a plain component
        bool finishMoved;
        std::initializer_list<CPointD> after;
        CPointD finishPosition;
    };
    // Route (0,0) (5,0) (5,5) (5.1,5) (5.1,10): the jog at the finish (k = 2, n = 5); the finish
    // port at (5.1, 10) facing up, the component's insertion point there too.
    const Case cases[] = {
        // A fixed finish: the point before it takes its x.
        {"fixed", false, false, {{0, 0}, {5.1, 0}, {5.1, 10}}, {5.1, 10}},
        // An automatic tee or the moved component: it moves by (5 - 5.1, 0).
        {"tee", true, false, {{0, 0}, {5, 0}, {5, 10}}, {5, 10}},
        {"moved", false, true, {{0, 0}, {5, 0}, {5, 10}}, {5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Project.m_Reroutes.clear();
        CRouteComponent plain(&m_Project);
        CRouteTee tee(&m_Project);
        CRouteComponent& finish = c.finishTee ? tee : plain;
        finish.m_Position = CPointD(5.1, 10.0);
        PlacePort(finish, 0, CPointD(5.1, 10.0), PortDirection::Top);
        CConnector connector(&m_Project);
        connector.SetEnds(nullptr, -1, &finish, 0);
        SetRoute(connector, {{0, 0}, {5, 0}, {5, 5}, {5.1, 5}, {5.1, 10}});

        connector.TidyRoute(c.finishMoved ? &finish : nullptr);

        EXPECT_TRUE(RouteIs(connector, c.after));
        EXPECT_TRUE(SamePoint(finish.m_Position, c.finishPosition));
        const bool moves = c.finishTee || c.finishMoved;
        EXPECT_EQ(m_Project.m_Reroutes.size(), moves ? 1u : 0u);
        EXPECT_EQ(finish.m_Updates, 1);
    }

    // Four points, the moved component at the start: it moves by (0.1, 0) onto the far leg.
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Bottom);
    PlacePort(b, 0, CPointD(0.1, 10), PortDirection::Top);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, &b, 0);
    SetRoute(connector, {{0, 0}, {0, 5}, {0.1, 5}, {0.1, 10}});
    m_Project.m_Reroutes.clear();
    connector.TidyRoute(&a);
    EXPECT_TRUE(RouteIs(connector, {{0.1, 0}, {0.1, 10}}));
    EXPECT_TRUE(SamePoint(a.m_Position, CPointD(0.1, 0.0)));
    EXPECT_EQ(m_Project.m_Reroutes, (std::vector<std::pair<const CComponent*, bool>>{{&a, false}}));

    // Neither end may move and the finish is attached: the jog stays.
    SetRoute(connector, {{0.1, 0}, {0.1, 5}, {0.2, 5}, {0.2, 10}});
    PlacePort(a, 0, CPointD(0.1, 0), PortDirection::Bottom);
    PlacePort(b, 0, CPointD(0.2, 10), PortDirection::Top);
    connector.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(connector, {{0.1, 0}, {0.1, 5}, {0.2, 5}, {0.2, 10}}));

    // An attached finish keeps a short leg.
    CRouteComponent c(&m_Project);
    PlacePort(c, 0, CPointD(0.1, 5), PortDirection::Left);
    CConnector shortLeg(&m_Project);
    shortLeg.SetEnds(nullptr, -1, &c, 0);
    SetRoute(shortLeg, {{0, 0}, {0, 5}, {0.1, 5}});
    shortLeg.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(shortLeg, {{0, 0}, {0, 5}, {0.1, 5}}));
}

// ---- Grips

TEST_F(RouteTest, GripsAreTheSegmentsThenThePointsAtRisers)
{
    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {0, 5}, {4, 5}});
    ASSERT_EQ(connector.GetHandleCount(), 2);
    CPointD at;
    connector.GetHandlePosition(at, 1);
    EXPECT_TRUE(SamePoint(at, CPointD(0, 2.5)));
    connector.GetHandlePosition(at, 2);
    EXPECT_TRUE(SamePoint(at, CPointD(2, 5)));
    EXPECT_EQ(connector.GetHandleColour(1), 0x00FF00u);
    EXPECT_EQ(connector.GetHandleCursor(1), StandardCursor::SizeWE); // vertical
    EXPECT_EQ(connector.GetHandleCursor(2), StandardCursor::SizeNS);

    // Floor plan: floor 3 at y 50, a riser down to floor 2 at y 150.
    StackFloors();
    CRouteComponent start(&m_Project, true);
    PlacePort(start, 0, CPointD(0, 50), PortDirection::None);
    CConnector fp(&m_Project);
    fp.SetEnds(&start, 0, nullptr, -1);
    SetRoute(fp, {{0, 50}, {20, 50}, {20, 150}, {40, 150}});
    // Three segments and the two points at the riser.
    ASSERT_EQ(fp.GetHandleCount(), 5);
    fp.GetHandlePosition(at, 4);
    EXPECT_TRUE(SamePoint(at, CPointD(20, 50)));
    fp.GetHandlePosition(at, 5);
    EXPECT_TRUE(SamePoint(at, CPointD(20, 150)));
    EXPECT_EQ(fp.GetHandleColour(4), 0x00FFFFu);
    EXPECT_EQ(fp.GetHandleCursor(4), StandardCursor::SizeNS);
    EXPECT_FALSE(fp.HasRiserAtEnd(&start));
    EXPECT_TRUE(fp.IsRiserBefore(2));
    EXPECT_FALSE(fp.IsRiserBefore(1));
}

TEST_F(RouteTest, DraggingASegmentAtAFixedPortKeepsAQuarterLegThere)
{
    CRouteComponent a(&m_Project);
    PlacePort(a, 0, CPointD(0, 0), PortDirection::Bottom);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, nullptr, -1);
    SetRoute(connector, {{0, 0}, {0, 8}, {6, 8}});
    m_Project.m_bBackupPending = 0;

    // Two copies of the port point move 8 / 4 = 2 down it; the dragged segment is now number 3.
    // The project is marked modified.
    const int held = connector.MoveHandle(1, CPointD(2.0, 4.0));
    EXPECT_EQ(held, 3);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 2}, {2, 2}, {2, 8}, {6, 8}}));
    EXPECT_EQ(m_Project.m_bBackupPending, 1);

    // At a fixed finish: two copies of the last point, 8 / 4 = 2 back up; the grip stays 2.
    CRouteComponent b(&m_Project);
    PlacePort(b, 0, CPointD(6, 8), PortDirection::Top);
    CConnector toFinish(&m_Project);
    toFinish.SetEnds(nullptr, -1, &b, 0);
    SetRoute(toFinish, {{0, 0}, {6, 0}, {6, 8}});
    EXPECT_EQ(toFinish.MoveHandle(2, CPointD(3.0, 4.0)), 2);
    EXPECT_TRUE(RouteIs(toFinish, {{0, 0}, {3, 0}, {3, 6}, {6, 6}, {6, 8}}));

    // A horizontal segment between two others moves in y, nothing inserted.
    CConnector middle(&m_Project);
    SetRoute(middle, {{0, 0}, {0, 5}, {6, 5}, {6, 10}});
    EXPECT_EQ(middle.MoveHandle(2, CPointD(3.0, 7.0)), 2);
    EXPECT_TRUE(RouteIs(middle, {{0, 0}, {0, 7}, {6, 7}, {6, 10}}));

    // A grip that does not exist changes nothing.
    SetRoute(toFinish, {{0, 0}, {6, 0}, {6, 8}});
    EXPECT_EQ(toFinish.MoveHandle(3, CPointD(1.0, 1.0)), 3);
    EXPECT_EQ(toFinish.MoveHandle(0, CPointD(1.0, 1.0)), 0);
    EXPECT_TRUE(RouteIs(toFinish, {{0, 0}, {6, 0}, {6, 8}}));
}

TEST_F(RouteTest, DraggingTheFirstSegmentMovesAFreeEndOrAnAutomaticTeeWithIt)
{
    CConnector loose(&m_Project);
    SetRoute(loose, {{0, 0}, {0, 8}, {6, 8}});
    EXPECT_EQ(loose.MoveHandle(1, CPointD(2.0, 4.0)), 1);
    EXPECT_TRUE(RouteIs(loose, {{2, 0}, {2, 8}, {6, 8}}));

    CRouteTee tee(&m_Project);
    PlacePort(tee, 0, CPointD(0, 0), PortDirection::None);
    CConnector fromTee(&m_Project);
    fromTee.SetEnds(&tee, 0, nullptr, -1);
    SetRoute(fromTee, {{0, 0}, {0, 8}, {6, 8}});
    EXPECT_TRUE(fromTee.StartEndFollows());
    EXPECT_EQ(fromTee.MoveHandle(1, CPointD(2.0, 4.0)), 1);
    EXPECT_TRUE(RouteIs(fromTee, {{2, 0}, {2, 8}, {6, 8}}));
    // The tee follows by (2, 0), its move recorded, and its connectors are re-routed.
    EXPECT_TRUE(SamePoint(tee.m_Position, CPointD(2.0, 0.0)));
    EXPECT_EQ(ComponentUndos(), (std::vector<ComponentUndo>{{ComponentUndo::Move, &tee}}));
    EXPECT_EQ(m_Project.m_Reroutes, (std::vector<std::pair<const CComponent*, bool>>{{&tee, false}}));
}

TEST_F(RouteTest, ATeeHeldByARiserOfAnotherConnectorDoesNotFollow)
{
    StackFloors();
    CRouteTee tee(&m_Project, true);
    PlacePort(tee, 0, CPointD(0, 50), PortDirection::None);
    PlacePort(tee, 1, CPointD(0, 50), PortDirection::None);
    // Both connectors of the tee are the project's.
    CConnector& mine = *ListConnector(new CConnector(&m_Project));
    mine.SetEnds(&tee, 0, nullptr, -1);
    SetRoute(mine, {{0, 50}, {30, 50}});
    CConnector& other = *ListConnector(new CConnector(&m_Project));
    other.SetEnds(&tee, 1, nullptr, -1);

    SetRoute(other, {{0, 50}, {0, 80}}); // same floor
    EXPECT_TRUE(mine.StartEndFollows());
    SetRoute(other, {{0, 50}, {0, 150}}); // a riser next to the tee
    EXPECT_TRUE(other.HasRiserAtEnd(&tee));
    EXPECT_FALSE(mine.StartEndFollows());
    // Its own riser does not hold it.
    EXPECT_TRUE(other.StartEndFollows());
    // A plain component never follows; a free end always does.
    CRouteComponent plain(&m_Project);
    mine.SetEnds(nullptr, -1, &plain, 0);
    EXPECT_TRUE(mine.StartEndFollows());
    EXPECT_FALSE(mine.EndEndFollows());
}

TEST_F(RouteTest, DraggingAFloorPlanSegmentStopsAtTheEdgeOfItsFloor)
{
    StackFloors();
    CRouteComponent start(&m_Project, true);
    PlacePort(start, 0, CPointD(0, 120), PortDirection::None);
    struct Case {
        const char* name;
        double toY;
        double y;
    };
    const Case cases[] = {
        // Segment on floor 2 (y 100 to 200).
        {"within the floor", 180.0, 180.0},
        {"up onto floor 3: the band's first y", 80.0, 100.0},
        {"down onto floor 1: the band's end, 100 + 100 - 0.1", 260.0, 199.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        connector.SetEnds(&start, 0, nullptr, -1);
        SetRoute(connector, {{0, 120}, {0, 150}, {10, 150}, {10, 190}});
        EXPECT_EQ(connector.MoveHandle(2, CPointD(5.0, c.toY)), 2);
        EXPECT_TRUE(RouteIs(connector, {{0, 120}, {0, c.y}, {10, c.y}, {10, 190}}));
    }
}

TEST_F(RouteTest, DraggingARiserMovesItWithTheSegmentsBesideIt)
{
    StackFloors();
    // Floor 3 at y 50, a riser at x 20 down to floor 2 at y 150; grip 4 holds point 1, the top
    // of the riser. Dragged to y 60: dy = 10.
    CRouteComponent fixed(&m_Project, true);
    PlacePort(fixed, 0, CPointD(0, 50), PortDirection::None);
    CConnector connector(&m_Project);
    connector.SetEnds(&fixed, 0, nullptr, -1);
    SetRoute(connector, {{0, 50}, {20, 50}, {20, 150}, {40, 150}});

    // The start is fixed: the segment before the riser gets a jog a quarter of its length
    // (20 / 4 = 5) back from the riser; the grip number moves on by 2 with the inserted points.
    const int held = connector.MoveHandle(4, CPointD(25.0, 60.0));
    EXPECT_EQ(held, 6);
    EXPECT_TRUE(RouteIs(connector, {{0, 50}, {15, 50}, {15, 60}, {20, 60}, {20, 160}, {40, 160}}));
    CPointD at;
    connector.GetHandlePosition(at, held);
    EXPECT_TRUE(SamePoint(at, CPointD(20, 60)));

    // From an automatic tee, which follows: the whole of both segments moves, the tee with them.
    CRouteTee tee(&m_Project, true);
    PlacePort(tee, 0, CPointD(0, 50), PortDirection::None);
    CConnector fromTee(&m_Project);
    fromTee.SetEnds(&tee, 0, nullptr, -1);
    SetRoute(fromTee, {{0, 50}, {20, 50}, {20, 150}, {40, 150}});
    EXPECT_EQ(fromTee.MoveHandle(4, CPointD(25.0, 60.0)), 4);
    EXPECT_TRUE(RouteIs(fromTee, {{0, 60}, {20, 60}, {20, 160}, {40, 160}}));
    EXPECT_TRUE(SamePoint(tee.m_Position, CPointD(0.0, 10.0)));

    // A riser that ends at a fixed finish: the finish keeps its point, joined by a leg.
    CRouteComponent finish(&m_Project, true);
    PlacePort(finish, 0, CPointD(20, 150), PortDirection::None);
    CConnector toFinish(&m_Project);
    toFinish.SetEnds(&tee, 0, &finish, 0);
    tee.m_Position = CPointD(0.0, 0.0);
    SetRoute(toFinish, {{0, 50}, {20, 50}, {20, 150}});
    // Two segments, riser points 1 and 2: grip 3 holds point 1.
    ASSERT_EQ(toFinish.GetHandleCount(), 4);
    EXPECT_EQ(toFinish.MoveHandle(3, CPointD(20.0, 40.0)), 5);
    EXPECT_TRUE(RouteIs(toFinish, {{0, 40}, {20, 40}, {20, 140}, {20, 140}, {20, 150}}));
}

// Both ends of a riser that starts or ends at a component that does not follow stay on its
// port: a jog with nothing beside it, so a leg of height dy next to the port.
TEST_F(RouteTest, ARiserAtAnEndThatDoesNotFollowKeepsThatEndOnItsPort)
{
    StackFloors();
    // A riser straight from a fixed start at (0, 50) down to floor 2, then along it. Grip 3 is
    // point 0, the first riser-touching point; dragged to y 40: dy = -10, e = 0, f = 1, sb = 0.
    // Points 0 (jog before: a copy stays, its twin and the riser top move), 1 and 2 move by dy.
    CRouteComponent fixed(&m_Project, true);
    PlacePort(fixed, 0, CPointD(0, 50), PortDirection::None);
    CConnector fromFixed(&m_Project);
    fromFixed.SetEnds(&fixed, 0, nullptr, -1);
    SetRoute(fromFixed, {{0, 50}, {0, 150}, {20, 150}});
    EXPECT_EQ(fromFixed.MoveHandle(3, CPointD(0.0, 40.0)), 5);
    EXPECT_TRUE(RouteIs(fromFixed, {{0, 50}, {0, 40}, {0, 40}, {0, 140}, {20, 140}}));

    // The same at the finish, at an automatic tee that another connector's riser holds: the
    // tee stays where that riser needs it, and the route still ends on its port at (20, 150).
    // Grip 3 is point 1; dy = -10, e = 1, f = 2 (the last point), sa = 0.
    CRouteTee start(&m_Project, true);
    PlacePort(start, 0, CPointD(0, 50), PortDirection::None);
    CRouteTee held(&m_Project, true);
    PlacePort(held, 0, CPointD(20, 150), PortDirection::None);
    PlacePort(held, 1, CPointD(20, 150), PortDirection::None);
    CConnector& toHeld = *ListConnector(new CConnector(&m_Project));
    toHeld.SetEnds(&start, 0, &held, 0);
    SetRoute(toHeld, {{0, 50}, {20, 50}, {20, 150}});
    CConnector& below = *ListConnector(new CConnector(&m_Project));
    below.SetEnds(&held, 1, nullptr, -1);
    SetRoute(below, {{20, 150}, {20, 250}}); // floor 2 down to floor 1
    ASSERT_FALSE(toHeld.EndEndFollows());
    EXPECT_EQ(toHeld.MoveHandle(3, CPointD(20.0, 40.0)), 5);
    EXPECT_TRUE(RouteIs(toHeld, {{0, 40}, {20, 40}, {20, 140}, {20, 140}, {20, 150}}));
    EXPECT_TRUE(SamePoint(held.m_Position, CPointD(0.0, 0.0)));
    EXPECT_TRUE(RouteIs(below, {{20, 150}, {20, 250}}));
    // The start tee follows its end of the route: (0, 50) -> (0, 40).
    EXPECT_TRUE(SamePoint(start.m_Position, CPointD(0.0, -10.0)));
}

TEST_F(RouteTest, ARouteOfOnePointNeverReachesBeforeItsFirstPoint)
{
    CRouteComponent a(&m_Project);
    PlacePort(a, 0, CPointD(1, 1), PortDirection::Left);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, nullptr, -1);
    SetRoute(connector, {{1, 1}});

    EXPECT_FALSE(connector.IsSegmentVertical(1)); // the start port faces left
    EXPECT_TRUE(SamePoint(connector.GetPoint(-1), CPointD(1, 1)));
    EXPECT_TRUE(SamePoint(connector.GetPoint(5), CPointD(1, 1)));
    EXPECT_TRUE(SamePoint(connector.GetSegmentMidpoint(0), CPointD(1, 1)));
    EXPECT_TRUE(SamePoint(connector.GetPointNextToEnd(&a, 0), CPointD(1, 1)));
    EXPECT_EQ(connector.GetEntryDirection(0), PortDirection::None);
    EXPECT_EQ(connector.GetEntryDirection(-1), PortDirection::None);
    EXPECT_EQ(connector.GetEndDirection(&a, 0), PortDirection::None);
    EXPECT_EQ(connector.GetHandleCount(), 0);
    CPointD at(9, 9);
    connector.GetHandlePosition(at, 1);
    EXPECT_TRUE(SamePoint(at, CPointD(0, 0)));
    EXPECT_EQ(connector.MoveHandle(1, CPointD(5, 5)), 1);
    EXPECT_FALSE(connector.IsMostlyVertical());
    EXPECT_TRUE(connector.IsLevel());
    EXPECT_FALSE(connector.RisesFrom(&a, 0));
    EXPECT_FALSE(connector.HasRiserAtEnd(&a));
    EXPECT_EQ(connector.GetBendCount(), 0);
    connector.TidyRoute(&a);
    connector.FitToPorts(true);
    EXPECT_TRUE(RouteIs(connector, {{1, 1}}));

    // The only point moves; the end then appends.
    connector.MoveStartTo(CPointD(2, 2));
    EXPECT_TRUE(RouteIs(connector, {{2, 2}}));
    connector.MoveEndTo(CPointD(2, 6));
    EXPECT_TRUE(RouteIs(connector, {{2, 2}, {2, 6}}));

    // An empty route answers (0, 0).
    CConnector empty(&m_Project);
    EXPECT_TRUE(SamePoint(empty.GetPoint(0), CPointD(0, 0)));
    EXPECT_EQ(empty.GetX(3), 0.0);
    EXPECT_TRUE(SamePoint(empty.GetSegmentMidpoint(2), CPointD(0, 0)));
    EXPECT_TRUE(SamePoint(empty.GetEndPointAt(&a), CPointD(0, 0)));
    EXPECT_EQ(empty.GetEntryDirection(1), PortDirection::None);
    empty.RemoveEndPoint(&a, 0);
    EXPECT_TRUE(empty.m_Route.IsEmpty());
}

// ---- Points while drawing and splitting

TEST_F(RouteTest, PointsAddedWhileDrawingFixAVertexUnlessNearThePreviousOne)
{
    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {0, 5}});
    m_Project.m_bBackupPending = 0;
    // A click at the moving end fixes it, marking the project modified; the new last point then
    // follows the mouse at right angles to the last segment.
    connector.AddPoint(CPointD(0, 5));
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 5}, {0, 5}}));
    EXPECT_EQ(m_Project.m_bBackupPending, 1);
    connector.MoveEndTo(CPointD(4, 6));
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 6}, {4, 6}}));

    // Within E = 0.125 of the second-to-last point (both coordinates): nothing is added, the
    // end moves there.
    connector.AddPoint(CPointD(0.1, 6.1));
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 6.1}, {0.1, 6.1}}));
}

TEST_F(RouteTest, PointsAreInsertedAtAPortAndRemovedAtAnEnd)
{
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    PlacePort(a, 0, CPointD(0, -1), PortDirection::Top);
    PlacePort(b, 2, CPointD(7, 0), PortDirection::Left);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, &b, 2);
    SetRoute(connector, {{0, 0}, {5, 0}});

    connector.ExtendToPort(&a, 0);
    EXPECT_TRUE(RouteIs(connector, {{0, -1}, {0, 0}, {5, 0}}));
    connector.ExtendToPort(&b, 2);
    EXPECT_TRUE(RouteIs(connector, {{0, -1}, {0, 0}, {5, 0}, {7, 0}}));
    connector.ExtendToPort(&b, 0); // no end there
    EXPECT_EQ(connector.m_Route.GetSize(), 4);
    connector.RemoveEndPoint(&a, 0);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {5, 0}, {7, 0}}));
    connector.RemoveEndPoint(&b, 2);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {5, 0}}));

    connector.InsertPoint(1, CPointD(2, 0));
    connector.InsertPoint(3, CPointD(9, 0));
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {2, 0}, {5, 0}, {9, 0}}));
    EXPECT_THROW(connector.InsertPoint(5, CPointD(1, 1)), CInvalidArgException);
    EXPECT_THROW(connector.InsertPoint(-1, CPointD(1, 1)), CInvalidArgException);
    EXPECT_EQ(connector.m_Route.GetSize(), 4);
}

TEST_F(RouteTest, TrimmingForASplitLeavesAStubTowardTheInsertedPort)
{
    struct Case {
        const char* name;
        bool start;
        int k;
        BYTE direction;
        std::initializer_list<CPointD> after;
    };
    // Route (0,0) (0,5) (6,5) (6,10), free ends.
    const Case cases[] = {
        // Segment 3 becomes segment 1 (vertical); a port facing left sits 0.01 to its right.
        {"start, vertical, left", true, 3, PortDirection::Left, {{6.01, 5}, {6, 5}, {6, 10}}},
        {"start, vertical, right", true, 3, PortDirection::Right, {{5.99, 5}, {6, 5}, {6, 10}}},
        {"start, vertical, top: no stub", true, 3, PortDirection::Top, {{6, 5}, {6, 10}}},
        {"start, horizontal, bottom", true, 2, PortDirection::Bottom, {{0, 4.99}, {0, 5}, {6, 5}, {6, 10}}},
        {"start, first segment, left", true, 1, PortDirection::Left, {{0.01, 0}, {0, 0}, {0, 5}, {6, 5}, {6, 10}}},
        // The route ends with segment k.
        {"finish, horizontal, bottom", false, 2, PortDirection::Bottom, {{0, 0}, {0, 5}, {6, 5}, {6, 4.99}}},
        {"finish, vertical, right", false, 1, PortDirection::Right, {{0, 0}, {0, 5}, {-0.01, 5}}},
        {"finish, vertical, bottom: no stub", false, 1, PortDirection::Bottom, {{0, 0}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector connector(&m_Project);
        SetRoute(connector, {{0, 0}, {0, 5}, {6, 5}, {6, 10}});
        if (c.start)
            connector.TrimStartTo(c.k, c.direction);
        else
            connector.TrimEndFrom(c.k, c.direction);
        EXPECT_TRUE(RouteIs(connector, c.after));
    }

    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {0, 5}, {6, 5}});
    EXPECT_THROW(connector.TrimStartTo(3, PortDirection::Left), CInvalidArgException);
    EXPECT_THROW(connector.TrimEndFrom(0, PortDirection::Left), CInvalidArgException);
    EXPECT_TRUE(RouteIs(connector, {{0, 0}, {0, 5}, {6, 5}}));
}

// ---- Whole-route transforms

TEST_F(RouteTest, TransformsMoveEveryPoint)
{
    CConnector& connector = *ListConnector(new CConnector(&m_Project));
    SetRoute(connector, {{1, 2}, {1, 6}, {5, 6}});
    connector.MoveBy(CPointD(2, -1));
    EXPECT_TRUE(RouteIs(connector, {{3, 1}, {3, 5}, {7, 5}}));
    // About (1, 1) by 2: (3,1) -> (5,1), (3,5) -> (5,9), (7,5) -> (13,9).
    connector.ScaleAbout(CPointD(1, 1), 2.0);
    EXPECT_TRUE(RouteIs(connector, {{5, 1}, {5, 9}, {13, 9}}));

    // Mirrored left-right in the box (0, 0, 20, 10): x -> 0 + 20 - x.
    // Its annotation in the project turns with it; the connector's state is recorded for undo.
    auto* attached = new CRecordingAnnotation(&m_Project, m_AnnotationCalls, &connector);
    m_Project.InsertAnnotation(attached);
    m_AnnotationCalls.clear();
    connector.ChangeOrientation(OrientOperation::MirrorLeftRight, CRectD(0, 0, 20, 10));
    EXPECT_TRUE(RouteIs(connector, {{15, 1}, {15, 9}, {7, 9}}));
    const std::vector<const CUndoConnectorModify*> undos = UndoItems<CUndoConnectorModify>();
    ASSERT_EQ(undos.size(), 1u);
    EXPECT_EQ(undos[0]->GetConnector(), &connector);
    EXPECT_TRUE(RouteIs(*undos[0]->GetSnapshot(), {{5, 1}, {5, 9}, {13, 9}}));
    const auto& calls = m_AnnotationCalls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, AnnotationCall::Orientation);
    EXPECT_EQ(calls[0].annotation, attached);
    EXPECT_EQ(calls[0].operation, OrientOperation::MirrorLeftRight);
}

TEST_F(RouteTest, RescaleMovesTheLabelsOfASchematicConnectorOnly)
{
    CConnector schematic(&m_Project);
    SetRoute(schematic, {{1, 2}, {3, 2}});
    schematic.m_pEndLabel[1] = new CRecordingAnnotation(&m_Project, m_AnnotationCalls);
    schematic.m_Callouts.Add(new CRecordingAnnotation(&m_Project, m_AnnotationCalls));
    schematic.Rescale(2.0, 0.5);
    EXPECT_TRUE(RouteIs(schematic, {{2, 1}, {6, 1}}));
    const auto& calls = m_AnnotationCalls;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, AnnotationCall::Rescale);
    EXPECT_EQ(calls[0].annotation, schematic.m_pEndLabel[1]);
    EXPECT_EQ(calls[0].sx, 2.0);
    EXPECT_EQ(calls[0].sy, 0.5);
    EXPECT_EQ(calls[1].kind, AnnotationCall::RecalcTextExtent);
    EXPECT_EQ(calls[1].annotation, schematic.m_pEndLabel[1]);
    EXPECT_EQ(calls[2].kind, AnnotationCall::Rescale);
    EXPECT_EQ(calls[2].annotation, schematic.m_Callouts[0]);
    EXPECT_EQ(calls[3].kind, AnnotationCall::RecalcTextExtent);
    EXPECT_EQ(calls[3].annotation, schematic.m_Callouts[0]);

    m_AnnotationCalls.clear();
    CRouteComponent plan(&m_Project, true);
    CConnector floorPlan(&m_Project);
    floorPlan.SetEnds(&plan, 0, nullptr, -1);
    SetRoute(floorPlan, {{1, 2}, {3, 2}});
    floorPlan.m_Callouts.Add(new CRecordingAnnotation(&m_Project, m_AnnotationCalls));
    floorPlan.Rescale(2.0, 0.5);
    EXPECT_TRUE(RouteIs(floorPlan, {{2, 1}, {6, 1}}));
    EXPECT_TRUE(m_AnnotationCalls.empty());
}

TEST_F(RouteTest, ReverseRunsTheRouteTheOtherWay)
{
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 1, &b, 2);
    SetRoute(connector, {{0, 0}, {0, 5}, {4, 5}});
    connector.m_FlowDirection[0] = FlowDirection::StartToEnd;
    connector.m_FlowDirection[1] = FlowDirection::Dual;
    connector.m_ComputedFlow[0] = FlowDirection::EndToStart;
    connector.m_ComputedFlow[1] = FlowDirection::Conflicting;

    connector.Reverse();

    EXPECT_TRUE(RouteIs(connector, {{4, 5}, {0, 5}, {0, 0}}));
    EXPECT_TRUE(connector.IsStartAt(&b, 2));
    EXPECT_TRUE(connector.IsEndAt(&a, 1));
    EXPECT_EQ(connector.m_FlowDirection[0], FlowDirection::EndToStart);
    EXPECT_EQ(connector.m_FlowDirection[1], FlowDirection::Dual);
    EXPECT_EQ(connector.m_ComputedFlow[0], FlowDirection::StartToEnd);
    EXPECT_EQ(connector.m_ComputedFlow[1], FlowDirection::Conflicting);
}

TEST_F(RouteTest, EditsLetTheAttachedAnnotationsFindTheirPlaceAgain)
{
    // Two annotations of the connector in the project (set apart, or the project would take the
    // second for a copy of the first), and one of another connector.
    CConnector& connector = *ListConnector(new CConnector(&m_Project));
    CConnector& other = *ListConnector(new CConnector(&m_Project));
    auto* first = new CRecordingAnnotation(&m_Project, m_AnnotationCalls, &connector, CPointD(1, 0));
    auto* elsewhere = new CRecordingAnnotation(&m_Project, m_AnnotationCalls, &other, CPointD(1, 0));
    auto* second = new CRecordingAnnotation(&m_Project, m_AnnotationCalls, &connector, CPointD(2, 0));
    for (CAnnotation* annotation : {first, elsewhere, second})
        m_Project.InsertAnnotation(annotation);
    ASSERT_EQ(m_Project.m_AnnotationArray.GetSize(), 3);
    m_AnnotationCalls.clear();
    SetRoute(connector, {{0, 0}, {0, 5}});
    connector.InsertPoint(1, CPointD(0, 2));
    const auto& calls = m_AnnotationCalls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, AnnotationCall::Reanchor);
    EXPECT_EQ(calls[0].annotation, first);
    EXPECT_EQ(calls[1].kind, AnnotationCall::Reanchor);
    EXPECT_EQ(calls[1].annotation, second);
}

// ---- Crossings after the route changes

// A component that moves the connectors at a port to it, as a rebuild does after a move.
class CMovingComponent : public CRouteComponent {
public:
    using CRouteComponent::CRouteComponent;
    using CComponent::MoveConnectorsToPort;
};

// Where the other connectors cross the connector, as its drawing finds them.
std::vector<double> CrossingXs(const CConnector& connector)
{
    CPointDArray points;
    connector.GetRouteWithCrossings(points);
    std::vector<double> xs;
    for (const CPointD& p : points)
        xs.push_back(p.x);
    return xs;
}

TEST_F(RouteTest, RoutesThatFollowTheirPortsAreCrossedWhereTheyNowRun)
{
    // A runs level from (0, 0) to (10, 0); B runs down from a port facing down at (5, -1) to one
    // facing up at (5, 1), so it crosses A at x 5 (gap 4 x 0.02, well inside A).
    CConnector& a = *ListConnector(new CConnector(&m_Project));
    SetRoute(a, {{0, 0}, {10, 0}});
    CMovingComponent start(&m_Project);
    CMovingComponent finish(&m_Project);
    PlacePort(start, 0, CPointD(5, -1), PortDirection::Bottom);
    PlacePort(finish, 0, CPointD(5, 1), PortDirection::Top);
    CConnector& b = *ListConnector(new CConnector(&m_Project));
    SetRoute(b, {{5, -1}, {5, 1}});
    b.SetEnds(&start, 0, &finish, 0);

    const std::size_t builds = m_Project.GetCrossingIndexBuildCount();
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 1);

    // Both components move 2 to the right; the route code moves B's ends after them (the start
    // end takes segment 1 along, so the route stays straight at x 7) without an undo item.
    start.MoveBy(CPointD(2, 0));
    finish.MoveBy(CPointD(2, 0));
    start.MoveConnectorsToPort(0);
    finish.MoveConnectorsToPort(0);
    EXPECT_TRUE(RouteIs(b, {{7, -1}, {7, 1}}));
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 7, 10}));
    // Several changes before the search: built once.
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 2);

    // Following ports that did not move changes nothing, and nothing is built again.
    start.MoveConnectorsToPort(0);
    finish.MoveConnectorsToPort(0);
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 7, 10}));
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 2);

    // A's own end moves in to x 6, short of B.
    a.MoveEndTo(CPointD(6, 0));
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 6}));
    // A whole route moved: B 2 to the left, back to x 5 across A.
    b.MoveBy(CPointD(-2, 0));
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 5, 6}));
    // Scaled to half about the origin: A runs to x 3, B at x 2.5 from y -0.5 to 0.5.
    a.ScaleAbout(CPointD(0, 0), 0.5);
    b.ScaleAbout(CPointD(0, 0), 0.5);
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 2.5, 3}));
    // Rescaled by 2 along x only: A to x 6, B at x 5.
    a.Rescale(2.0, 1.0);
    b.Rescale(2.0, 1.0);
    EXPECT_EQ(CrossingXs(a), (std::vector<double>{0, 5, 6}));
}

TEST_F(RouteTest, ADrawingPassFindsTheCrossingsOfAllItsConnectorsFromOneIndex)
{
    // Three level runs crossed by two upright ones: every connector asks for its crossings.
    const std::initializer_list<CPointD> routes[] = {
        {{0, 0}, {10, 0}}, {{0, 2}, {10, 2}}, {{0, 4}, {10, 4}}, {{3, -1}, {3, 5}}, {{6, -1}, {6, 5}},
    };
    std::vector<CConnector*> connectors;
    for (const auto& route : routes) {
        connectors.push_back(ListConnector(new CConnector(&m_Project)));
        SetRoute(*connectors.back(), route);
    }
    CRecordingDC target(CDeviceCaps::Screen(1920, 1080, 96));
    CMyDC dc(&target, 1.0);
    const auto pass = [&] {
        for (CConnector* connector : connectors)
            connector->Draw(dc);
    };
    m_Project.InvalidateCrossings();
    const std::size_t builds = m_Project.GetCrossingIndexBuildCount();
    pass();
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 1);
    // Each level run is broken twice: three pieces, so 3 x 3 level lines and 2 upright ones.
    EXPECT_EQ(target.GetRecords(DCCall::LineTo).size(), 11u);
    pass();
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 1);
}

TEST_F(RouteTest, TidyingFindsTheCrossingsAgainOnlyWhenItChangesTheRoute)
{
    // C runs up at x 7.05 from y 1.5 to 0.5. D, with no finish component, ends in a leg of 0.1
    // along y 1 from (7, 1) to (7.1, 1) that crosses C at y 1.
    CConnector& c = *ListConnector(new CConnector(&m_Project));
    SetRoute(c, {{7.05, 1.5}, {7.05, 0.5}});
    CConnector& d = *ListConnector(new CConnector(&m_Project));
    SetRoute(d, {{7, -1}, {7, 1}, {7.1, 1}});
    const auto crossingYs = [&c] {
        CPointDArray points;
        c.GetRouteWithCrossings(points);
        std::vector<double> ys;
        for (const CPointD& p : points)
            ys.push_back(p.y);
        return ys;
    };
    EXPECT_EQ(crossingYs(), (std::vector<double>{1.5, 1, 0.5}));
    const std::size_t builds = m_Project.GetCrossingIndexBuildCount();

    // A dangling finish leg not longer than E (0.125) goes: nothing crosses C any more.
    d.TidyRoute(nullptr);
    EXPECT_TRUE(RouteIs(d, {{7, -1}, {7, 1}}));
    EXPECT_EQ(crossingYs(), (std::vector<double>{1.5, 0.5}));
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 1);

    // Tidy already: the index stays.
    d.TidyRoute(nullptr);
    EXPECT_EQ(crossingYs(), (std::vector<double>{1.5, 0.5}));
    EXPECT_EQ(m_Project.GetCrossingIndexBuildCount(), builds + 1);
}

// ---- Queries

TEST_F(RouteTest, PointQueriesClampTheirIndexes)
{
    CConnector connector(&m_Project);
    SetRoute(connector, {{0, 0}, {1, 0}, {1, 2}});
    struct Case {
        int index;
        CPointD point;
    };
    const Case cases[] = {{0, {0, 0}}, {1, {1, 0}}, {-1, {1, 2}}, {-3, {0, 0}}, {-10, {0, 0}}, {1000, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(SamePoint(connector.GetPoint(c.index), c.point));
    }
    EXPECT_EQ(connector.GetX(5), 1.0);
    EXPECT_EQ(connector.GetY(-1), 2.0);
    EXPECT_EQ(connector.GetY(0), 0.0);
    EXPECT_TRUE(SamePoint(connector.GetSegmentMidpoint(0), CPointD(0.5, 0)));
    EXPECT_TRUE(SamePoint(connector.GetSegmentMidpoint(7), CPointD(1, 1)));
    EXPECT_TRUE(SamePoint(connector.GetSegmentMidpoint(-1), CPointD(1, 1)));
}

TEST_F(RouteTest, DirectionsAndSlopesAtTheEnds)
{
    CRouteComponent a(&m_Project);
    CRouteComponent b(&m_Project);
    CRouteComponent stranger(&m_Project);
    CConnector connector(&m_Project);
    connector.SetEnds(&a, 0, &b, 1);
    SetRoute(connector, {{0, 5}, {0, 8}, {4, 8}, {4, 2}});

    // A component at point k would need its port facing where segment k comes from.
    EXPECT_EQ(connector.GetEntryDirection(1), PortDirection::Top);    // down into it
    EXPECT_EQ(connector.GetEntryDirection(2), PortDirection::Left);   // rightwards into it
    EXPECT_EQ(connector.GetEntryDirection(3), PortDirection::Bottom); // up into it
    EXPECT_EQ(connector.GetEntryDirection(-4), PortDirection::Bottom);
    EXPECT_EQ(connector.GetEntryDirection(9), PortDirection::Bottom);
    EXPECT_EQ(connector.GetEntryDirection(0), PortDirection::None);

    EXPECT_EQ(connector.GetEndDirection(&a, 0), PortDirection::Bottom); // leaves downwards
    EXPECT_EQ(connector.GetEndDirection(&b, 1), PortDirection::Bottom); // (4,2) -> (4,8)
    EXPECT_EQ(connector.GetEndDirection(&stranger, 0), PortDirection::None);

    EXPECT_TRUE(SamePoint(connector.GetPointNextToEnd(&a, 0), CPointD(0, 8)));
    EXPECT_TRUE(SamePoint(connector.GetPointNextToEnd(&b, 1), CPointD(4, 8)));
    EXPECT_TRUE(SamePoint(connector.GetEndPointAt(&a), CPointD(0, 5)));
    EXPECT_TRUE(SamePoint(connector.GetEndPointAt(&b), CPointD(4, 2)));
    EXPECT_TRUE(SamePoint(connector.GetEndPointAt(&stranger), CPointD(0, 0)));

    // The finish (y 2) lies 3 higher than the start (y 5).
    EXPECT_TRUE(connector.RisesFrom(&a, 0));
    EXPECT_FALSE(connector.FallsFrom(&a, 0));
    EXPECT_TRUE(connector.FallsFrom(&b, 1));
    EXPECT_FALSE(connector.RisesFrom(&b, 1));
    EXPECT_FALSE(connector.RisesFrom(&stranger, 0));
    EXPECT_FALSE(connector.IsLevel());
    // Vertical 3 + 6 = 9 against horizontal 4.
    EXPECT_TRUE(connector.IsMostlyVertical());

    SetRoute(connector, {{0, 5}, {0, 6}, {4, 6}, {4, 5.0005}});
    EXPECT_TRUE(connector.IsLevel()); // 0.0005 apart
    EXPECT_FALSE(connector.RisesFrom(&a, 0));
    EXPECT_FALSE(connector.IsMostlyVertical()); // 1 + 0.9995 against 4
}

} // namespace
