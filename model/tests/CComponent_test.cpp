#include "model/CComponent.h"

#include "model/CAnnotationComponent.h"
#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CConnector.h"
#include "model/CControlPoint.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjRect.h"
#include "model/project/CProject.h"
#include "model/CQuorvexDataFile.h"
#include "model/OrientGeometry.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace RecordArchive;
using PrimitiveRecords::AppendDword;
using PrimitiveRecords::AppendInt;
using PrimitiveRecords::AppendPoint;
using PrimitiveRecords::AppendWord;
using PrimitiveRecords::SamePoint;
using PrimitiveRecords::SameRect;

namespace {

// ---- Symbols built by hand

CAnnotationPoint* NewAnnotationPoint(double x, double y, BYTE anchor, std::initializer_list<WORD> items)
{
    CMyArray<WORD, WORD> ids;
    for (const WORD item : items)
        ids.Add(item);
    return new CAnnotationPoint(CPointD(x, y), anchor, ids);
}

// A 2 x 1 box from the insertion point with a diagonal and an inner rectangle. Process ports 0
// (left) and 1 (right) at mid-height, a port master for port 2, control ports 0 and 1 along the
// top edge, a master for a port that no component has, an annotation point above the box with
// the tag and one without items. The masters are not in index order.
CComponentMaster* NewBoxMaster(WORD id)
{
    auto* master = new CComponentMaster(id);
    master->m_Bounds = CRectD(0.0, 0.0, 2.0, 1.0);
    master->m_DispObjArray.Add(new CDispObjLine(CPointD(0.0, 0.0), CPointD(2.0, 1.0)));
    master->m_DispObjArray.Add(new CDispObjRect(CRectD(0.5, 0.25, 1.5, 0.75)));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 2.0, 0.5, PortDirection::Right, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(0, 0.0, 0.5, PortDirection::Left, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(2, 1.0, 1.0, PortDirection::Bottom, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(Control0, 1.0, 0.0, PortDirection::Top, 0.1));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(Control1, 1.5, 0.0, PortDirection::Top, 0.1));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(7, 0.0, 0.0, PortDirection::Left, 0.2));
    master->m_AnnotationPointArray.Add(NewAnnotationPoint(1.0, -0.5, AnnotationAnchor::BottomCenter, {2, 96}));
    master->m_AnnotationPointArray.Add(NewAnnotationPoint(2.5, 0.5, AnnotationAnchor::MiddleLeft, {}));
    return master;
}

// Counts how many of its kind were destroyed (symbols built in code belong to the rebuild).
class CCountedMaster : public CComponentMaster {
public:
    explicit CCountedMaster(int& destroyed) : CComponentMaster(MasterId::BuiltInCode), m_Destroyed(destroyed) {}
    ~CCountedMaster() override { ++m_Destroyed; }
    int& m_Destroyed;
};

// ---- Components

// A component class with three process ports (hydronic in, hydronic out, analog wiring) whose
// symbol id the test chooses, and an optional symbol built in code.
class CTestComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CTestComponent, CComponent)

public:
    explicit CTestComponent(CProject* project, WORD masterId = BoxId) : CComponent(project), m_MasterId(masterId)
    {
        m_ConnectPointArray.SetSize(3);
        m_ConnectPointArray[0].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
        m_ConnectPointArray[1].SetKind(0, ConnectionType::Hydronic, PortFlowRole::Outlet);
        m_ConnectPointArray[2].SetKind(1, ConnectionType::WiringAnalog, PortFlowRole::Inlet);
    }
    int GetConnectPointCount() const override { return 3; }
    WORD GetMasterId(const CComponent*) const override { return m_bTopView ? m_TopViewId : m_MasterId; }
    CComponent* Clone() const override { return new CTestComponent(*this); }
    CComponentMaster* BuildDynamicMaster(CComponent* drawn) override
    {
        m_DynamicDrawn = drawn;
        if (!m_pDestroyedMasters)
            return nullptr;
        auto* master = new CCountedMaster(*m_pDestroyedMasters);
        master->m_Bounds = CRectD(-1.0, -1.0, 1.0, 1.0);
        master->m_DispObjArray.Add(new CDispObjLine(CPointD(-1.0, -1.0), CPointD(1.0, 1.0)));
        return master;
    }

    WORD m_MasterId;
    WORD m_TopViewId = 0xFFFF;
    int* m_pDestroyedMasters = nullptr;
    CComponent* m_DynamicDrawn = nullptr;
};

CControlPoint* NewControlPoint(BYTE ioType, int description, bool include = true, bool integral = false)
{
    auto* point = new CControlPoint;
    point->m_IOType = ioType;
    point->m_DescriptionType = description;
    point->m_IncludeOnSchedule = include;
    point->m_Integral = integral;
    return point;
}

// A control point described by the user's own text.
CControlPoint* NewOtherControlPoint(BYTE ioType, const char* description)
{
    CControlPoint* point = NewControlPoint(ioType, ControlPointCode::Other);
    point->m_Description = description;
    return point;
}

// A connector that notes each redraw in a list the test keeps (once per run of redraws): a
// connector whose end is moved onto a port and tidied is redrawn, so the list tells which
// connectors a rebuild moved, and in which order.
class CTracedConnector : public CConnector {
public:
    CTracedConnector(CProject* project, std::vector<const CConnector*>& trace) : CConnector(project), m_Trace(trace) {}
    void Invalidate() override
    {
        CConnector::Invalidate();
        if (m_Trace.empty() || m_Trace.back() != this)
            m_Trace.push_back(this);
    }
    std::vector<const CConnector*>& m_Trace;
};

// A data file with the box symbol and the generic symbols, and a project at scale 1 for both
// drawings. The project owns what the tests list in it.
class ComponentTest : public ::testing::Test {
protected:
    ComponentTest() : m_DataFile("")
    {
        m_DataFile.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        m_DataFile.m_ComponentMasterArray.SetAt(BoxId, NewBoxMaster(BoxId));
        m_DataFile.m_ComponentMasterArray.SetAt(MasterId::GenericSchematic, NewLineMaster(0, 0.5));
        m_DataFile.m_ComponentMasterArray.SetAt(MasterId::GenericFloorPlan, NewLineMaster(1184, 24.0));
        SetEquipmentDataFile(&m_DataFile);
        m_Project.m_SchematicScale = 1.0;
        m_Project.m_FloorPlanScale = 1.0;
    }
    ~ComponentTest() override { SetEquipmentDataFile(nullptr); }

