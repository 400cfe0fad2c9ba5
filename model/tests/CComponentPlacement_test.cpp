#include "model/CComponent.h"

#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CConnector.h"
#include "model/CDispObjLine.h"
#include "model/CPhysicalConnection.h"
#include "model/CQuorvexDataFile.h"
#include "model/OrientGeometry.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/TestProject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using PrimitiveRecords::SamePoint;
using PrimitiveRecords::SameRect;
using ProjectTestKit::TestDocument;

namespace {

constexpr WORD FrameId = 200;

// A 4 x 2 symbol whose insertion point lies a quarter of the way in from its left and its top:
// bounds (-1, -0.5, 3, 1.5), so fx = fy = 0.25. One diagonal line 0.1 wide. Ports:
//   0 (-1, 0.5) left       1 (3, 0.5) right      2 (1, 1.5) bottom
//   3 (1, -0.5) top        4 (2.5, -0.5) top     5 (3, 1.25) right
CComponentMaster* NewFrameMaster()
{
    auto* master = new CComponentMaster(FrameId);
    master->m_Bounds = CRectD(-1.0, -0.5, 3.0, 1.5);
    auto* line = new CDispObjLine(CPointD(-1.0, -0.5), CPointD(3.0, 1.5));
    line->m_LineWidth = 0.1;
    master->m_DispObjArray.Add(line);
    master->m_ConnectPointMasterArray.Add(NewPortMaster(0, -1.0, 0.5, PortDirection::Left, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 3.0, 0.5, PortDirection::Right, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(2, 1.0, 1.5, PortDirection::Bottom, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(3, 1.0, -0.5, PortDirection::Top, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(4, 2.5, -0.5, PortDirection::Top, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(5, 3.0, 1.25, PortDirection::Right, 0.2));
    return master;
}
constexpr int FramePortCount = 6;

// A component of the frame symbol with six hydronic ports; counts the extent updates that the
// placement asks of it (containers refit their extents there).
class CFrameComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CFrameComponent, CComponent)

public:
    explicit CFrameComponent(CProject* project) : CComponent(project)
    {
        m_ConnectPointArray.SetSize(FramePortCount);
        for (int i = 0; i < FramePortCount; ++i)
            m_ConnectPointArray[i].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
    }
    int GetConnectPointCount() const override { return FramePortCount; }
    WORD GetMasterId(const CComponent*) const override { return FrameId; }
    CComponent* Clone() const override { return new CFrameComponent(*this); }
    void UpdateExtent() override { ++m_UpdateExtentCalls; }

    int m_UpdateExtentCalls = 0;
};

// A host that answers grip counts itself, as floor-plan details and air handlers do.
class CGripHost : public CFrameComponent {
public:
    using CFrameComponent::CFrameComponent;
    int GetHandleCountFor(const CComponent* component) const override
    {
        m_Asked = component;
        return 2;
    }
    mutable const CComponent* m_Asked = nullptr;
};

// A display object that is not a component, inside a component.
class CCountingObject : public CProjectDispObj {
public:
    explicit CCountingObject(CProject* project) : CProjectDispObj(project) {}
    void MoveBy(const CPointD& delta) override { m_Moved += delta; }
    void RecordUndo() override { ++m_RecordUndoCalls; }
    CPointD m_Moved{0.0, 0.0};
    int m_RecordUndoCalls = 0;
};

BYTE Facing(const CComponent& component, int port)
{
    return component.GetConnectPoint(port)->m_DisplayData.m_Direction;
}

// What an undo item of the step records: its kind and the object it keeps.
struct Recorded {
    enum Kind { ComponentModify, ComponentMove, ConnectorModify, Other } kind;
    const CObject* object;
    bool operator==(const Recorded&) const = default;
};

void PrintTo(const Recorded& r, std::ostream* os)
{
    static const char* const Names[] = {"component modify", "component move", "connector modify", "other"};
    *os << Names[r.kind] << " of " << r.object;
}

// A project of a document, so that it records undo, whose reroutes are noted. The frame symbol
// is in the data file; both drawings are at scale 1.
class PlacementTest : public ::testing::Test {
protected:
    PlacementTest() : m_Project(TestDocument()), m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(FrameId, NewFrameMaster());
        SetEquipmentDataFile(&m_DataFile);
        m_Project.m_SchematicScale = 1.0;
        m_Project.m_FloorPlanScale = 1.0;
    }
    ~PlacementTest() override { SetEquipmentDataFile(nullptr); }

    // A component listed in the project at the position, rebuilt, with nothing recorded yet.
    // At (10, 20) its bounds are (9, 19.5, 13, 21.5).
    template <class T = CFrameComponent> T* Make(const CPointD& at = CPointD(10.0, 20.0), bool floorPlan = false)
    {
        auto* component = new T(&m_Project);
        component->m_bFloorPlan = floorPlan;
        component->StorePosition(at);
        m_Project.InsertComponent(component, nullptr);
        component->RebuildFromMaster(false, true);
        ClearRecords(*component);
        return component;
    }
    // Make, then a listed connector starting at each port, its start 0.5 right of and below the
    // port and its far end free: a rebuild that moves the connectors with the ports puts every
    // start onto its port.
    CFrameComponent* MakeWired(const CPointD& at = CPointD(10.0, 20.0), bool floorPlan = false)
    {
        CFrameComponent* component = Make(at, floorPlan);
        std::vector<CConnector*>& wires = m_Wires[component];
        for (int port = 0; port < FramePortCount; ++port) {
            const CPointD start = component->GetPortPosition(port) + CSizeD(0.5, 0.5);
            auto* connector = new CConnector(&m_Project);
            connector->SetEnds(component, port, nullptr, -1);
            connector->m_Route.Add(start);
            connector->m_Route.Add(start + CSizeD(0.0, 5.0));
            m_Project.InsertConnector(connector);
            wires.push_back(connector);
        }
        ClearRecords(*component);
        return component;
    }
    // The number of the component's connectors (MakeWired) that start on their port as the
    // component stands now: all six after a rebuild that moved them, none when none was moved.
    std::size_t ConnectorsOnPorts(const CComponent& component) const
    {
        std::size_t on = 0;
        const auto it = m_Wires.find(&component);
        if (it == m_Wires.end())
            return on;
        for (std::size_t port = 0; port < it->second.size(); ++port) {
            if (SamePoint(it->second[port]->m_Route[0], component.GetPortPosition(static_cast<int>(port))))
                ++on;
        }
        return on;
    }
    // Forgets the reroutes, the extent updates and the modified mark, and opens a new undo step.
    void ClearRecords(CFrameComponent& component)
    {
        m_Project.m_Reroutes.clear();
        m_Project.RequestNewUndoStep();
        m_Project.m_bBackupPending = 0;
        component.m_UpdateExtentCalls = 0;
    }
    // The re-routes asked for, as (component, tidy).
    std::vector<std::pair<const CComponent*, bool>> Reroutes() const { return m_Project.m_Reroutes; }
    // The project was marked modified since ClearRecords.
    bool Modified() const { return m_Project.m_bBackupPending != 0; }
    // The undo items recorded since ClearRecords, in order.
    std::vector<const CUndoItem*> StepItems() const
    {
        std::vector<const CUndoItem*> items;
        if (m_Project.m_bNewUndoLevel || m_Project.m_CurrentUndoLevel == 0)
            return items;
        const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(m_Project.m_CurrentUndoLevel - 1);
        for (int i = 0; i < level->GetSize(); ++i)
            items.push_back(level->GetItem(i));
        return items;
    }
    std::vector<Recorded> StepRecords() const
    {
        std::vector<Recorded> records;
        for (const CUndoItem* item : StepItems()) {
            if (const auto* modify = dynamic_cast<const CUndoComponentModify*>(item))
                records.push_back({Recorded::ComponentModify, modify->GetComponent()});
            else if (const auto* move = dynamic_cast<const CUndoComponentMove*>(item))
                records.push_back({Recorded::ComponentMove, move->GetComponent()});
            else if (const auto* connector = dynamic_cast<const CUndoConnectorModify*>(item))
                records.push_back({Recorded::ConnectorModify, connector->GetConnector()});
            else
                records.push_back({Recorded::Other, nullptr});
        }
        return records;
    }
    // Lists a physical connection that places contained inside container.
    void PlaceInside(CProjectDispObj* container, CProjectDispObj* contained)
    {
        m_Project.InsertPhysicalConnection(new CPhysicalConnection(&m_Project, container, contained));
    }

    CTestProject m_Project;
    CQuorvexDataFile m_DataFile;
    std::map<const CComponent*, std::vector<CConnector*>> m_Wires; // by port; the project owns them
};

CRectD BoundsOf(const CComponent& component)
{
    CRectD bounds;
    component.GetBounds(bounds);
    return bounds;
}

// ---- Orientation codes

// Orientation code after each operation: row op 1-7, column present code 0-7.
constexpr BYTE ExpectedOrientation[7][8] = {
    {1, 2, 3, 0, 5, 6, 7, 4}, {2, 3, 0, 1, 6, 7, 4, 5}, {3, 0, 1, 2, 7, 4, 5, 6}, {4, 7, 6, 5, 0, 3, 2, 1},
    {5, 4, 7, 6, 1, 0, 3, 2}, {6, 5, 4, 7, 2, 1, 0, 3}, {7, 6, 5, 4, 3, 2, 1, 0},
};

TEST(ComponentOrientation, EveryOperationOnEveryCodeGivesTheTablesCode)
{
    for (BYTE op = 1; op <= 7; ++op) {
        for (BYTE code = 0; code <= 7; ++code) {
            CComponent component(nullptr);
            component.m_Orientation = code;
            component.ChangeOrientation(op);
            EXPECT_EQ(component.m_Orientation, ExpectedOrientation[op - 1][code])
                << "op " << int(op) << " on code " << int(code);
        }
    }
}

// The table is the composition of the point operations: code k is op k applied to code 0, so a
// point taken through code c and then op must land where code (op after c) takes it. Checked
// with the point operations themselves, on a point that no mirror or turn keeps in place.
TEST(ComponentOrientation, TableAgreesWithThePointOperations)
{
    const CRectD origin(0.0, 0.0, 0.0, 0.0);
    for (BYTE op = 1; op <= 7; ++op) {
        for (BYTE code = 0; code <= 7; ++code) {
            CPointD stepwise(1.0, 2.0);
            OrientPoint(code, origin, stepwise); // code 0 leaves the point
            OrientPoint(op, origin, stepwise);
            CPointD direct(1.0, 2.0);
            OrientPoint(ExpectedOrientation[op - 1][code], origin, direct);
            EXPECT_TRUE(SamePoint(stepwise, direct)) << "op " << int(op) << " on code " << int(code);
        }
    }
}

TEST(ComponentOrientation, SequencesOfOperations)
{
    struct Case {
        const char* name;
        BYTE start;
        std::vector<BYTE> ops;
        BYTE expected;
    };
    const Case cases[] = {
        // Four quarter turns and two mirrors come back to the start, from any code.
        {"four quarter turns from 0", 0, {1, 1, 1, 1}, 0},
        {"four quarter turns from 6", 6, {1, 1, 1, 1}, 6},
        {"two left-right mirrors from 3", 3, {4, 4}, 3},
        {"two left-right mirrors from 5", 5, {4, 4}, 5},
        // Mirrored codes 4-7 mirrored back give the turned codes 0, 3, 2, 1.
        {"mirror of code 4", 4, {4}, 0},
        {"mirror of code 5", 5, {4}, 3},
        {"mirror of code 6", 6, {4}, 2},
        {"mirror of code 7", 7, {4}, 1},
        // Turn then mirror: (x, y) -> (y, -x) -> (-y, -x), the other diagonal (7).
        {"quarter turn then mirror left-right", 0, {1, 4}, 7},
        // Mirror then turn: (x, y) -> (-x, y) -> (y, x), the main diagonal (5).
        {"mirror left-right then quarter turn", 0, {4, 1}, 5},
        // (x, y) -> (-x, -y) -> (-x, y): a left-right mirror.
        {"half turn then mirror top-bottom", 0, {2, 6}, 4},
        // Three clockwise quarter turns are one counter-clockwise: 0 -> 3 -> 2 -> 1.
        {"three clockwise quarter turns", 0, {3, 3, 3}, 1},
        // (x, y) -> (y, x) -> (-x, -y): a half turn.
        {"both diagonal mirrors", 0, {5, 7}, 2},
    };
    for (const Case& c : cases) {
        CComponent component(nullptr);
        component.m_Orientation = c.start;
        for (const BYTE op : c.ops)
            component.ChangeOrientation(op);
        EXPECT_EQ(component.m_Orientation, c.expected) << c.name;
    }
}

TEST(ComponentOrientation, OtherOperationsAndCodesAreLeftAlone)
{
    EXPECT_EQ(CComponent::GetOrientationAfter(0, 3), 3);
    EXPECT_EQ(CComponent::GetOrientationAfter(8, 3), 3);
    EXPECT_EQ(CComponent::GetOrientationAfter(255, 6), 6);
    EXPECT_EQ(CComponent::GetOrientationAfter(1, 8), 8);
    EXPECT_EQ(CComponent::GetOrientationAfter(4, 200), 200);
}

TEST_F(PlacementTest, ChangeOrientationMarksTheProjectModified)
{
    auto component = Make();
    component->ChangeOrientation(OrientOperation::HalfTurn);
    EXPECT_EQ(component->m_Orientation, 2);
    EXPECT_TRUE(Modified());
}

// ---- Orientation of the symbol

TEST_F(PlacementTest, ApplyOrientationRebuildsTheTurnedSymbolAndMovesTheConnectors)
{
    auto component = MakeWired();
    component->ApplyOrientation(OrientOperation::RotateLeft);

    EXPECT_EQ(component->m_Orientation, 1);
    // Op 1 takes (x, y) to (y, -x): (-1, -0.5) -> (-0.5, 1) and (3, 1.5) -> (1.5, -3).
    EXPECT_TRUE(SameRect(component->m_Extent, CRectD(-0.5, -3.0, 1.5, 1.0)));
    // Port 0 (-1, 0.5) facing left -> (0.5, 1) facing down.
    EXPECT_TRUE(SamePoint(component->GetPortPosition(0), CPointD(10.5, 21.0)));
    EXPECT_EQ(Facing(*component, 0), PortDirection::Bottom);
    EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount));
    EXPECT_TRUE(Modified());
}