    // Lists the component at the end of the project's component list.
    template <class T> T* AddToProject(T* component)
    {
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    // A listed connector with an end at the component's port (start or end) and the route given,
    // whose redraws go to m_Trace.
    CTracedConnector* AddConnector(CComponent* component, int port, bool atStart, std::initializer_list<CPointD> route)
    {
        auto* connector = new CTracedConnector(&m_Project, m_Trace);
        if (atStart)
            connector->SetEnds(component, port, nullptr, -1);
        else
            connector->SetEnds(nullptr, -1, component, port);
        for (const CPointD& point : route)
            connector->m_Route.Add(point);
        m_Project.InsertConnector(connector);
        return connector;
    }

    std::vector<const CConnector*> m_Trace; // connectors redrawn, in order; outlives them
    CProject m_Project;
    CQuorvexDataFile m_DataFile;
};

std::vector<int> ActivePorts(const CComponent& component)
{
    return std::vector<int>(component.m_ActivePortArray.begin(), component.m_ActivePortArray.end());
}

const CDispObjLine& LineAt(const CComponent& component, INT_PTR index)
{
    const CDispObj* primitive = component.m_DispObjArray[index];
    EXPECT_TRUE(primitive->IsKindOf(RUNTIME_CLASS(CDispObjLine)));
    return *static_cast<const CDispObjLine*>(primitive);
}

// ---- Rebuild from a symbol

TEST_F(ComponentTest, RebuildTakesPrimitivesPortsAndAnnotationsFromTheSymbol)
{
    m_Project.m_SchematicScale = 1.5;
    CTestComponent& component = *AddToProject(new CTestComponent(&m_Project));
    component.m_Position = CPointD(10.0, 20.0);
    component.m_SizeFactorX = 2.0;
    component.m_SizeFactorY = 3.0;
    component.m_ControlPointArray.Add(NewOtherControlPoint(0, "Supply temperature"));
    component.m_ControlPointArray.Add(NewOtherControlPoint(3, "Pump start"));
    // Connectors at ports 1, 0, control 0 and control 1 (their other ends free), and one at
    // port 2, which the symbol does not show.
    const CConnector* fromPort1 = AddConnector(&component, 1, true, {{15.0, 22.25}, {20.0, 22.25}});
    const CConnector* toPort0 = AddConnector(&component, 0, false, {{5.0, 22.25}, {9.0, 22.25}});
    const CConnector* toControl0 = AddConnector(&component, Control0, false, {{13.0, 15.0}, {13.0, 19.0}});
    const CConnector* toControl1 = AddConnector(&component, Control1, false, {{14.5, 15.0}, {14.5, 19.5}});
    const CConnector* atPort2 = AddConnector(&component, 2, true, {{1.0, 1.0}, {1.0, 5.0}});
    m_Trace.clear();

    component.RebuildFromMaster(false, true);

    // X = 2 x 1.5 = 3, Y = 3 x 1.5 = 4.5: the 2 x 1 box becomes 6 x 4.5.
    EXPECT_TRUE(SameRect(component.m_Extent, CRectD(0.0, 0.0, 6.0, 4.5)));
    ASSERT_EQ(component.m_DispObjArray.GetSize(), 2);
    const CDispObjLine& line = LineAt(component, 0);
    EXPECT_TRUE(SamePoint(line.m_Start, CPointD(0.0, 0.0)));
    EXPECT_TRUE(SamePoint(line.m_End, CPointD(6.0, 4.5)));
    EXPECT_NEAR(line.m_LineWidth, 0.03, 1e-12); // 0.01 x min(3, 4.5)
    ASSERT_TRUE(component.m_DispObjArray[1]->IsKindOf(RUNTIME_CLASS(CDispObjRect)));
    const auto* rect = static_cast<const CDispObjRect*>(component.m_DispObjArray[1]);
    // (0.5, 0.25, 1.5, 0.75) x (3, 4.5)
    EXPECT_TRUE(SameRect(rect->m_Rect, CRectD(1.5, 1.125, 4.5, 3.375)));
    EXPECT_NE(component.m_DispObjArray[0], m_DataFile.GetMaster(BoxId)->m_DispObjArray[0]);

    // Masters in the order 1, 0, 2, control 0, control 1, 7: port 1 goes in, 0 before it, the
    // wiring port 2 has nothing greater after it and is not shown, each control port (negative)
    // goes before the first greater index, port 7 does not exist.
    EXPECT_EQ(ActivePorts(component), (std::vector<int>{Control0, Control1, 0, 1}));

    struct PortCase {
        int index;
        BYTE type;
        BYTE role;
        CPointD offset;
        BYTE direction;
        double stub; // master stub x schematic scale 1.5
    };
    const PortCase ports[] = {
        {0, ConnectionType::Hydronic, PortFlowRole::Inlet, {0.0, 2.25}, PortDirection::Left, 0.3},
        {1, ConnectionType::Hydronic, PortFlowRole::Outlet, {6.0, 2.25}, PortDirection::Right, 0.3},
        {2, ConnectionType::WiringAnalog, PortFlowRole::Inlet, {0.0, 0.0}, PortDirection::None, 0.2}, // untouched
        {Control0, ConnectionType::WiringAnalog, PortFlowRole::Outlet, {3.0, 0.0}, PortDirection::Top, 0.15},
        {Control1, ConnectionType::WiringDigital, PortFlowRole::Inlet, {4.5, 0.0}, PortDirection::Top, 0.15},
    };
    for (const PortCase& c : ports) {
        SCOPED_TRACE(c.index);
        const CConnectPoint* port = component.GetConnectPoint(c.index);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->m_ConnectionType, c.type);
        EXPECT_EQ(port->m_FlowRole, c.role);
        EXPECT_TRUE(SamePoint(port->m_DisplayData.m_Offset, c.offset));
        EXPECT_EQ(port->m_DisplayData.m_Direction, c.direction);
        EXPECT_NEAR(port->m_DisplayData.m_StubLength, c.stub, 1e-12);
    }
    // Named by the I/O type and the description of their control points.
    EXPECT_EQ(component.GetConnectPoint(Control0)->m_Name, CString("AI: Supply temperature"));
    EXPECT_EQ(component.GetConnectPoint(Control1)->m_Name, CString("DO: Pump start"));

    // The point with items becomes one annotation at (1 x 3, -0.5 x 4.5); the empty one none.
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    const CAnnotationComponent* annotation = component.m_AnnotationArray[0];
    EXPECT_TRUE(SamePoint(annotation->m_Offset, CPointD(3.0, -2.25)));
    EXPECT_EQ(annotation->m_Anchor, AnnotationAnchor::BottomCenter);
    EXPECT_EQ(annotation->m_pOwner, &component);
    EXPECT_EQ(annotation->m_pProject, &m_Project);
    ASSERT_EQ(annotation->m_ItemIds.GetSize(), 2);
    EXPECT_EQ(annotation->m_ItemIds[0], 2);
    EXPECT_EQ(annotation->m_ItemIds[1], 96);

    // The connectors of every port shown follow it, in the order of the masters (1, 0, control
    // 0, control 1): the end at the port moves onto it along the end segment, at (10, 20) + the
    // port's offset. The connector at port 2 stays.
    EXPECT_EQ(m_Trace, (std::vector<const CConnector*>{fromPort1, toPort0, toControl0, toControl1}));
    EXPECT_TRUE(SamePoint(fromPort1->m_Route[0], CPointD(16.0, 22.25)));
    EXPECT_TRUE(SamePoint(fromPort1->m_Route[1], CPointD(20.0, 22.25)));
    EXPECT_TRUE(SamePoint(toPort0->m_Route[0], CPointD(5.0, 22.25)));
    EXPECT_TRUE(SamePoint(toPort0->m_Route[1], CPointD(10.0, 22.25)));
    EXPECT_TRUE(SamePoint(toControl0->m_Route[0], CPointD(13.0, 15.0)));
    EXPECT_TRUE(SamePoint(toControl0->m_Route[1], CPointD(13.0, 20.0)));
    EXPECT_TRUE(SamePoint(toControl1->m_Route[0], CPointD(14.5, 15.0)));
    EXPECT_TRUE(SamePoint(toControl1->m_Route[1], CPointD(14.5, 20.0)));
    EXPECT_TRUE(SamePoint(atPort2->m_Route[0], CPointD(1.0, 1.0)));
    EXPECT_TRUE(SamePoint(atPort2->m_Route[1], CPointD(1.0, 5.0)));
    for (const CConnector* c : {fromPort1, toPort0, toControl0, toControl1, atPort2})
        EXPECT_EQ(c->m_Route.GetSize(), 2);
    EXPECT_FALSE(component.m_bRebuildNeeded);

    // A second request rebuilds nothing; a forced one makes everything anew, once.
    const CDispObj* first = component.m_DispObjArray[0];
    component.RebuildFromMaster(false, false);
    EXPECT_EQ(component.m_DispObjArray[0], first);
    component.RebuildFromMaster(true, false);
    EXPECT_EQ(component.m_DispObjArray.GetSize(), 2);
    EXPECT_EQ(component.m_AnnotationArray.GetSize(), 1);
    EXPECT_EQ(ActivePorts(component).size(), 4u);
    EXPECT_EQ(m_Trace.size(), 4u); // without connector moves
}