TEST_F(PlacementTest, RotateOrFlipAloneRecordsUndoFirstThenTurnsAndReroutes)
{
    auto component = MakeWired();
    component->RotateOrFlip(OrientOperation::MirrorLeftRight, CRectD(0.0, 0.0, 40.0, 30.0), false);

    ASSERT_EQ(StepRecords(), (std::vector<Recorded>{{Recorded::ComponentModify, component}}));
    // Recorded before the change: the item keeps the orientation it had.
    const auto* item = static_cast<const CUndoComponentModify*>(StepItems()[0]);
    EXPECT_EQ(item->GetSnapshot()->m_Orientation, 0);
    EXPECT_EQ(component->m_Orientation, 4);
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(10.0, 20.0)));
    EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount));
    EXPECT_EQ(Reroutes(), (std::vector<std::pair<const CComponent*, bool>>{{component, false}}));
}

TEST_F(PlacementTest, RotateOrFlipAsGroupTurnsThePositionInTheSelectionBoxAndLeavesTheConnectors)
{
    auto component = MakeWired();
    component->RotateOrFlip(OrientOperation::RotateLeft, CRectD(0.0, 0.0, 40.0, 30.0), true);

    EXPECT_EQ(StepRecords(), (std::vector<Recorded>{{Recorded::ComponentModify, component}}));
    EXPECT_EQ(component->m_Orientation, 1);
    // Op 1 in (0, 0, 40, 30): x' = 0 + (20 - 0) = 20, y' = 0 + (40 - 10) = 30.
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(20.0, 30.0)));
    // The symbol was rebuilt turned about the new position, without moving connectors.
    EXPECT_TRUE(SameRect(BoundsOf(*component), CRectD(19.5, 27.0, 21.5, 31.0)));
    EXPECT_EQ(ConnectorsOnPorts(*component), 0u);
    EXPECT_TRUE(Reroutes().empty());
}

TEST_F(PlacementTest, SetOrientationMarksForRebuildAndReroutes)
{
    auto component = Make();
    component->SetOrientation(6);
    EXPECT_EQ(component->m_Orientation, 6);
    EXPECT_TRUE(component->m_bRebuildNeeded);
    EXPECT_EQ(component->m_UpdateExtentCalls, 1);
    EXPECT_EQ(Reroutes().size(), 1u);
    // Op 6 takes (x, y) to (x, -y): bounds (-1, -1.5, 3, 0.5) from (10, 20).
    EXPECT_TRUE(SameRect(BoundsOf(*component), CRectD(9.0, 18.5, 13.0, 20.5)));
}

// ---- Position

TEST_F(PlacementTest, PlaceAtPutsTheAnchorOfTheBoundsOnThePoint)
{
    // Bounds relative to the insertion point (-1, -0.5, 3, 1.5); the insertion point goes to
    // the point minus the anchor's offset: e.g. anchor 5 (3, 1.5) -> (50 - 3, 60 - 1.5).
    struct Case {
        int anchor;
        CPointD expected;
    };
    const Case cases[] = {
        {0, {49.0, 59.5}}, {1, {51.0, 60.5}}, {2, {49.0, 60.5}}, {3, {47.0, 60.5}}, {4, {47.0, 59.5}},
        {5, {47.0, 58.5}}, {6, {49.0, 58.5}}, {7, {51.0, 58.5}}, {8, {51.0, 59.5}},
    };
    for (const Case& c : cases) {
        auto component = Make();
        component->PlaceAt(CPointD(50.0, 60.0), c.anchor, false);
        EXPECT_TRUE(SamePoint(component->GetPosition(), c.expected)) << "anchor " << c.anchor;
        EXPECT_TRUE(SamePoint(CComponent::GetAnchorPoint(BoundsOf(*component), c.anchor), CPointD(50.0, 60.0)))
            << "anchor " << c.anchor;
        EXPECT_EQ(component->m_UpdateExtentCalls, 1);
        EXPECT_EQ(Reroutes(), (std::vector<std::pair<const CComponent*, bool>>{{component, false}}));
    }
}

TEST_F(PlacementTest, PlaceAtWithDisplayBoundsUsesTheWidenedBox)
{
    // Display bounds: the bounds (ports all inside) widened by half the 0.1 line and the 0.05
    // margin: (-1.1, -0.6, 3.1, 1.6). Anchor 1 at (50, 60): position (51.1, 60.6).
    auto component = Make();
    component->PlaceAt(CPointD(50.0, 60.0), 1, true);
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(51.1, 60.6)));
}

TEST_F(PlacementTest, UnplacedComponentIsPlacedByMoveBy)
{
    CFrameComponent unplaced(&m_Project);
    EXPECT_TRUE(unplaced.IsUnplaced());
    unplaced.MoveBy(CPointD(3.0, 4.0));
    EXPECT_TRUE(SamePoint(unplaced.GetPosition(), CPointD(3.0, 4.0)));

    auto placed = Make();
    placed->MoveBy(CPointD(1.0, -2.0));
    EXPECT_TRUE(SamePoint(placed->GetPosition(), CPointD(11.0, 18.0)));
    EXPECT_TRUE(Reroutes().empty()); // stored only
}

TEST_F(PlacementTest, ScalingThePosition)
{
    auto component = Make();
    // (2, 4) + 3 x ((10, 20) - (2, 4)) = (26, 52).
    component->ScaleAbout(CPointD(2.0, 4.0), 3.0);
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(26.0, 52.0)));
    EXPECT_FALSE(component->m_bRebuildNeeded);

    component->ScalePosition(0.5, 2.0);
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(13.0, 104.0)));
    EXPECT_TRUE(component->m_bRebuildNeeded);
}