TEST_F(ComponentTest, OrientationTurnsTheSymbolAboutTheInsertionPoint)
{
    // Quarter turn counter-clockwise: (x, y) -> (y, -x), then X = 3, Y = 4.5 as above.
    m_Project.m_SchematicScale = 1.5;
    CTestComponent& component = *AddToProject(new CTestComponent(&m_Project));
    component.m_SizeFactorX = 2.0;
    component.m_SizeFactorY = 3.0;
    component.m_Orientation = OrientOperation::RotateLeft;

    component.RebuildFromMaster(false, true);

    // Bounds (0, 0, 2, 1) -> corners (0, 0) and (1, -2) -> (0, -2, 1, 0) -> (0, -9, 3, 0).
    EXPECT_TRUE(SameRect(component.m_Extent, CRectD(0.0, -9.0, 3.0, 0.0)));
    const CDispObjLine& line = LineAt(component, 0);
    EXPECT_TRUE(SamePoint(line.m_End, CPointD(3.0, -9.0))); // (2, 1) -> (1, -2)
    // Port 0 (0, 0.5) -> (0.5, 0) -> (1.5, 0), left turns to bottom; port 1 (2, 0.5) ->
    // (0.5, -2) -> (1.5, -9), right turns to top.
    EXPECT_TRUE(SamePoint(component.GetConnectPoint(0)->m_DisplayData.m_Offset, CPointD(1.5, 0.0)));
    EXPECT_EQ(component.GetConnectPoint(0)->m_DisplayData.m_Direction, PortDirection::Bottom);
    EXPECT_TRUE(SamePoint(component.GetConnectPoint(1)->m_DisplayData.m_Offset, CPointD(1.5, -9.0)));
    EXPECT_EQ(component.GetConnectPoint(1)->m_DisplayData.m_Direction, PortDirection::Top);
    // Annotation (1, -0.5) -> (-0.5, -1) -> (-1.5, -4.5); text above the point turns to its left.
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    EXPECT_TRUE(SamePoint(component.m_AnnotationArray[0]->m_Offset, CPointD(-1.5, -4.5)));
    EXPECT_EQ(component.m_AnnotationArray[0]->m_Anchor, AnnotationAnchor::MiddleRight);
}

TEST_F(ComponentTest, ExtentFollowsOrientationSizeScalesAndObjectScale)
{
    m_DataFile.m_ComponentMasterArray.SetAt(200, NewLineMaster(200, 2.0)); // bounds (0, 0, 2, 0)
    struct Case {
        const char* name;
        WORD id;
        BYTE orientation;
        double sx, sy;
        bool floorPlan;
        double zoom;
        CRectD extent;
    };
    // Schematic scale 1.5, floor-plan scale 0.25; the box's bounds are (0, 0, 2, 1).
    const Case cases[] = {
        // X = 1.5, Y = 1.5
        {"plain", BoxId, 0, 1.0, 1.0, false, 1.0, {0.0, 0.0, 3.0, 1.5}},
        // X = 2 x 0.25 = 0.5, Y = 3 x 0.25 = 0.75
        {"floor plan", BoxId, 0, 2.0, 3.0, true, 1.0, {0.0, 0.0, 1.0, 0.75}},
        // (0, 0, 3, 1.5) x 2
        {"object scale", BoxId, 0, 1.0, 1.0, false, 2.0, {0.0, 0.0, 6.0, 3.0}},
        // mirror left-right: (2, 1) -> (-2, 1); (-2, 0, 0, 1) x 1.5
        {"mirrored", BoxId, OrientOperation::MirrorLeftRight, 1.0, 1.0, false, 1.0, {-3.0, 0.0, 0.0, 1.5}},
        // half turn: (2, 1) -> (-2, -1)
        {"half turn", BoxId, OrientOperation::HalfTurn, 1.0, 1.0, false, 1.0, {-3.0, -1.5, 0.0, 0.0}},
        // a flat symbol: (0, 0, 3, 0) gains 0.001 above and below, then x 2
        {"flat", 200, 0, 1.0, 1.0, false, 2.0, {0.0, -0.002, 6.0, 0.002}},
    };
    m_Project.m_SchematicScale = 1.5;
    m_Project.m_FloorPlanScale = 0.25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestComponent component(&m_Project, c.id);
        component.m_Orientation = c.orientation;
        component.m_SizeFactorX = c.sx;
        component.m_SizeFactorY = c.sy;
        component.m_bFloorPlan = c.floorPlan;
        component.m_ZoomFactor = c.zoom;
        component.RebuildFromMaster(true, false);
        EXPECT_TRUE(SameRect(component.m_Extent, c.extent));
    }
}

TEST_F(ComponentTest, MissingSymbolsFallBackToTheOtherViewThenTheGenericSymbols)
{
    m_DataFile.m_ComponentMasterArray.SetAt(300, NewLineMaster(300, 3.0));
    struct Case {
        const char* name;
        WORD id;
        WORD topViewId;
        bool topView;
        bool floorPlan;
        double lineEnd; // tells the symbol used apart
    };
    const Case cases[] = {
        {"own symbol", 300, 0xFFFF, false, false, 3.0},
        {"missing: generic schematic", 555, 0xFFFF, false, false, 0.5},
        {"missing on the plan: generic floor plan", 555, 0xFFFF, false, true, 24.0},
        {"top view missing: side view", 300, 556, true, false, 3.0},
        {"both views missing", 555, 556, true, false, 0.5},
        // a floor-plan instance does not try the other view
        {"top view on the plan", 300, 556, true, true, 24.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestComponent component(nullptr, c.id);
        component.m_TopViewId = c.topViewId;
        component.m_bTopView = c.topView;
        component.m_bFloorPlan = c.floorPlan;
        component.RebuildFromMaster(false, false);
        ASSERT_EQ(component.m_DispObjArray.GetSize(), 1);
        EXPECT_DOUBLE_EQ(LineAt(component, 0).m_End.x, c.lineEnd);
        EXPECT_EQ(component.m_bTopView, c.topView);
    }
}

TEST_F(ComponentTest, WithoutAnySymbolTheComponentHasNothingToShow)
{
    CTestComponent& component = *AddToProject(new CTestComponent(&m_Project, 555));
    component.RebuildFromMaster(false, false); // a first symbol, the generic one
    ASSERT_FALSE(component.m_ActivePortArray.IsEmpty() && component.m_DispObjArray.IsEmpty());

    SetEquipmentDataFile(nullptr);
    component.RebuildFromMaster(true, false);
    EXPECT_TRUE(component.m_DispObjArray.IsEmpty());
    EXPECT_TRUE(component.m_ActivePortArray.IsEmpty());
    EXPECT_TRUE(component.m_AnnotationArray.IsEmpty());
    EXPECT_TRUE(component.m_Extent.IsRectNull());
}

TEST_F(ComponentTest, ComponentWithoutSymbolIsAPointWithoutStubs)
{
    CTestComponent& component = *AddToProject(new CTestComponent(&m_Project, MasterId::NoSymbol));
    component.m_Position = CPointD(10.0, 20.0);
    const CConnector* atPort0 = AddConnector(&component, 0, false, {{5.0, 22.0}, {9.0, 22.0}});
    m_Trace.clear();
    component.RebuildFromMaster(false, true);
    EXPECT_TRUE(SameRect(component.m_Extent, CRectD(-0.0005, -0.0005, 0.0005, 0.0005)));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(component.GetConnectPoint(i)->m_DisplayData.m_StubLength, 0.0);
    EXPECT_TRUE(component.m_ActivePortArray.IsEmpty());
    EXPECT_TRUE(component.m_DispObjArray.IsEmpty());
    // No port is shown, so no connector is moved.
    EXPECT_TRUE(m_Trace.empty());
    EXPECT_TRUE(SamePoint(atPort0->m_Route[1], CPointD(9.0, 22.0)));
}

TEST_F(ComponentTest, SymbolBuiltInCodeComesFromTheOutermostHostAndIsDeleted)
{
    int destroyed = 0;
    CTestComponent host(&m_Project, BoxId);
    host.m_pDestroyedMasters = &destroyed;
    CTestComponent accessory(&m_Project, MasterId::BuiltInCode);
    accessory.m_pHost = &host;

    accessory.RebuildFromMaster(false, false);

    EXPECT_EQ(host.m_DynamicDrawn, &accessory);
    EXPECT_EQ(accessory.m_DynamicDrawn, nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(SameRect(accessory.m_Extent, CRectD(-1.0, -1.0, 1.0, 1.0)));
    ASSERT_EQ(accessory.m_DispObjArray.GetSize(), 1);
    EXPECT_TRUE(SamePoint(LineAt(accessory, 0).m_End, CPointD(1.0, 1.0)));

    // No symbol built: the generic one.
    CTestComponent free(&m_Project, MasterId::BuiltInCode);
    free.RebuildFromMaster(false, false);
    EXPECT_EQ(free.m_DynamicDrawn, &free);
    ASSERT_EQ(free.m_DispObjArray.GetSize(), 1);
    EXPECT_DOUBLE_EQ(LineAt(free, 0).m_End.x, 0.5);
}

TEST_F(ComponentTest, IntegralControllerTakesTheHostsNetworkPorts)
{
    // Its symbols address the host's control ports by their plain numbers.
    for (const WORD id : {WORD{2072}, WORD{4014}}) {
        auto* master = NewLineMaster(id, id == 2072 ? 1.0 : 2.0);
        master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 0.5, 0.0, PortDirection::Top, 0.1));
        master->m_ConnectPointMasterArray.Add(NewPortMaster(0, 0.0, 0.0, PortDirection::Top, 0.1));
        m_DataFile.m_ComponentMasterArray.SetAt(id, master);
    }
    CTestComponent host(&m_Project);
    host.m_bIntegralController = true;
    host.m_ControlPointArray.Add(NewControlPoint(0, 16));
    host.RebuildFromMaster(false, false);
    ASSERT_EQ(host.m_ControlConnectPointArray.GetSize(), 2);

    for (const bool topView : {false, true}) {
        SCOPED_TRACE(topView);
        CComponent controller(&m_Project, &host, AccessoryKind::IntegralController);
        controller.m_bTopView = topView;
        EXPECT_EQ(controller.GetMasterId(&controller), topView ? 4014 : 2072);
        controller.RebuildFromMaster(false, false);
        EXPECT_DOUBLE_EQ(LineAt(controller, 0).m_End.x, topView ? 2.0 : 1.0);
        // The lists follow the host's sizes and kinds; the wiring ports show for kind 12.
        EXPECT_EQ(controller.m_ConnectPointArray.GetSize(), 3);
        ASSERT_EQ(controller.m_ControlConnectPointArray.GetSize(), 2);
        EXPECT_EQ(ActivePorts(controller), (std::vector<int>{Control0, Control1}));
        const CConnectPoint* network2 = controller.GetConnectPoint(Control1);
        EXPECT_EQ(network2->m_Name, CString("Network 2"));
        EXPECT_EQ(network2->m_ConnectionType, ConnectionType::WiringNetwork);
        EXPECT_TRUE(SamePoint(network2->m_DisplayData.m_Offset, CPointD(0.5, 0.0)));
    }
}