TEST_F(PlacementTest, SetPositionAndClearPosition)
{
    auto component = Make();
    component->SetPosition(CPointD(1.0, 2.0));
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(1.0, 2.0)));
    EXPECT_EQ(component->m_UpdateExtentCalls, 1);
    EXPECT_EQ(Reroutes().size(), 1u);

    component->m_bPositionPending = true;
    component->ClearPosition();
    EXPECT_TRUE(component->IsUnplaced());
    EXPECT_FALSE(component->m_bPositionPending);
}

TEST_F(PlacementTest, OffsetMovesTheContentsToo)
{
    auto container = Make();
    auto inner = Make(CPointD(5.0, 5.0));
    CCountingObject note(&m_Project);
    PlaceInside(container, inner);
    PlaceInside(container, &note);
    ClearRecords(*container);
    ClearRecords(*inner);

    container->Offset(CPointD(1.0, 2.0));

    EXPECT_TRUE(SamePoint(container->GetPosition(), CPointD(11.0, 22.0)));
    EXPECT_TRUE(SamePoint(inner->GetPosition(), CPointD(6.0, 7.0)));
    EXPECT_TRUE(SamePoint(note.m_Moved, CPointD(1.0, 2.0)));
    EXPECT_EQ(container->m_UpdateExtentCalls, 1);
    EXPECT_EQ(inner->m_UpdateExtentCalls, 1);
    EXPECT_TRUE(Modified());
}

TEST_F(PlacementTest, RecordMoveUndoRecordsTheComponentThenWhatItContains)
{
    auto container = Make();
    auto inner = Make(CPointD(5.0, 5.0));
    auto innermost = Make(CPointD(6.0, 6.0));
    CCountingObject note(&m_Project);
    PlaceInside(container, inner);
    PlaceInside(container, &note);
    PlaceInside(inner, innermost);
    ClearRecords(*container);

    container->RecordMoveUndo();

    EXPECT_EQ(StepRecords(), (std::vector<Recorded>{{Recorded::ComponentMove, container},
                                                    {Recorded::ComponentMove, inner},
                                                    {Recorded::ComponentMove, innermost}}));
    EXPECT_EQ(note.m_RecordUndoCalls, 1);

    ClearRecords(*container);
    container->RecordUndo();
    EXPECT_EQ(StepRecords(), (std::vector<Recorded>{{Recorded::ComponentModify, container}}));
}

TEST_F(PlacementTest, ComponentWithoutAProjectStillMoves)
{
    // No project to record undo items, re-route or list contents: the moves alone happen.
    CFrameComponent free(nullptr);
    free.StorePosition(CPointD(10.0, 20.0));
    free.RecordUndo();
    free.RecordMoveUndo();
    free.SetPosition(CPointD(3.0, 4.0));
    free.Offset(CPointD(1.0, 1.0));
    EXPECT_TRUE(SamePoint(free.GetPosition(), CPointD(4.0, 5.0)));
    EXPECT_EQ(free.m_UpdateExtentCalls, 2);
}

// ---- Ports

TEST_F(PlacementTest, PortPositionsOfSchematicAndFloorPlanComponents)
{
    auto schematic = Make();
    // Position plus the port's offset.
    EXPECT_TRUE(SamePoint(schematic->GetPortPosition(1), CPointD(13.0, 20.5)));
    EXPECT_TRUE(SamePoint(schematic->GetPortPosition(3), CPointD(11.0, 19.5)));
    EXPECT_TRUE(SamePoint(schematic->GetPortPosition(9), CPointD(10.0, 20.0))); // missing: the position
    // (13, 20.5) - (9, 20.5).
    const CSizeD vector = schematic->GetPortVector(1, 0);
    EXPECT_DOUBLE_EQ(vector.cx, 4.0);
    EXPECT_DOUBLE_EQ(vector.cy, 0.0);

    // Floor plan, scale 2, size factors 2 and 3: offsets times 4 along x and 6 along y; the stub
    // 0.2 x 2 = 0.4 reaches 0.4 x 2 = 0.8 inward along x and 0.4 x 3 = 1.2 along y.
    m_Project.m_FloorPlanScale = 2.0;
    auto floorPlan = Make(CPointD(10.0, 20.0), true);
    floorPlan->SetSizeFactorsAndUpdate(2.0, 3.0);
    floorPlan->RebuildFromMaster(false, true);
    struct Case {
        int port;
        CPointD expected;
    };
    const Case cases[] = {
        {0, {6.8, 23.0}},  // (-4, 3) + (0.8, 0): left-facing, inner end to the right
        {1, {21.2, 23.0}}, // (12, 3) - (0.8, 0)
        {2, {14.0, 27.8}}, // (4, 9) - (0, 1.2): bottom-facing, inner end upward
        {3, {14.0, 18.2}}, // (4, -3) + (0, 1.2)
        {9, {10.0, 20.0}}, // missing
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SamePoint(floorPlan->GetPortPosition(c.port), c.expected)) << "port " << c.port;
}

TEST_F(PlacementTest, MovePortToPutsThePortOnThePoint)
{
    auto component = Make();
    component->MovePortTo(1, CPointD(0.0, 0.0));
    // (0, 0) - (3, 0.5).
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(-3.0, -0.5)));
    EXPECT_TRUE(SamePoint(component->GetPortPosition(1), CPointD(0.0, 0.0)));
    EXPECT_EQ(component->m_UpdateExtentCalls, 1);
    EXPECT_EQ(Reroutes().size(), 1u);

    ClearRecords(*component);
    component->MovePortTo(9, CPointD(50.0, 50.0));
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(-3.0, -0.5)));
    EXPECT_EQ(component->m_UpdateExtentCalls, 0);
    EXPECT_TRUE(Reroutes().empty());
}

// ---- Turning toward ports and extents

TEST_F(PlacementTest, OrientPortMakesThePortFaceEveryDirection)
{
    // Port 0 faces left in code 0, right in code 4 (mirrored), up in code 3 ((x, y) -> (-y, x)
    // takes (-1, 0) to (0, -1)) and down in code 1 ((x, y) -> (y, -x) takes it to (0, 1)).
    const BYTE startCode[5] = {0, 0, 4, 3, 1};
    for (BYTE from = 1; from <= 4; ++from) {
        for (BYTE to = 1; to <= 4; ++to) {
            auto component = MakeWired();
            component->m_Orientation = startCode[from];
            component->RebuildFromMaster(true, false); // the connectors stay off the ports
            ASSERT_EQ(Facing(*component, 0), from);
            ClearRecords(*component);

            component->OrientPort(0, to);

            EXPECT_EQ(Facing(*component, 0), to) << int(from) << " -> " << int(to);
            if (from == to) {
                EXPECT_EQ(component->m_Orientation, startCode[from]);
                EXPECT_EQ(ConnectorsOnPorts(*component), 0u) << "nothing applied";
            }
        }
    }
}