TEST_F(ComponentTest, MasterIdOfThePresentVariant)
{
    CComponent host(&m_Project);
    host.m_bFloorPlan = true;
    struct Case {
        const char* name;
        bool attached;
        bool hostIntegral;
        BYTE configuration;
        bool floorPlan;
        WORD id;
    };
    const Case cases[] = {
        {"free schematic", false, false, 0, false, 0},
        {"free floor plan", false, false, 0, true, 1184},
        {"attached: the host's", true, false, 12, false, 1184},
        {"integral controller", true, true, 12, true, 2072},
        {"another kind on an integral host", true, true, 5, false, 1184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.m_bIntegralController = c.hostIntegral;
        CComponent component(&m_Project);
        component.m_pHost = c.attached ? &host : nullptr;
        component.m_Configuration = c.configuration;
        component.m_bFloorPlan = c.floorPlan;
        EXPECT_EQ(component.GetMasterId(&component), c.id);
    }
}

// ---- Ports

TEST_F(ComponentTest, PortIndexesAddressTwoLists)
{
    CTestComponent component(nullptr);
    component.m_ControlConnectPointArray.SetSize(2);
    struct Case {
        int index;
        const CConnectPoint* port;
    };
    const Case cases[] = {
        {0, &component.m_ConnectPointArray[0]},
        {2, &component.m_ConnectPointArray[2]},
        {3, nullptr},
        {INT_MAX, nullptr},
        {Control0, &component.m_ControlConnectPointArray[0]},
        {Control1, &component.m_ControlConnectPointArray[1]},
        {INT_MIN + 2, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(component.GetConnectPoint(c.index), c.port);
    }
}

TEST_F(ComponentTest, ControlPortsFollowTheControlPoints)
{
    struct Case {
        BYTE ioType;
        BYTE connectionType;
        BYTE flowRole;
        const char* description;
        const char* name;         // the I/O type as the controller sees it
        const char* deviceName;   // as the device sees it
    };
    // As seen from the controller: its inputs leave the equipment. A point without an I/O type
    // names its port by the description alone.
    const Case kinds[] = {
        {0, ConnectionType::WiringAnalog, PortFlowRole::Outlet, "Zone temperature", "AI: Zone temperature",
         "AO: Zone temperature"},
        {1, ConnectionType::WiringAnalog, PortFlowRole::Inlet, "Valve command", "AO: Valve command",
         "AI: Valve command"},
        {2, ConnectionType::WiringDigital, PortFlowRole::Outlet, "Fan status", "DI: Fan status", "DO: Fan status"},
        {3, ConnectionType::WiringDigital, PortFlowRole::Inlet, "Fan start", "DO: Fan start", "DI: Fan start"},
        {255, ConnectionType::Unknown, PortFlowRole::Unknown, "Spare", ": Spare", ": Spare"},
    };
    CComponent component(&m_Project);
    for (const Case& c : kinds)
        component.m_ControlPointArray.Add(NewOtherControlPoint(c.ioType, c.description));
    component.BuildControlPorts();
    ASSERT_EQ(component.m_ControlConnectPointArray.GetSize(), 5);
    for (INT_PTR i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CConnectPoint& port = component.m_ControlConnectPointArray[i];
        EXPECT_EQ(port.m_CircuitIndex, 0);
        EXPECT_EQ(port.m_ConnectionType, kinds[i].connectionType);
        EXPECT_EQ(port.m_FlowRole, kinds[i].flowRole);
        EXPECT_EQ(port.m_Name, CString(kinds[i].name));
    }

    // The device-relative option is applied before the names are made; the kinds stay those
    // seen from the controller.
    m_Project.m_ControlPointTypesDeviceRelative = true;
    component.BuildControlPorts();
    for (INT_PTR i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CConnectPoint& port = component.m_ControlConnectPointArray[i];
        EXPECT_EQ(port.m_Name, CString(kinds[i].deviceName));
        EXPECT_EQ(port.m_FlowRole, kinds[i].flowRole);
    }

    // Two network ports with an integral controller, whatever the points.
    component.m_bIntegralController = true;
    component.BuildControlPorts();
    ASSERT_EQ(component.m_ControlConnectPointArray.GetSize(), 2);
    for (int k = 0; k < 2; ++k) {
        const CConnectPoint& port = component.m_ControlConnectPointArray[k];
        EXPECT_EQ(port.m_ConnectionType, ConnectionType::WiringNetwork);
        EXPECT_EQ(port.m_FlowRole, PortFlowRole::Both);
        EXPECT_EQ(port.m_Name, CString(k == 0 ? "Network 1" : "Network 2"));
    }

    // No points, no control ports.
    component.m_bIntegralController = false;
    component.DeleteControlPoints();
    component.BuildControlPorts();
    EXPECT_EQ(component.m_ControlConnectPointArray.GetSize(), 0);
}

TEST_F(ComponentTest, PortNamesComeFromTheHostWhenAttached)
{
    class CNamingHost : public CTestComponent {
    public:
        using CTestComponent::CTestComponent;
        void GetConnectPointName(int port) override
        {
            CString name;
            name.Format("Host %d", port);
            GetConnectPoint(port)->SetName(name);
        }
    };
    CNamingHost host(nullptr);
    host.m_ConnectPointArray[1].SetKind(2, ConnectionType::Steam, PortFlowRole::Both);
    CComponent attached(nullptr);
    attached.AttachToHost(&host);
    attached.m_ConnectPointArray[1].SetKind(0, ConnectionType::Air, PortFlowRole::Inlet);
    attached.m_ConnectPointArray[1].m_DisplayData.m_Direction = PortDirection::Bottom;
    attached.RefreshPortNames();
    const CConnectPoint& port = attached.m_ConnectPointArray[1];
    EXPECT_EQ(port.m_Name, CString("Host 1"));
    EXPECT_EQ(port.m_ConnectionType, ConnectionType::Steam);
    EXPECT_EQ(port.m_CircuitIndex, 2);
    EXPECT_EQ(port.m_DisplayData.m_Direction, PortDirection::Bottom); // its own display data stays

    // Free: the class's own names; the base calls every port "?".
    CTestComponent free(nullptr);
    free.RefreshPortNames();
    EXPECT_EQ(free.m_ConnectPointArray[2].m_Name, CString("?"));
}

TEST_F(ComponentTest, PortIndexesOfFilesBeforeVersion6MoveToTheSecondList)
{
    CTestComponent component(nullptr); // three process ports
    struct Case {
        WORD fileVersion;
        int stored;
        int remapped;
    };
    const Case cases[] = {
        {5, 1, 1},           {5, 3, Control0},                 // 3 - 3 = 0
        {5, 5, INT_MIN + 2},                                   // 5 - 3 = 2
        {5, -1, -1},         {6, 5, 5},        {0xFFFF, 5, 5}, // the class is not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CQuorvexFile file;
        if (c.fileVersion != 0xFFFF)
            file.AddObjectVersion(ClassTag::Component, c.fileVersion);
        EXPECT_EQ(component.RemapConnectPointIndex(c.stored, &file), c.remapped);
    }
}

// ---- Copy and comparison

// Every component field with a value of its own.
void FillSample(CComponent& component, CComponent* host)
{
    component.SetUserTag("P-7");
    component.m_Quantity = 2;
    component.m_Manufacturer = "Maker";
    component.m_Position = CPointD(12.5, -3.25);
    component.m_SizeFactorX = 1.5;
    component.m_SizeFactorY = 0.75;
    component.m_bFloorPlan = true;
    component.m_bTopView = true;
    component.m_Configuration = 6;
    component.m_bViewportCopy = true;
    component.m_bSharesHostPorts = false;
    component.m_bIntegralController = true;
    component.m_Orientation = 5;
    component.m_pHost = host;
    component.m_bOwnHiddenItems = true;
    for (const WORD item : {WORD{5}, WORD{70}, WORD{2}})
        component.m_HiddenItemArray.Add(item);
}

TEST_F(ComponentTest, CopyTakesTheComponentButNotItsSymbol)
{
    CTestComponent& host = *AddToProject(new CTestComponent(&m_Project));
    CTestComponent& original = *AddToProject(new CTestComponent(&m_Project));
    FillSample(original, &host);
    original.m_TopViewId = BoxId;
    original.m_pHost = nullptr; // rebuilt free, so that it has a symbol of its own
    original.RebuildFromMaster(false, false);
    original.m_pHost = &host;
    original.m_bPositionPending = true;
    original.m_ConnectPointArray[1].SetName("Out");
    original.m_ControlConnectPointArray.SetSize(1);

    CTestComponent copy(original);
    EXPECT_FALSE(copy.Differs(original));
    EXPECT_EQ(copy.m_pHost, &host);
    EXPECT_EQ(copy.m_HiddenItemArray.GetSize(), 3);
    EXPECT_EQ(copy.m_ConnectPointArray[1].m_Name, CString("Out"));
    EXPECT_EQ(copy.m_ControlConnectPointArray.GetSize(), 1);
    EXPECT_TRUE(copy.m_bPositionPending);
    EXPECT_TRUE(SameRect(copy.m_Extent, original.m_Extent));
    EXPECT_TRUE(copy.m_bRebuildNeeded);
    EXPECT_EQ(copy.m_RebuildDepth, 0);
    EXPECT_TRUE(copy.m_DispObjArray.IsEmpty());
    EXPECT_TRUE(copy.m_ActivePortArray.IsEmpty());
    EXPECT_TRUE(copy.m_AnnotationArray.IsEmpty());

    // Assignment over a component with a symbol: the old symbol stays until the next rebuild,
    // which replaces it.
    CTestComponent& target = *AddToProject(new CTestComponent(&m_Project));
    target.RebuildFromMaster(false, false);
    target = original;
    EXPECT_FALSE(target.Differs(original));
    EXPECT_TRUE(target.m_bRebuildNeeded);
    target.m_pHost = nullptr;
    target.RebuildFromMaster(false, false);
    EXPECT_EQ(target.m_DispObjArray.GetSize(), 2);
    EXPECT_EQ(target.m_AnnotationArray.GetSize(), 1);

    std::unique_ptr<CComponent> clone(original.Clone());
    EXPECT_TRUE(clone->IsKindOf(CTestComponent::RuntimeClassInfo()));
    EXPECT_FALSE(clone->Differs(original));
}

TEST_F(ComponentTest, DiffersComparesTheEditableFields)
{
    CComponent host(&m_Project);
    CComponent base(&m_Project);
    FillSample(base, &host);
    using Change = void (*)(CComponent&);
    struct Case {
        const char* name;
        Change change;
        bool differs;
    };
    const Case cases[] = {
        {"quantity (equipment)", [](CComponent& c) { c.m_Quantity = 9; }, true},
        {"position", [](CComponent& c) { c.m_Position.y = 0.0; }, true},
        {"size factor x", [](CComponent& c) { c.m_SizeFactorX = 2.0; }, true},
        {"size factor y", [](CComponent& c) { c.m_SizeFactorY = 2.0; }, true},
        {"floor plan", [](CComponent& c) { c.m_bFloorPlan = false; }, true},
        {"top view", [](CComponent& c) { c.m_bTopView = false; }, true},
        {"configuration", [](CComponent& c) { c.m_Configuration = 1; }, true},
        {"viewport copy", [](CComponent& c) { c.m_bViewportCopy = false; }, true},
        {"shares host ports", [](CComponent& c) { c.m_bSharesHostPorts = true; }, true},
        {"integral controller", [](CComponent& c) { c.m_bIntegralController = false; }, true},
        {"orientation", [](CComponent& c) { c.m_Orientation = 0; }, true},
        {"host", [](CComponent& c) { c.m_pHost = nullptr; }, true},
        {"own hidden items", [](CComponent& c) { c.m_bOwnHiddenItems = false; }, true},
        {"hidden item", [](CComponent& c) { c.m_HiddenItemArray[2] = 3; }, true},
        {"hidden item count", [](CComponent& c) { c.m_HiddenItemArray.Add(4); }, true},
        {"extent (derived)", [](CComponent& c) { c.m_Extent = CRectD(0.0, 0.0, 1.0, 1.0); }, false},
        {"ports (derived)", [](CComponent& c) { c.m_ConnectPointArray.SetSize(4); }, false},
        {"position pending", [](CComponent& c) { c.m_bPositionPending = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComponent changed(base);
        c.change(changed);
        EXPECT_EQ(changed.Differs(base), c.differs);
        EXPECT_EQ(base.Differs(changed), c.differs);
    }
}

// ---- Record

// The bytes that a plain equipment with the sample's equipment fields writes.
Bytes EquipmentBytes(const CComponent& component, CQuorvexFile& file)
{
    CEquipment equipment(component);
    return Store(equipment, file);
}

// A table holding what the equipment part listed, then the component at version v.
void CopyTableWithComponent(const CQuorvexFile& from, CQuorvexFile& to, WORD version)
{
    for (const CObjectVersion& entry : from.GetVersionTable())
        to.AddObjectVersion(entry.m_Tag, entry.m_Version);
    to.AddObjectVersion(ClassTag::Component, version);
}

TEST_F(ComponentTest, RecordRoundTripsAfterTheEquipmentBytes)
{
    // The host is object 1 of the project: the second of its component list.
    AddToProject(new CComponent(&m_Project));
    CComponent& host = *AddToProject(new CComponent(&m_Project));
    CComponent& original = *AddToProject(new CComponent(&m_Project));
    FillSample(original, &host);

    CProjectFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(original, equipmentFile);
    EXPECT_EQ(out.GetObjectVersion(ClassTag::Component), 9);

    // The equipment's bytes, then the component part of version 9, by hand.
    ASSERT_GT(bytes.size(), equipment.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(equipment.size())), equipment);
    Bytes own;
    AppendPoint(own, 12.5, -3.25);
    AppendDouble(own, 1.5);
    AppendDouble(own, 0.75);
    Append(own, {0x01, 0x01, 0x06, 0x01, 0x00, 0x01, 0x05}); // floor plan .. orientation
    AppendInt(own, 1);                                       // the host is object 1
    Append(own, {0x01});
    AppendDword(own, 3);
    AppendWord(own, 5);
    AppendWord(own, 70);
    AppendWord(own, 2);
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(equipment.size()), bytes.end()), own);

    CComponent loaded(&m_Project);
    CProjectFile in(&m_Project);
    CopyTableWithComponent(equipmentFile, in, 9);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded.Differs(original));
    EXPECT_EQ(loaded.m_pHost, &host);
    EXPECT_EQ(loaded.m_Quantity, 2u);
    EXPECT_EQ(loaded.m_Configuration, 6);
    EXPECT_EQ(loaded.m_Orientation, 5);
    EXPECT_TRUE(loaded.m_bRebuildNeeded);
    EXPECT_FALSE(loaded.m_bPositionPending);

    // Without own hidden items the list is not written.
    original.m_bOwnHiddenItems = false;
    CProjectFile out2(&m_Project);
    const Bytes shorter = Store(original, out2);
    EXPECT_EQ(shorter.size(), bytes.size() - 4 - 3 * 2);
    EXPECT_EQ(shorter.back(), 0x00);
}

// Hand-written component parts of versions 0 to 8, each read after a default equipment part.
struct OldComponentVersionCase {
    const char* name;
    WORD version;
    Bytes own;
    CPointD position;
    bool pending;
    double sx, sy;
    bool floorPlan, topView;
    BYTE configuration;
    bool viewportCopy, sharesHostPorts, integral;
    BYTE orientation;
};

Bytes PositionInts(int x, int y)
{
    Bytes b;
    AppendInt(b, x);
    AppendInt(b, y);
    return b;
}

Bytes Doubles(std::initializer_list<double> values)
{
    Bytes b;
    for (const double v : values)
        AppendDouble(b, v);
    return b;
}

std::vector<OldComponentVersionCase> OldComponentVersionCases()
{
    const Bytes noHost = {0xFF, 0xFF, 0xFF, 0xFF};
    return {
        // hundredths; mirror bits 1; configuration 8 is the floor-plan form of 0; rotation 2 with
        // mirror bits 1 is orientation 6
        {"0",
         0,
         PositionInts(150, 250) + Doubles({2.0, 0.5}) + Raw({0x01, 8, 2}) + noHost,
         {1.5, 2.5},
         true,
         2.0,
         0.5,
         true,
         false,
         0,
         false,
         false,
         false,
         6},
        // mirror byte still there but the orientation is a code; configuration 9 is 3 on the plan
        {"1",
         1,
         PositionInts(-300, 1025) + Doubles({1.0, 1.0}) + Raw({0x03, 9, 5}) + noHost,
         {-3.0, 10.25},
         true,
         1.0,
         1.0,
         true,
         false,
         3,
         false,
         false,
         false,
         5},
        {"2",
         2,
         PositionInts(100, 200) + Doubles({1.0, 2.0}) + Raw({4, 3}) + noHost,
         {1.0, 2.0},
         true,
         1.0,
         2.0,
         false,
         false,
         4,
         false,
         false,
         false,
         3},
        {"3",
         3,
         Doubles({1.25, 2.5, 1.0, 1.0}) + Raw({1, 7}) + noHost,
         {1.25, 2.5},
         true,
         1.0,
         1.0,
         false,
         false,
         1,
         false,
         false,
         false,
         7},
        {"4",
         4,
         Doubles({3.5, 4.5, 0.5, 0.25}) + Raw({2, 1}) + noHost,
         {3.5, 4.5},
         false,
         0.5,
         0.25,
         false,
         false,
         2,
         false,
         false,
         false,
         1},
        {"5",
         5,
         Doubles({1.0, 2.0, 1.0, 1.0}) + Raw({3, 1, 0, 1, 2}) + noHost,
         {1.0, 2.0},
         false,
         1.0,
         1.0,
         false,
         false,
         3,
         true,
         false,
         true,
         2},
        {"6",
         6,
         Doubles({1.0, 2.0, 1.0, 1.0}) + Raw({9, 0, 1, 0, 0}) + noHost,
         {1.0, 2.0},
         false,
         1.0,
         1.0,
         true,
         false,
         3,
         false,
         true,
         false,
         0},
        // top view after the three option bytes
        {"7",
         7,
         Doubles({5.0, 6.0, 1.0, 1.0}) + Raw({0, 0, 0, 1, 1, 4}) + noHost,
         {5.0, 6.0},
         false,
         1.0,
         1.0,
         false,
         true,
         0,
         false,
         false,
         true,
         4},
        // floor plan and top view before the configuration; 8 is a configuration of its own now
        {"8",
         8,
         Doubles({5.0, 6.0, 1.0, 1.0}) + Raw({1, 1, 8, 1, 1, 0, 6}) + noHost,
         {5.0, 6.0},
         false,
         1.0,
         1.0,
         true,
         true,
         8,
         true,
         true,
         false,
         6},
    };
}