TEST_F(PlacementTest, OrientPortOfAPortFacingLeftAskedUpAppliesTheClockwiseQuarterTurn)
{
    auto component = Make();
    component->OrientPort(0, PortDirection::Top);
    EXPECT_EQ(component->m_Orientation, 3);

    // Missing port: nothing.
    component->OrientPort(9, PortDirection::Left);
    EXPECT_EQ(component->m_Orientation, 3);
}

TEST_F(PlacementTest, OrientPortOfAnUnplacedComponentLeavesItUnplaced)
{
    CFrameComponent& component = *new CFrameComponent(&m_Project);
    m_Project.InsertComponent(&component, nullptr);
    component.OrientPort(0, PortDirection::Bottom);
    EXPECT_EQ(component.m_Orientation, 1);
    EXPECT_EQ(Facing(component, 0), PortDirection::Bottom);
    EXPECT_TRUE(component.IsUnplaced());
}

TEST_F(PlacementTest, FlipToExtent)
{
    // Extent (-1, -0.5, 3, 1.5): more to the right (3 > 1) and more to the bottom (1.5 > 0.5).
    struct Case {
        int kind;
        BYTE expected;
    };
    const Case cases[] = {
        {1, 4}, // wanted mostly left: mirrored left-right
        {2, 0}, // already mostly right
        {3, 6}, // wanted mostly up: mirrored top-bottom
        {4, 0}, // already mostly down
        {5, 0}, // no such kind
    };
    for (const Case& c : cases) {
        CFrameComponent& component = *new CFrameComponent(&m_Project);
        m_Project.InsertComponent(&component, nullptr);
        component.FlipToExtent(c.kind);
        EXPECT_EQ(component.m_Orientation, c.expected) << "kind " << c.kind;
        EXPECT_TRUE(component.IsUnplaced());
    }
}

TEST_F(PlacementTest, AlignPortsTo)
{
    // Ports 3 (x 1) and 4 (x 2.5) face up; ports 0 (y 0.5) and 5 (y 1.25) face sideways.
    struct Case {
        const char* name;
        int a;
        int b;
        int kind;
        BYTE expected;
    };
    const Case cases[] = {
        {"up-facing a left of b, kind 1", 3, 4, 1, 4},
        {"up-facing a left of b, kind 2", 3, 4, 2, 0},
        {"up-facing a right of b, kind 2", 4, 3, 2, 4},
        {"up-facing a right of b, kind 1", 4, 3, 1, 0},
        {"sideways a above b, kind 3", 0, 5, 3, 6},
        {"sideways a above b, kind 4", 0, 5, 4, 0},
        {"sideways a below b, kind 4", 5, 0, 4, 6},
        {"sideways pair with an up-down kind", 0, 5, 1, 0},
        {"one sideways and one up", 0, 3, 1, 0},
        {"one sideways and one up, kind 3", 0, 3, 3, 0},
    };
    for (const Case& c : cases) {
        auto component = Make();
        component->AlignPortsTo(c.a, c.b, c.kind);
        EXPECT_EQ(component->m_Orientation, c.expected) << c.name;
    }
}

TEST_F(PlacementTest, FlipKeepingPorts)
{
    struct Case {
        const char* name;
        BYTE op;
        int a;
        int b;
        BYTE expectedCode;
        bool swapped;
        CPointD expectedPosition;
    };
    const Case cases[] = {
        // Left- and right-facing ports change sides: their connectors follow.
        {"left-right mirror of a left and a right port", 4, 0, 1, 4, true, {10.0, 20.0}},
        // Bottom port 2 and top port 3 on the line x = 11: port 2 goes to x 9, so the component
        // moves 2 to the right to bring it back.
        {"left-right mirror of a vertical pair", 4, 2, 3, 4, false, {12.0, 20.0}},
        // Two up-facing ports at different x: only the mirror.
        {"left-right mirror of two up-facing ports", 4, 3, 4, 4, false, {10.0, 20.0}},
        {"top-bottom mirror of a top and a bottom port", 6, 2, 3, 6, true, {10.0, 20.0}},
        // Ports 0 and 1 on the line y = 20.5: port 0 goes to y 19.5, the component moves down 1.
        {"top-bottom mirror of a horizontal pair", 6, 0, 1, 6, false, {10.0, 21.0}},
        {"not a mirror", 2, 0, 1, 0, false, {10.0, 20.0}},
    };
    for (const Case& c : cases) {
        auto component = Make();
        // A connector starting at port a and one ending at port b, each with a free far end.
        auto* atA = new CConnector(&m_Project);
        atA->SetEnds(component, c.a, nullptr, -1);
        atA->m_Route.Add(component->GetPortPosition(c.a));
        atA->m_Route.Add(component->GetPortPosition(c.a) + CSizeD(0.0, -1.0));
        m_Project.InsertConnector(atA);
        auto* atB = new CConnector(&m_Project);
        atB->SetEnds(nullptr, -1, component, c.b);
        atB->m_Route.Add(component->GetPortPosition(c.b) + CSizeD(0.0, 1.0));
        atB->m_Route.Add(component->GetPortPosition(c.b));
        m_Project.InsertConnector(atB);
        ClearRecords(*component);

        component->FlipKeepingPorts(c.op, c.a, c.b);
        EXPECT_EQ(component->m_Orientation, c.expectedCode) << c.name;
        EXPECT_TRUE(SamePoint(component->GetPosition(), c.expectedPosition)) << c.name;
        if (c.swapped) {
            EXPECT_TRUE(atA->IsStartAt(component, c.b)) << c.name;
            EXPECT_TRUE(atB->IsEndAt(component, c.a)) << c.name;
            // Each connector recorded before it moved to the other port.
            EXPECT_EQ(StepRecords(), (std::vector<Recorded>{{Recorded::ConnectorModify, atA},
                                                            {Recorded::ConnectorModify, atB}}))
                << c.name;
        } else {
            EXPECT_TRUE(atA->IsStartAt(component, c.a)) << c.name;
            EXPECT_TRUE(atB->IsEndAt(component, c.b)) << c.name;
            EXPECT_TRUE(StepRecords().empty()) << c.name;
        }
    }
}