TEST_F(ComponentTest, EveryOlderVersionConverts)
{
    CComponent defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    for (const OldComponentVersionCase& c : OldComponentVersionCases()) {
        SCOPED_TRACE(c.name);
        CProjectFile in(&m_Project);
        CopyTableWithComponent(equipmentFile, in, c.version);
        CComponent loaded(nullptr);
        loaded.m_HiddenItemArray.Add(9); // versions before 9 leave the list alone
        EXPECT_EQ(Load(loaded, equipment + c.own, in), 0u);
        EXPECT_TRUE(SamePoint(loaded.m_Position, c.position));
        EXPECT_EQ(loaded.m_bPositionPending, c.pending);
        EXPECT_EQ(loaded.m_SizeFactorX, c.sx);
        EXPECT_EQ(loaded.m_SizeFactorY, c.sy);
        EXPECT_EQ(loaded.m_bFloorPlan, c.floorPlan);
        EXPECT_EQ(loaded.m_bTopView, c.topView);
        EXPECT_EQ(loaded.m_Configuration, c.configuration);
        EXPECT_EQ(loaded.m_bViewportCopy, c.viewportCopy);
        EXPECT_EQ(loaded.m_bSharesHostPorts, c.sharesHostPorts);
        EXPECT_EQ(loaded.m_bIntegralController, c.integral);
        EXPECT_EQ(loaded.m_Orientation, c.orientation);
        EXPECT_EQ(loaded.m_pHost, nullptr);
        EXPECT_FALSE(loaded.m_bOwnHiddenItems);
        EXPECT_EQ(loaded.m_HiddenItemArray.GetSize(), 1);
        EXPECT_TRUE(loaded.m_bRebuildNeeded);
    }
}

TEST_F(ComponentTest, Version0OrientationFromRotationAndMirrorBits)
{
    struct Case {
        BYTE rotation;
        BYTE mirror;
        BYTE orientation;
    };
    // Rows of the old rotation 0-3 (others as 0), columns of mirror bits & 3.
    const Case cases[] = {
        {0, 0, 0}, {0, 3, 2}, {1, 1, 5}, {1, 6, 7}, {2, 2, 4}, {2, 3, 0}, {3, 0, 3}, {3, 3, 1}, {5, 1, 4},
    };
    CComponent defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rotation) << "/" << int(c.mirror));
        CProjectFile in(&m_Project);
        CopyTableWithComponent(equipmentFile, in, 0);
        CComponent loaded(nullptr);
        Load(loaded,
             equipment + PositionInts(0, 0) + Doubles({1.0, 1.0}) + Raw({c.mirror, 0, c.rotation}) +
                 Raw({0xFF, 0xFF, 0xFF, 0xFF}),
             in);
        EXPECT_EQ(loaded.m_Orientation, c.orientation);
    }
}

TEST_F(ComponentTest, HostIndexMustNameAnotherComponent)
{
    // Objects 0-2 are the components host, loaded and one attached to loaded; object 3 is a
    // connector, the first object after the component list; there is no object 4.
    CComponent& host = *AddToProject(new CComponent(&m_Project));
    host.m_ConnectPointArray.SetSize(2);
    host.m_ConnectPointArray[1].SetKind(0, ConnectionType::Air, PortFlowRole::Outlet);
    host.m_ControlConnectPointArray.SetSize(1);
    CComponent& loaded = *AddToProject(new CComponent(&m_Project));
    AddToProject(new CComponent(&m_Project, &loaded, 0));
    m_Project.InsertConnector(new CConnector(&m_Project));

    CComponent defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    struct Case {
        int index;
        const CComponent* host;
    };
    // 1 is the component itself, 2 would close a ring of hosts, 3 is not a component.
    const Case cases[] = {{0, &host}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {-7, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CProjectFile in(&m_Project);
        CopyTableWithComponent(equipmentFile, in, 9);
        Bytes own = Doubles({0.0, 0.0, 1.0, 1.0}) + Raw({0, 0, 0, 0, 0, 0, 0});
        AppendInt(own, c.index);
        Append(own, {0x00});
        loaded.m_pHost = nullptr;
        loaded.m_ConnectPointArray.RemoveAll();
        Load(loaded, equipment + own, in);
        EXPECT_EQ(loaded.m_pHost, c.host);
        // A host's port lists become the component's.
        EXPECT_EQ(loaded.m_ConnectPointArray.GetSize(), c.host ? 2 : 0);
        if (c.host) {
            EXPECT_EQ(loaded.m_ConnectPointArray[1].m_ConnectionType, ConnectionType::Air);
        }
    }
}

TEST_F(ComponentTest, UnreadableRecordsAreRefused)
{
    CComponent defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);

    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        CMessageBoxRecorder boxes;
        CProjectFile in(&m_Project);
        for (const CObjectVersion& entry : equipmentFile.GetVersionTable())
            in.AddObjectVersion(entry.m_Tag, entry.m_Version);
        if (listed)
            in.AddObjectVersion(ClassTag::Component, 10);
        CComponent loaded(nullptr);
        try {
            Load(loaded, equipment + Doubles({0.0, 0.0, 1.0, 1.0}), in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, CString(listed ? "CComponent (stored version 10, current version 9)"
                                                     : "CComponent (stored version 65535, current version 9)"));
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
    }

    // Cut short anywhere in the component part, including inside the old integer position.
    const Bytes v2 = equipment + PositionInts(150, 250) + Doubles({1.0, 1.0}) + Raw({0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    for (std::size_t length = equipment.size(); length < v2.size(); ++length) {
        SCOPED_TRACE(length);
        CProjectFile in(&m_Project);
        CopyTableWithComponent(equipmentFile, in, 2);
        CComponent loaded(nullptr);
        EXPECT_THROW(Load(loaded, Bytes(v2.begin(), v2.begin() + static_cast<long>(length)), in), CArchiveException);
    }

    // A hidden-item count that the record cannot hold is refused before the list is sized.
    Bytes hostile = equipment + Doubles({0.0, 0.0, 1.0, 1.0}) + Raw({0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    Append(hostile, {0x01});
    AppendDword(hostile, 0x7FFFFFFF);
    AppendWord(hostile, 5);
    CProjectFile in(&m_Project);
    CopyTableWithComponent(equipmentFile, in, 9);
    CComponent loaded(nullptr);
    EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
    EXPECT_EQ(loaded.m_HiddenItemArray.GetSize(), 0);
}

// ---- Lazy rebuild and the old insertion point

// A symbol reaching left of and above its insertion point, with port 0 further left still.
CComponentMaster* NewCentredMaster(WORD id)
{
    auto* master = new CComponentMaster(id);
    master->m_Bounds = CRectD(-1.0, -0.5, 1.0, 0.5);
    master->m_DispObjArray.Add(new CDispObjRect(CRectD(-1.0, -0.5, 1.0, 0.5)));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(0, -1.5, 0.0, PortDirection::Left, 0.2));
    master->m_ConnectPointMasterArray.Add(NewPortMaster(1, 1.0, 0.0, PortDirection::Right, 0.2));
    master->m_AnnotationPointArray.Add(NewAnnotationPoint(0.0, -1.0, AnnotationAnchor::BottomCenter, {2}));
    return master;
}

TEST_F(ComponentTest, LoadedComponentRebuildsWhenAskedAboutItsPorts)
{
    m_DataFile.m_ComponentMasterArray.SetAt(101, NewCentredMaster(101));
    CTestComponent original(&m_Project, 101);
    original.m_Position = CPointD(4.0, 5.0);
    CProjectFile out(&m_Project);
    const Bytes bytes = Store(original, out);

    CTestComponent& loaded = *AddToProject(new CTestComponent(&m_Project, 101));
    CProjectFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        in.AddObjectVersion(entry.m_Tag, entry.m_Version);
    Load(loaded, bytes, in);
    EXPECT_TRUE(loaded.m_bRebuildNeeded);
    EXPECT_TRUE(loaded.m_DispObjArray.IsEmpty());

    EXPECT_TRUE(loaded.HasActivePort(0));
    EXPECT_FALSE(loaded.m_bRebuildNeeded);
    EXPECT_EQ(loaded.m_DispObjArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_AnnotationArray.GetSize(), 1);
    EXPECT_FALSE(loaded.HasActivePort(2));
    EXPECT_FALSE(loaded.HasActivePort(-1));

    // Bounds of a placed component rebuild too: extent (-1, -0.5, 1, 0.5) at (4, 5), and with
    // the ports from x = 4 - 1.5 = 2.5.
    CTestComponent& other = *AddToProject(new CTestComponent(&m_Project, 101));
    Load(other, bytes, in);
    CRectD bounds;
    other.GetBoundsWithConnectPoints(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(2.5, 4.5, 5.0, 5.5)));
    other.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(3.0, 4.5, 5.0, 5.5)));

    // Outside the project's list the symbol is made at each request and has no annotations.
    CTestComponent scratch(&m_Project, 101);
    scratch.m_Position = CPointD(0.0, 0.0);
    EXPECT_TRUE(scratch.HasActivePort(1));
    EXPECT_TRUE(scratch.m_bRebuildNeeded);
    EXPECT_TRUE(scratch.m_AnnotationArray.IsEmpty());

    // Unplaced: empty bounds.
    CTestComponent unplaced(&m_Project, 101);
    unplaced.GetBoundsWithConnectPoints(bounds);
    EXPECT_TRUE(bounds.IsRectNull());
}