TEST_F(PlacementTest, AlignToComponentTurnsAndPlacesTheNewComponentOnTheOldOnesPort)
{
    auto old = Make(CPointD(100.0, 50.0));

    // The other's port 0 faces left at (99, 50.5). Own port 3 faces up: a quarter turn
    // counter-clockwise (op 1) takes it to (-0.5, -1) facing left; own port 2 to (1.5, -1), so
    // b - a = (2, 0) and the other's d - c = (4, 0): no sign to compare. Port 3 onto (99, 50.5):
    // position (99.5, 51.5).
    CFrameComponent& turned = *new CFrameComponent(&m_Project);
    m_Project.InsertComponent(&turned, nullptr);
    turned.AlignToComponent(3, 2, old, 0, 1);
    EXPECT_EQ(turned.m_Orientation, 1);
    EXPECT_EQ(Facing(turned, 3), PortDirection::Left);
    EXPECT_TRUE(SamePoint(turned.GetPosition(), CPointD(99.5, 51.5)));

    // The old component mirrored (code 4): its up-facing ports 3 at (99, 49.5) and 4 at
    // (97.5, 49.5), d - c = (-1.5, 0). The new one's 4 - 3 = (1.5, 0) points the other way:
    // mirrored left-right, then port 3 (-1, -0.5) onto (99, 49.5): position (100, 50).
    old->m_Orientation = 4;
    old->RebuildFromMaster(true, false);
    CFrameComponent& mirrored = *new CFrameComponent(&m_Project);
    m_Project.InsertComponent(&mirrored, nullptr);
    mirrored.AlignToComponent(3, 4, old, 3, 4);
    EXPECT_EQ(mirrored.m_Orientation, 4);
    EXPECT_TRUE(SamePoint(mirrored.GetPosition(), CPointD(100.0, 50.0)));
}

// ---- Size

TEST_F(PlacementTest, SizeFactors)
{
    auto component = Make();
    component->SetSizeFactors(2.0, 3.0);
    EXPECT_FALSE(component->m_bRebuildNeeded); // stored only
    EXPECT_TRUE(Reroutes().empty());

    component->SetSizeFactorsAndUpdate(2.0, 3.0);
    EXPECT_TRUE(component->m_bRebuildNeeded);
    EXPECT_EQ(component->m_UpdateExtentCalls, 1);
    EXPECT_EQ(Reroutes().size(), 1u);
    // 4 x 2 stretched by 2 and 3.
    const CSizeD extent = component->GetExtent();
    EXPECT_DOUBLE_EQ(extent.cx, 8.0);
    EXPECT_DOUBLE_EQ(extent.cy, 6.0);
}

TEST_F(PlacementTest, UpdateAndRedrawAndToggleTopView)
{
    auto component = MakeWired();
    component->ToggleTopView();
    EXPECT_TRUE(component->m_bTopView);
    EXPECT_TRUE(Modified());
    // A forced rebuild that moves the connectors: the frame has no top view of its own, so the
    // ports stay where they were and the connectors come onto them.
    EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount));
    EXPECT_EQ(component->m_UpdateExtentCalls, 1);
    EXPECT_EQ(Reroutes().size(), 1u);

    component->ToggleTopView();
    EXPECT_FALSE(component->m_bTopView);
}

TEST_F(PlacementTest, ResizeKeepsTheAnchorInPlace)
{
    // From bounds (9, 19.5, 13, 21.5) at (10, 20), fx = fy = 0.25, to 6 x 3: dW = 2, dH = 1.
    // A left anchor moves the insertion point by dW x fx = 0.5, a right one by
    // -dW x (1 - fx) = -1.5; a top anchor by dH x fy = 0.25, a bottom one by -dH x 0.75. The
    // factors become 6/4 and 3/2 for the dimensions the anchor changes.
    struct Case {
        int anchor;
        CSizeD size;
        CPointD position;
        double sx;
        double sy;
        CRectD bounds;
    };
    const Case cases[] = {
        {1, {6.0, 3.0}, {10.5, 20.25}, 1.5, 1.5, {9.0, 19.5, 15.0, 22.5}},
        {2, {6.0, 3.0}, {10.0, 20.25}, 1.0, 1.5, {9.0, 19.5, 13.0, 22.5}},
        {3, {6.0, 3.0}, {8.5, 20.25}, 1.5, 1.5, {7.0, 19.5, 13.0, 22.5}},
        {4, {6.0, 3.0}, {8.5, 20.0}, 1.5, 1.0, {7.0, 19.5, 13.0, 21.5}},
        {5, {6.0, 3.0}, {8.5, 19.25}, 1.5, 1.5, {7.0, 18.5, 13.0, 21.5}},
        {6, {6.0, 3.0}, {10.0, 19.25}, 1.0, 1.5, {9.0, 18.5, 13.0, 21.5}},
        {7, {6.0, 3.0}, {10.5, 19.25}, 1.5, 1.5, {9.0, 18.5, 15.0, 21.5}},
        {8, {6.0, 3.0}, {10.5, 20.0}, 1.5, 1.0, {9.0, 19.5, 15.0, 21.5}},
        // Top-centre changes only the height: a width of 0 is not looked at.
        {2, {0.0, 3.0}, {10.0, 20.25}, 1.0, 1.5, {9.0, 19.5, 13.0, 22.5}},
        // Shrinking: 2 x 1 about the bottom-right, dW = -2, dH = -1: (10 + 1.5, 20 + 0.75).
        {5, {2.0, 1.0}, {11.5, 20.75}, 0.5, 0.5, {11.0, 20.5, 13.0, 21.5}},
    };
    for (const Case& c : cases) {
        auto component = MakeWired();
        component->Resize(c.size, c.anchor);
        const std::string name = "anchor " + std::to_string(c.anchor);
        EXPECT_TRUE(SamePoint(component->GetPosition(), c.position)) << name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorX, c.sx) << name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorY, c.sy) << name;
        EXPECT_TRUE(SameRect(BoundsOf(*component), c.bounds)) << name;
        EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount)) << name;
    }
}

TEST_F(PlacementTest, ResizeThatCannotApplyChangesNothing)
{
    struct Case {
        const char* name;
        int anchor;
        CSizeD size;
    };
    const Case cases[] = {
        {"the present size", 1, {4.0, 2.0}},
        {"anchor 0", 0, {6.0, 3.0}},
        {"anchor 9", 9, {6.0, 3.0}},
        {"zero width at a corner", 1, {0.0, 3.0}},
        {"negative width at the right side", 4, {-2.0, 2.0}},
        {"negative height at the bottom side", 6, {4.0, -1.0}},
    };
    for (const Case& c : cases) {
        auto component = MakeWired();
        component->Resize(c.size, c.anchor);
        EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(10.0, 20.0))) << c.name;
        EXPECT_EQ(component->m_SizeFactorX, 1.0) << c.name;
        EXPECT_EQ(component->m_SizeFactorY, 1.0) << c.name;
        EXPECT_EQ(ConnectorsOnPorts(*component), 0u) << c.name;
    }

    CFrameComponent unplaced(&m_Project);
    unplaced.Resize(CSizeD(6.0, 3.0), 1);
    EXPECT_TRUE(unplaced.IsUnplaced());
    EXPECT_EQ(unplaced.m_SizeFactorX, 1.0);
}