TEST_F(ComponentTest, OldTopLeftCornerBecomesTheInsertionPoint)
{
    m_DataFile.m_ComponentMasterArray.SetAt(101, NewCentredMaster(101));
    CComponent defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    const Bytes v2 = equipment + PositionInts(150, 250) + Doubles({1.0, 1.0}) + Raw({0, 0, 0xFF, 0xFF, 0xFF, 0xFF});

    CTestComponent& loaded = *AddToProject(new CTestComponent(&m_Project, 101));
    CProjectFile in(&m_Project);
    CopyTableWithComponent(equipmentFile, in, 2);
    Load(loaded, v2, in);
    // A connector that ends where port 0 stood in the file: 1.5 left of the stored point.
    const CConnector* atPort0 = AddConnector(&loaded, 0, false, {{-3.0, 2.5}, {0.0, 2.5}});
    m_Trace.clear();
    EXPECT_TRUE(SamePoint(loaded.m_Position, CPointD(1.5, 2.5)));
    EXPECT_TRUE(loaded.m_bPositionPending);

    // Bounds at (1.5, 2.5): (0.5, 2, 2.5, 3), port 0 at x = 0: top-left (0, 2). The insertion
    // point moves by (1.5 - 0, 2.5 - 2) to (3, 3), where the top-left is (1.5, 2.5).
    loaded.RebuildFromMaster(false, true);
    EXPECT_TRUE(SamePoint(loaded.m_Position, CPointD(3.0, 3.0)));
    EXPECT_FALSE(loaded.m_bPositionPending);
    // The connectors were not moved toward a position that was not yet the component's.
    EXPECT_TRUE(m_Trace.empty());
    EXPECT_TRUE(SamePoint(atPort0->m_Route[1], CPointD(0.0, 2.5)));
    CRectD bounds;
    loaded.GetBoundsWithConnectPoints(bounds);
    EXPECT_TRUE(SamePoint(bounds.TopLeft(), CPointD(1.5, 2.5)));

    // Writing a component whose position still waits converts it first, so that the file keeps
    // the component where it was.
    CTestComponent& unconverted = *AddToProject(new CTestComponent(&m_Project, 101));
    Load(unconverted, v2, in);
    CProjectFile out(&m_Project);
    const Bytes written = Store(unconverted, out);
    CTestComponent reread(&m_Project, 101);
    CProjectFile in9(&m_Project);
    CopyTableWithComponent(equipmentFile, in9, 9);
    Load(reread, written, in9);
    EXPECT_TRUE(SamePoint(reread.m_Position, CPointD(3.0, 3.0)));
    EXPECT_FALSE(reread.m_bPositionPending);
}

// ---- Hosts and the base answers

TEST_F(ComponentTest, AttachedComponentAnswersThroughItsHost)
{
    class CAnsweringHost : public CTestComponent {
    public:
        using CTestComponent::CTestComponent;
        void GetTypeName(CString& out) const override { out = "Host type"; }
        void GetTag(CString& out, int unit) const override { out.Format("H-%d", unit); }
        bool IsMajorComponent() const override { return false; }
        bool IsAnnotationItemFiltered(WORD) const override { return false; }
        COLORREF GetConnectPointColour(int) const override { return 0x123456; }
        bool IsHydronicLoadAt(int season, int port) const override { return season == 1 && port == 2; }
        BYTE AnswerPathRequest(void*, int, int) override { return 8; }
        bool CanHaveControlPoints() const override { return false; }
        bool AdoptMedium(BYTE medium, int) override { return medium == 2; }
    };
    CAnsweringHost host(&m_Project);
    CComponent attached(&m_Project, &host, 3);
    CComponent free(&m_Project);

    CString text;
    attached.GetTypeName(text);
    EXPECT_EQ(text, CString("Host type"));
    attached.GetTag(text, 4);
    EXPECT_EQ(text, CString("H-4"));
    free.GetTypeName(text);
    EXPECT_EQ(text, CString("???"));
    EXPECT_EQ(attached.GetConnectPointCount(), 3);
    EXPECT_EQ(free.GetConnectPointCount(), 0);
    EXPECT_FALSE(attached.IsMajorComponent());
    EXPECT_TRUE(free.IsMajorComponent());
    EXPECT_FALSE(attached.IsAnnotationItemFiltered(2));
    EXPECT_TRUE(free.IsAnnotationItemFiltered(2));
    EXPECT_EQ(attached.GetConnectPointColour(0), 0x123456u);
    EXPECT_EQ(free.GetConnectPointColour(0), 0u);
    EXPECT_TRUE(attached.IsHydronicLoadAt(1, 2));
    EXPECT_FALSE(attached.IsHydronicLoadAt(0, 2));
    EXPECT_FALSE(free.IsHydronicLoadAt(1, 2));
    EXPECT_EQ(attached.AnswerPathRequest(nullptr, 0x08000001, 0), 8);
    EXPECT_EQ(free.AnswerPathRequest(nullptr, 0x08000001, 0), 1);
    EXPECT_FALSE(attached.CanHaveControlPoints());
    EXPECT_TRUE(free.CanHaveControlPoints());
    EXPECT_TRUE(attached.AdoptMedium(2, 0));
    EXPECT_FALSE(free.AdoptMedium(2, 0));
    EXPECT_TRUE(attached.IsOfClass(CTestComponent::RuntimeClassInfo()));
    EXPECT_FALSE(free.IsOfClass(CTestComponent::RuntimeClassInfo()));

    // Schedules list the host only.
    CEquipmentArray list;
    attached.AddToEquipmentList(list);
    EXPECT_EQ(list.GetSize(), 0);
    free.AddToEquipmentList(list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], &free);

    // The chain of hosts ends at the component without one.
    CComponent second(&m_Project, &attached, 4);
    EXPECT_EQ(second.GetOutermostHost(), &host);
    EXPECT_EQ(free.GetOutermostHost(), &free);
    // Configuration 1 or 7 of the component or of its host (3 and 4 are neither).
    EXPECT_FALSE(second.IsConfiguration17OrHost());
    attached.m_Configuration = 7;
    EXPECT_TRUE(second.IsConfiguration17OrHost());
    second.m_Configuration = 1;
    attached.m_Configuration = 3;
    EXPECT_TRUE(second.IsConfiguration17OrHost());
}

TEST_F(ComponentTest, AttachingAHostCopiesItsPortLists)
{
    CTestComponent host(&m_Project);
    host.m_ControlConnectPointArray.SetSize(2);
    host.m_ControlConnectPointArray[1].SetName("Network 2");
    CComponent accessory(&m_Project);
    accessory.m_bRebuildNeeded = false;
    accessory.AttachToHost(&host);
    EXPECT_EQ(accessory.m_pHost, &host);
    EXPECT_EQ(accessory.m_ConnectPointArray.GetSize(), 3);
    ASSERT_EQ(accessory.m_ControlConnectPointArray.GetSize(), 2);
    EXPECT_EQ(accessory.m_ControlConnectPointArray[1].m_Name, CString("Network 2"));
    EXPECT_TRUE(accessory.m_bRebuildNeeded);

    // Null only clears the host.
    accessory.AttachToHost(nullptr);
    EXPECT_EQ(accessory.m_pHost, nullptr);
    EXPECT_EQ(accessory.m_ConnectPointArray.GetSize(), 3);
}

TEST_F(ComponentTest, ConstructionTakesTheProjectsInsertionSettings)
{
    m_Project.m_bInsertFloorPlan = true;
    m_Project.m_bInsertTopView = true;
    CComponent component(&m_Project);
    EXPECT_EQ(component.m_ClassTag, ClassTag::Component);
    EXPECT_TRUE(component.m_bFloorPlan);
    EXPECT_TRUE(component.m_bTopView);
    EXPECT_TRUE(component.IsUnplaced());
    EXPECT_TRUE(component.m_bRebuildNeeded);
    CComponent scratch(nullptr);
    EXPECT_FALSE(scratch.m_bFloorPlan);
    EXPECT_FALSE(scratch.m_bTopView);
    CComponent accessory(&m_Project, &component, AccessoryKind::IntegralController);
    EXPECT_EQ(accessory.m_pHost, &component);
    EXPECT_EQ(accessory.m_Configuration, 12);
}

TEST_F(ComponentTest, ProjectReachesTheAnnotations)
{
    CTestComponent& component = *AddToProject(new CTestComponent(&m_Project));
    component.RebuildFromMaster(false, false);
    ASSERT_EQ(component.m_AnnotationArray.GetSize(), 1);
    CProject other;
    component.SetProject(&other);
    EXPECT_EQ(component.m_pProject, &other);
    EXPECT_EQ(component.m_AnnotationArray[0]->m_pProject, &other);
    // Back to the project that lists it, before the other goes.
    component.SetProject(&m_Project);
    EXPECT_EQ(component.m_AnnotationArray[0]->m_pProject, &m_Project);
}

TEST_F(ComponentTest, ControlPointApplicableWhenIntegralAndScheduled)
{
    const CComponent component(nullptr);
    struct Case {
        bool include, integral, applicable;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        std::unique_ptr<CControlPoint> point(NewControlPoint(0, 1, c.include, c.integral));
        EXPECT_EQ(component.IsControlPointApplicable(&component, point.get()), c.applicable);
    }
}

} // namespace