// ---- Grips

TEST_F(PlacementTest, GripCountsCursorsAndPositions)
{
    // At (10, 20) the bounds are (9, 19.5, 13, 21.5), centre (11, 20.5).
    using SC = StandardCursor;
    struct Case {
        const char* name;
        bool floorPlan;
        BYTE configuration;
        int count;
        std::vector<SC> cursors;        // grips 1, 2, ...
        std::vector<CPointD> positions; // grips 1, 2, ...
    };
    const Case cases[] = {
        {"schematic",
         false,
         0,
         4,
         {SC::SizeNWSE, SC::SizeNESW, SC::SizeNWSE, SC::SizeNESW, SC::SizeAll},
         {{9.0, 19.5}, {13.0, 19.5}, {13.0, 21.5}, {9.0, 21.5}, {11.0, 20.5}}},
        {"floor plan",
         true,
         0,
         8,
         {SC::SizeNWSE, SC::SizeNS, SC::SizeNESW, SC::SizeWE, SC::SizeNWSE, SC::SizeNS, SC::SizeNESW, SC::SizeWE,
          SC::SizeAll},
         {{9.0, 19.5},
          {11.0, 19.5},
          {13.0, 19.5},
          {13.0, 20.5},
          {13.0, 21.5},
          {11.0, 21.5},
          {9.0, 21.5},
          {9.0, 20.5},
          {11.0, 20.5}}},
        {"point symbol", false, 11, 1, {SC::SizeAll, SC::SizeAll}, {{9.0, 19.5}}},
        {"point symbol on the floor plan", true, 11, 1, {SC::SizeAll, SC::SizeAll}, {{9.0, 19.5}}},
    };
    for (const Case& c : cases) {
        auto component = Make(CPointD(10.0, 20.0), c.floorPlan);
        component->m_Configuration = c.configuration;
        EXPECT_EQ(component->GetHandleCount(), c.count) << c.name;
        for (std::size_t i = 0; i < c.cursors.size(); ++i)
            EXPECT_EQ(component->GetHandleCursor(static_cast<int>(i) + 1), c.cursors[i]) << c.name << " grip " << i + 1;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            CPointD position;
            component->GetHandlePosition(position, static_cast<int>(i) + 1);
            EXPECT_TRUE(SamePoint(position, c.positions[i])) << c.name << " grip " << i + 1;
        }
    }
}

struct GripDrag {
    const char* name;
    int grip;
    CPointD to;
    CPointD position;
    double sx;
    double sy;
    CRectD bounds;
};

TEST_F(PlacementTest, FloorPlanGripsMoveTheirOwnSides)
{
    // Bounds (9, 19.5, 13, 21.5), w = 4, h = 2, fx = fy = 0.25; every grip dragged by (1, 0.5).
    // A moving left side shrinks W by 1 (dW = -1, P.x -= dW x 0.75 = +0.75, factor 3/4), a
    // moving right side grows it (dW = 1, P.x += dW x 0.25, factor 5/4); a moving top side
    // shrinks H by 0.5 (P.y += 0.375, factor 1.5/2), a moving bottom side grows it (P.y +=
    // 0.125, factor 2.5/2). The moved sides end on the target; the others stay.
    const GripDrag cases[] = {
        {"1 top-left", 1, {10.0, 20.0}, {10.75, 20.375}, 0.75, 0.75, {10.0, 20.0, 13.0, 21.5}},
        {"2 top-centre", 2, {12.0, 20.0}, {10.0, 20.375}, 1.0, 0.75, {9.0, 20.0, 13.0, 21.5}},
        {"3 top-right", 3, {14.0, 20.0}, {10.25, 20.375}, 1.25, 0.75, {9.0, 20.0, 14.0, 21.5}},
        {"4 right-centre", 4, {14.0, 21.0}, {10.25, 20.0}, 1.25, 1.0, {9.0, 19.5, 14.0, 21.5}},
        {"5 bottom-right", 5, {14.0, 22.0}, {10.25, 20.125}, 1.25, 1.25, {9.0, 19.5, 14.0, 22.0}},
        {"6 bottom-centre", 6, {12.0, 22.0}, {10.0, 20.125}, 1.0, 1.25, {9.0, 19.5, 13.0, 22.0}},
        {"7 bottom-left", 7, {10.0, 22.0}, {10.75, 20.125}, 0.75, 1.25, {10.0, 19.5, 13.0, 22.0}},
        {"8 left-centre", 8, {10.0, 21.0}, {10.75, 20.0}, 0.75, 1.0, {10.0, 19.5, 13.0, 21.5}},
    };
    for (const GripDrag& c : cases) {
        auto component = MakeWired(CPointD(10.0, 20.0), true);
        EXPECT_EQ(component->MoveHandle(c.grip, c.to), c.grip) << c.name;
        EXPECT_TRUE(SamePoint(component->GetPosition(), c.position)) << c.name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorX, c.sx) << c.name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorY, c.sy) << c.name;
        EXPECT_TRUE(SameRect(BoundsOf(*component), c.bounds)) << c.name;
        // Rebuilt with the connectors moved and the containers updated, project modified.
        EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount)) << c.name;
        EXPECT_EQ(component->m_UpdateExtentCalls, 1) << c.name;
        EXPECT_TRUE(Modified()) << c.name;
    }
}

TEST_F(PlacementTest, SchematicCornerGripsScaleUniformly)
{
    // Bounds (9, 19.5, 13, 21.5), w = 4, h = 2, fx = fy = 0.25. D is the ratio nearer to 1.
    const GripDrag cases[] = {
        // Bottom-right by (2, 0.5): a = 6/4 = 1.5, b = 2.5/2 = 1.25 -> D = 1.25, dW = 1,
        // dH = 0.5; P += (1 x 0.25, 0.5 x 0.25). The top-left corner stays.
        {"3 bottom-right grows", 3, {15.0, 22.0}, {10.25, 20.125}, 1.25, 1.25, {9.0, 19.5, 14.0, 22.0}},
        // Top-left by (1, 0.25): a = 3/4, b = 1.75/2 = 0.875 -> D = 0.875, dW = -0.5,
        // dH = -0.25; P -= (-0.5 x 0.75, -0.25 x 0.75). The bottom-right corner stays.
        {"1 top-left shrinks", 1, {10.0, 19.75}, {10.375, 20.1875}, 0.875, 0.875, {9.5, 19.75, 13.0, 21.5}},
        // Top-right by (1, -1): a = 5/4, b = 3/2 -> D = 1.25, dW = 1, dH = 0.5;
        // P.x += 0.25, P.y -= 0.5 x 0.75. The bottom-left corner stays.
        {"2 top-right grows", 2, {14.0, 18.5}, {10.25, 19.625}, 1.25, 1.25, {9.0, 19.0, 14.0, 21.5}},
        // Bottom-left by (1, -0.5): a = b = 0.75 -> D = 0.75 (a on a tie), dW = -1, dH = -0.5;
        // P.x -= -1 x 0.75, P.y += -0.5 x 0.25. The top-right corner stays.
        {"4 bottom-left shrinks", 4, {10.0, 21.0}, {10.75, 19.875}, 0.75, 0.75, {10.0, 19.5, 13.0, 21.0}},
    };
    for (const GripDrag& c : cases) {
        auto component = MakeWired();
        EXPECT_EQ(component->MoveHandle(c.grip, c.to), c.grip) << c.name;
        EXPECT_TRUE(SamePoint(component->GetPosition(), c.position)) << c.name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorX, c.sx) << c.name;
        EXPECT_DOUBLE_EQ(component->m_SizeFactorY, c.sy) << c.name;
        EXPECT_TRUE(SameRect(BoundsOf(*component), c.bounds)) << c.name;
        EXPECT_EQ(ConnectorsOnPorts(*component), static_cast<std::size_t>(FramePortCount)) << c.name;
        EXPECT_TRUE(Modified()) << c.name;
    }
}

TEST_F(PlacementTest, RefusedGripDragLeavesTheComponentExactlyAsItWas)
{
    struct Case {
        const char* name;
        bool floorPlan;
        int grip;
        CPointD to;
    };
    const Case cases[] = {
        // Bottom-right by (1, -0.5): a = 1.25 grows, b = 0.75 shrinks.
        {"corner grows the width and shrinks the height", false, 3, {14.0, 21.0}},
        // Bottom-right by (0, 1): a = 1 is nearer to 1 than b = 1.5, so D = 1.
        {"corner ratio exactly 1", false, 3, {13.0, 22.5}},
        // Top-left by (5, 2.5): a = b = -0.25, D = -0.25, dW = -5: left' = 14 is not < 13.
        {"corner dragged past the opposite corner", false, 1, {14.0, 22.0}},
        {"schematic grip 5", false, 5, {20.0, 30.0}},
        // Right side to x 8, left of the left edge at 9: right' = 8 is not > 9.
        {"right side past the left edge", true, 4, {8.0, 20.5}},
        {"right side onto the left edge", true, 4, {9.0, 20.5}},
        {"top-left past the right edge", true, 1, {13.5, 19.0}},
        // The right side would be fine; the top would pass the bottom (22 is not < 21.5).
        {"top-right with the top past the bottom", true, 3, {14.0, 22.0}},
        {"bottom side above the top", true, 6, {11.0, 19.0}},
        {"left side past the right edge", true, 8, {13.0, 20.5}},
        {"floor-plan grip 9", true, 9, {20.0, 30.0}},
    };
    for (const Case& c : cases) {
        auto component = MakeWired(CPointD(10.0, 20.0), c.floorPlan);
        std::unique_ptr<CComponent> before(component->Clone());
        const CRectD extent = component->m_Extent;

        EXPECT_EQ(component->MoveHandle(c.grip, c.to), c.grip) << c.name;

        EXPECT_FALSE(component->Differs(*before)) << c.name;
        EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(10.0, 20.0))) << c.name;
        EXPECT_EQ(component->m_SizeFactorX, 1.0) << c.name;
        EXPECT_EQ(component->m_SizeFactorY, 1.0) << c.name;
        EXPECT_TRUE(SameRect(component->m_Extent, extent)) << c.name;
        EXPECT_FALSE(component->m_bRebuildNeeded) << c.name;
        EXPECT_EQ(ConnectorsOnPorts(*component), 0u) << c.name;
        EXPECT_EQ(component->m_UpdateExtentCalls, 0) << c.name;
        EXPECT_FALSE(Modified()) << c.name;
    }
}

TEST_F(PlacementTest, GripDragOfAnUnplacedComponentChangesNothing)
{
    CFrameComponent& unplaced = *new CFrameComponent(&m_Project);
    m_Project.InsertComponent(&unplaced, nullptr);
    unplaced.MoveHandle(3, CPointD(5.0, 5.0));
    EXPECT_TRUE(unplaced.IsUnplaced());
    EXPECT_EQ(unplaced.m_SizeFactorX, 1.0);
    EXPECT_EQ(unplaced.m_SizeFactorY, 1.0);
}

TEST_F(PlacementTest, PointSymbolGripMovesTheComponentAndItsContents)
{
    auto component = Make();
    component->m_Configuration = 11;
    CCountingObject note(&m_Project);
    PlaceInside(component, &note);
    // Grip 1 at the top-left (9, 19.5); to (12, 25) moves everything by (3, 5.5).
    EXPECT_EQ(component->MoveHandle(1, CPointD(12.0, 25.0)), 1);
    EXPECT_TRUE(SamePoint(component->GetPosition(), CPointD(13.0, 25.5)));
    EXPECT_TRUE(SamePoint(note.m_Moved, CPointD(3.0, 5.5)));
    EXPECT_EQ(component->m_SizeFactorX, 1.0);
    EXPECT_EQ(component->m_SizeFactorY, 1.0);
}

TEST_F(PlacementTest, TheHostAnswersForTheGripsOfAnAttachedComponent)
{
    auto host = Make<CGripHost>(CPointD(50.0, 50.0));
    auto attached = Make();
    attached->AttachToHost(host);
    attached->RebuildFromMaster(true, false);
    ClearRecords(*attached);

    EXPECT_EQ(attached->GetHandleCount(), 2);
    EXPECT_EQ(host->m_Asked, attached);

    // The host's base grip drag works on the attached component, not on the host: the
    // attached one's bottom-right corner (13, 21.5) dragged by (2, 0.5) scales it by 1.25.
    attached->MoveHandle(3, CPointD(15.0, 22.0));
    EXPECT_DOUBLE_EQ(attached->m_SizeFactorX, 1.25);
    EXPECT_TRUE(SamePoint(attached->GetPosition(), CPointD(10.25, 20.125)));
    EXPECT_EQ(host->m_SizeFactorX, 1.0);
    EXPECT_TRUE(SamePoint(host->GetPosition(), CPointD(50.0, 50.0)));
}

} // namespace
