#include "model/CConnector.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "model/ConnectionTypes.h"
#include "model/project/CUndoItems.h"
#include "model/project/tests/ProjectTestKit.h"
#include "model/tests/ComponentTestKit.h"
#include "model/tests/PrimitiveRecords.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/TestProject.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace RecordArchive;
using PrimitiveRecords::AppendDword;
using PrimitiveRecords::AppendInt;
using PrimitiveRecords::AppendPoint;
using PrimitiveRecords::SamePoint;
using PrimitiveRecords::SameRect;
using ProjectTestKit::TestDocument;

namespace {

// A component whose bounds, port count and per-season flow roles the test chooses, and which
// notes every port index it is asked to remap.
class CEndComponent : public CComponent {
    IMPLEMENT_DYNAMIC_INLINE(CEndComponent, CComponent)

public:
    explicit CEndComponent(CProject* project, int portCount = 2) : CComponent(project), m_PortCount(portCount) {}
    int GetConnectPointCount() const override { return m_PortCount; }
    void GetBounds(CRectD& out) const override { out = m_TestBounds; }
    BYTE GetConnectPointFlowRoleFor(int season, int port) const override
    {
        const auto it = m_Roles.find({season, port});
        return it == m_Roles.end() ? BYTE{0} : it->second;
    }
    int RemapConnectPointIndex(int index, CQuorvexFile* file) const override
    {
        m_Remapped.push_back(index);
        return CComponent::RemapConnectPointIndex(index, file);
    }

    int m_PortCount;
    CRectD m_TestBounds{0.0, 0.0, 0.0, 0.0};
    std::map<std::pair<int, int>, BYTE> m_Roles; // (season, port) -> flow role
    mutable std::vector<int> m_Remapped;
};

// What a hydronic pipe class answers, with values no default shares.
class CTestHydronicPipe : public CConnector {
    IMPLEMENT_DYNAMIC_INLINE(CTestHydronicPipe, CConnector)

public:
    explicit CTestHydronicPipe(CProject* project) : CConnector(project) { m_ClassTag = 0x211; }
    CConnector* Clone() const override { return new CTestHydronicPipe(*this); }
    void GetDefaultTagPrefix(CString& out) const override { out = "HWP"; }
    void GetTypeName(CString& out) const override { out = "Pipe, Hydronic"; }
    void GetTypeDescription(CString& out) const override { out = "Pipe, Hydronic, Copper"; }
    CComponent* CreateTee() override { return new CComponent(m_pProject); }
    BYTE GetMedium() const override { return ConnectionType::Hydronic; }
    COLORREF GetDrawColour() const override { return 0x00C08040; }
    int GetLineStyle(bool printing) const override { return printing ? 7 : 3; }
    double GetLineWidth() const override { return 0.03; }
};

// The project of a document, so that it records undo. Objects the tests list are made with new:
// the project deletes them.
class ConnectorTest : public ::testing::Test {
protected:
    ConnectorTest() : m_Project(TestDocument()) {}

    // Every object the project redrew, in order.
    std::vector<CProjectDispObj*>& Redrawn() { return m_Project.m_ViewportInvalidations; }
    // The connector modify items of the undo stack, oldest first.
    std::vector<const CUndoConnectorModify*> ConnectorUndos() const
    {
        std::vector<const CUndoConnectorModify*> items;
        for (INT_PTR l = 0; l < m_Project.m_UndoLevelArray.GetSize(); ++l) {
            const CUndoLevel* level = m_Project.m_UndoLevelArray.GetAt(l);
            for (int i = 0; i < level->GetSize(); ++i) {
                if (level->GetItem(i)->IsKindOf(RUNTIME_CLASS(CUndoConnectorModify)))
                    items.push_back(static_cast<const CUndoConnectorModify*>(level->GetItem(i)));
            }
        }
        return items;
    }
    template <class T> T* ListComponent(T* component)
    {
        m_Project.InsertComponent(component, nullptr);
        return component;
    }
    template <class T> T* ListConnector(T* connector)
    {
        m_Project.InsertConnector(connector);
        return connector;
    }

    CTestProject m_Project;
};

// Every field the record and the copy carry, each with its own value.
void FillSample(CConnector& c, CComponent* start, CComponent* end, CConnector* linked)
{
    c.m_Quantity = 3;
    c.m_Model = "PX-2";
    c.m_pStartComponent = start;
    c.m_pEndComponent = end;
    c.m_nStartPort = 2;
    c.m_nEndPort = Control2;
    c.m_bCustomColour = true;
    c.m_CustomColour = 0x00123456;
    c.m_bSolidLine = true;
    c.m_FlowDirection[0] = 2;
    c.m_FlowDirection[1] = 3;
    c.m_Route.Add(CPointD(1.25, -2.5));
    c.m_Route.Add(CPointD(1.25, 7.75));
    c.m_Route.Add(CPointD(-3.0, 7.75));
    c.m_bViewportCopy = true;
    c.m_pLinkedConnector = linked;
    c.m_ComputedFlow[0] = 5;
    c.m_ComputedFlow[1] = 1;
    c.m_bSingleLine = 0;
    c.m_bPlainColour = 1;
    c.m_bFixedLineStyle = 1;
    c.m_bFlowArrows = 0;
    c.m_bWireIndicators = 1;
    c.m_bEndLabelsOnly = true;
}

std::vector<CPointD> RoutePoints(const CConnector& c)
{
    return std::vector<CPointD>(c.m_Route.begin(), c.m_Route.end());
}

void ExpectRoute(const CConnector& c, std::initializer_list<CPointD> expected)
{
    const std::vector<CPointD> actual = RoutePoints(c);
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t i = 0;
    for (const CPointD& p : expected) {
        EXPECT_TRUE(SamePoint(actual[i], p)) << "point " << i;
        ++i;
    }
}

// Gives the component's port the position (drawing units) and the direction it is drawn with.
void PlacePortKeepingStub(CComponent& component, int port, const CPointD& at, BYTE direction)
{
    if (component.m_ConnectPointArray.GetSize() <= port)
        component.m_ConnectPointArray.SetSize(port + 1);
    CConnectPointDisplayData& display = component.m_ConnectPointArray[port].m_DisplayData;
    display.m_Offset = CPointD(at.x - component.m_Position.x, at.y - component.m_Position.y);
    display.m_Direction = direction;
}

// ---- Construction

TEST_F(ConnectorTest, NewConnectorHasTheDefaults)
{
    CConnector c(&m_Project);
    EXPECT_EQ(c.m_ClassTag, 0x210);
    EXPECT_EQ(c.m_pProject, &m_Project);
    EXPECT_EQ(c.m_pStartComponent, nullptr);
    EXPECT_EQ(c.m_pEndComponent, nullptr);
    EXPECT_EQ(c.m_nStartPort, -1);
    EXPECT_EQ(c.m_nEndPort, -1);
    EXPECT_FALSE(c.m_bCustomColour);
    EXPECT_EQ(c.m_CustomColour, 0u);
    EXPECT_FALSE(c.m_bSolidLine);
    EXPECT_EQ(c.m_FlowDirection[0], 0);
    EXPECT_EQ(c.m_FlowDirection[1], 0);
    EXPECT_TRUE(c.m_Route.IsEmpty());
    EXPECT_FALSE(c.m_bViewportCopy);
    EXPECT_EQ(c.m_pLinkedConnector, nullptr);
    EXPECT_EQ(c.m_ComputedFlow[0], 0);
    EXPECT_EQ(c.m_ComputedFlow[1], 0);
    EXPECT_EQ(c.m_bSingleLine, 1);
    EXPECT_EQ(c.m_bPlainColour, 0);
    EXPECT_EQ(c.m_bFixedLineStyle, 0);
    EXPECT_EQ(c.m_bFlowArrows, 1);
    EXPECT_EQ(c.m_bWireIndicators, 0);
    EXPECT_EQ(c.m_nJogPosition, 0);
    EXPECT_FALSE(c.m_bEndLabelsOnly);
    EXPECT_EQ(c.m_pEndLabel[0], nullptr);
    EXPECT_EQ(c.m_pEndLabel[1], nullptr);
    EXPECT_EQ(c.m_Quantity, 1u); // the equipment part
}

TEST_F(ConnectorTest, RouteBegunAtAPortStepsAlongThePortDirection)
{
    struct Case {
        BYTE direction;
        CPointD second; // (4, 4) moved 0.02 along the direction
    };
    const Case cases[] = {
        {PortDirection::Left, {3.98, 4.0}},
        {PortDirection::Right, {4.02, 4.0}},
        {PortDirection::Top, {4.0, 3.98}},
        {PortDirection::Bottom, {4.0, 4.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        CEndComponent component(&m_Project);
        component.m_Position = CPointD(3.0, 3.0); // the bounds must not matter
        component.m_TestBounds = CRectD(3.0, 3.0, 4.0, 100.0);
        PlacePortKeepingStub(component, 1, CPointD(4.0, 4.0), c.direction);
        Redrawn().clear();

        CConnector connector(&m_Project, &component, 1);
        ExpectRoute(connector, {{4.0, 4.0}, c.second});
        EXPECT_TRUE(connector.IsStartAt(&component, 1));
        EXPECT_EQ(connector.m_pEndComponent, nullptr);
        EXPECT_EQ(connector.m_nEndPort, -1);
        EXPECT_EQ(connector.m_ClassTag, 0x210);
        // The component was redrawn.
        EXPECT_EQ(Redrawn(), (std::vector<CProjectDispObj*>{&component}));
    }
}

TEST_F(ConnectorTest, PortWithoutDirectionStepsTowardTheNearestSide)
{
    struct Case {
        const char* name;
        CRectD bounds;
        CPointD port;
        CPointD second;
    };
    const Case cases[] = {
        // (0, 0, 10, 6): distances top, bottom, left, right
        {"top 0, bottom 6, left 5, right 5", {0, 0, 10, 6}, {5, 0}, {5, -0.02}},
        {"top 6, bottom 0", {0, 0, 10, 6}, {5, 6}, {5, 6.02}},
        {"left 0, top and bottom 3", {0, 0, 10, 6}, {0, 3}, {-0.02, 3}},
        {"right 0", {0, 0, 10, 6}, {10, 3}, {10.02, 3}},
        {"top and left both 0: top wins", {0, 0, 10, 6}, {0, 0}, {0, -0.02}},
        {"bottom and right both 0: bottom wins", {0, 0, 10, 6}, {10, 6}, {10, 6.02}},
        // (0, 0, 10, 20) at (5, 10): top 10, bottom 10, left 5, right 5
        {"left and right both 5: left wins", {0, 0, 10, 20}, {5, 10}, {4.98, 10}},
        // outside the bounds: top 2, bottom 8, left 12, right 2 -> top (ties favour it)
        {"outside, top and right both 2", {0, 0, 10, 6}, {12, -2}, {12, -2.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEndComponent component(&m_Project);
        component.m_Position = CPointD(1.0, 2.0);
        component.m_TestBounds = c.bounds;
        PlacePortKeepingStub(component, 0, c.port, PortDirection::None);
        CConnector connector(&m_Project, &component, 0);
        ExpectRoute(connector, {c.port, c.second});
    }
}

TEST_F(ConnectorTest, PortConstructorWithoutComponentLeavesTheStartFree)
{
    CConnector connector(&m_Project, nullptr, 3);
    EXPECT_EQ(connector.m_pStartComponent, nullptr);
    EXPECT_EQ(connector.m_nStartPort, -1);
    EXPECT_TRUE(connector.m_Route.IsEmpty());
}

// ---- Copies

TEST_F(ConnectorTest, CopyTakesTheConnectorDataButNotWhatIsRebuiltWhenDrawn)
{
    CEndComponent start(&m_Project);
    CEndComponent end(&m_Project);
    CConnector linked(&m_Project);
    CConnector original(&m_Project);
    FillSample(original, &start, &end, &linked);
    original.m_nJogPosition = 2;
    original.m_RenderSegments.Add(CConnectorRenderData{});
    original.m_RenderArrows.Add(CConnectorArrowRenderData{});
    original.m_WireIndicators.Add(new CConnectorMultipleWiresIndicatorRenderData);
    original.m_Callouts.Add(new CAnnotationConnector(&m_Project));
    original.m_pEndLabel[0] = new CAnnotationConnector(&m_Project);
    original.m_EndLabelComponents[1].Add(&start);
    original.m_EndLabelPorts[1].Add(4);

    const auto expectCopied = [&](const CConnector& copy) {
        EXPECT_FALSE(copy.IsDifferent(original));
        EXPECT_FALSE(original.IsDifferent(copy));
        EXPECT_EQ(copy.m_pStartComponent, &start);
        EXPECT_EQ(copy.m_nEndPort, Control2);
        EXPECT_EQ(copy.m_Quantity, 3u);
        EXPECT_EQ(copy.m_Model, CString("PX-2"));
        EXPECT_EQ(copy.m_pLinkedConnector, &linked);
        EXPECT_EQ(copy.m_ComputedFlow[0], 5);
        EXPECT_EQ(copy.m_ComputedFlow[1], 1);
        EXPECT_EQ(copy.m_bSingleLine, 0);
        EXPECT_EQ(copy.m_bPlainColour, 1);
        EXPECT_EQ(copy.m_bFixedLineStyle, 1);
        EXPECT_EQ(copy.m_bFlowArrows, 0);
        EXPECT_EQ(copy.m_bWireIndicators, 1);
        EXPECT_TRUE(copy.m_bEndLabelsOnly);
        ExpectRoute(copy, {{1.25, -2.5}, {1.25, 7.75}, {-3.0, 7.75}});
        // Rebuilt at the next draw, so neither copied nor shared.
        EXPECT_EQ(copy.m_pEndLabel[0], nullptr);
        EXPECT_EQ(copy.m_pEndLabel[1], nullptr);
        EXPECT_TRUE(copy.m_EndLabelComponents[1].IsEmpty());
        EXPECT_TRUE(copy.m_EndLabelPorts[1].IsEmpty());
    };

    CConnector copy(original);
    expectCopied(copy);
    EXPECT_EQ(copy.m_nJogPosition, 0);
    EXPECT_TRUE(copy.m_RenderSegments.IsEmpty());
    EXPECT_TRUE(copy.m_RenderArrows.IsEmpty());
    EXPECT_TRUE(copy.m_WireIndicators.IsEmpty());
    EXPECT_TRUE(copy.m_Callouts.IsEmpty());

    // Over a connector with labels of its own: they are deleted (the sanitizer sees a leak
    // otherwise); its jog position and callouts stay its own.
    CConnector target(&m_Project);
    target.m_nJogPosition = 1;
    target.m_pEndLabel[0] = new CAnnotationConnector(&m_Project);
    target.m_pEndLabel[1] = new CAnnotationConnector(&m_Project);
    target.m_EndLabelPorts[0].Add(9);
    target.m_Callouts.Add(new CAnnotationConnector(&m_Project));
    target.CopyFrom(&original);
    expectCopied(target);
    EXPECT_EQ(target.m_nJogPosition, 1);
    EXPECT_EQ(target.m_Callouts.GetSize(), 1);
    EXPECT_TRUE(target.m_EndLabelPorts[0].IsEmpty());

    // Copying from nothing or from itself changes nothing.
    target.CopyFrom(nullptr);
    target.CopyFrom(&target);
    expectCopied(target);

    std::unique_ptr<CConnector> clone(original.Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CConnector));
    expectCopied(*clone);

    CTestHydronicPipe pipe(&m_Project);
    FillSample(pipe, &start, &end, nullptr);
    std::unique_ptr<CConnector> pipeClone(pipe.Clone());
    EXPECT_TRUE(pipeClone->IsKindOf(CTestHydronicPipe::RuntimeClassInfo()));
    EXPECT_EQ(pipeClone->m_ClassTag, 0x211);
    EXPECT_FALSE(pipeClone->IsDifferent(pipe));
}

TEST_F(ConnectorTest, IsDifferentComparesWhatTheUserAndTheViewportChange)
{
    CEndComponent start(&m_Project);
    CEndComponent end(&m_Project);
    CConnector linked(&m_Project);
    CConnector base(&m_Project);
    FillSample(base, &start, &end, &linked);
    using Change = void (*)(CConnector&);
    struct Case {
        const char* name;
        Change change;
        bool differs;
    };
    const Case cases[] = {
        {"quantity (equipment)", [](CConnector& c) { c.m_Quantity = 9; }, true},
        {"start component", [](CConnector& c) { c.m_pStartComponent = nullptr; }, true},
        {"end component", [](CConnector& c) { c.m_pEndComponent = c.m_pStartComponent; }, true},
        {"start port", [](CConnector& c) { c.m_nStartPort = 3; }, true},
        {"end port", [](CConnector& c) { c.m_nEndPort = -1; }, true},
        {"custom colour flag", [](CConnector& c) { c.m_bCustomColour = false; }, true},
        {"custom colour", [](CConnector& c) { c.m_CustomColour = 0x00123457; }, true},
        {"solid line", [](CConnector& c) { c.m_bSolidLine = false; }, true},
        {"viewport copy", [](CConnector& c) { c.m_bViewportCopy = false; }, true},
        {"linked connector", [](CConnector& c) { c.m_pLinkedConnector = nullptr; }, true},
        {"flow direction heating", [](CConnector& c) { c.m_FlowDirection[0] = 0; }, true},
        {"flow direction cooling", [](CConnector& c) { c.m_FlowDirection[1] = 4; }, true},
        {"route point count", [](CConnector& c) { c.m_Route.Add(CPointD(-3.0, 7.75)); }, true},
        {"route point, by a little", [](CConnector& c) { c.m_Route[1].y = 7.7500000001; }, true},
        {"computed flow (derived)", [](CConnector& c) { c.m_ComputedFlow[0] = 0; }, false},
        {"single line (class)", [](CConnector& c) { c.m_bSingleLine = 1; }, false},
        {"plain colour (class)", [](CConnector& c) { c.m_bPlainColour = 0; }, false},
        {"flow arrows (class)", [](CConnector& c) { c.m_bFlowArrows = 1; }, false},
        {"jog position", [](CConnector& c) { c.m_nJogPosition = 2; }, false},
        {"end labels only", [](CConnector& c) { c.m_bEndLabelsOnly = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConnector changed(base);
        c.change(changed);
        EXPECT_EQ(changed.IsDifferent(base), c.differs);
        EXPECT_EQ(base.IsDifferent(changed), c.differs);
    }
}

// ---- Ends

TEST_F(ConnectorTest, EndTestsNameComponentAndPort)
{
    CEndComponent a(&m_Project);
    CEndComponent b(&m_Project);
    CConnector c(&m_Project);
    c.m_Route.Add(CPointD(1.0, 1.0));
    c.SetEnds(&a, 0, &b, Control2);
    ExpectRoute(c, {{1.0, 1.0}}); // untouched
    EXPECT_TRUE(Redrawn().empty());

    struct Case {
        const CComponent* component;
        int port;
        bool start, end;
    };
    const Case cases[] = {
        {&a, 0, true, false},  {&b, Control2, false, true}, {&a, Control2, false, false},
        {&b, 0, false, false}, {nullptr, -1, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.port);
        EXPECT_EQ(c.IsStartAt(k.component, k.port), k.start);
        EXPECT_EQ(c.IsEndAt(k.component, k.port), k.end);
        EXPECT_EQ(c.IsAttachedTo(k.component, k.port), k.start || k.end);
    }
}

TEST_F(ConnectorTest, SettingAnEndRedrawsTheComponentAndRefitsTheRoute)
{
    CEndComponent a(&m_Project);
    CEndComponent b(&m_Project);
    PlacePortKeepingStub(a, 1, CPointD(0.0, 0.0), PortDirection::Right);
    PlacePortKeepingStub(b, 0, CPointD(4.0, 3.0), PortDirection::Left);
    CConnector c(&m_Project);

    // The route is begun at the start port.
    c.SetStart(&a, 1, false);
    EXPECT_TRUE(c.IsStartAt(&a, 1));
    EXPECT_EQ(Redrawn(), (std::vector<CProjectDispObj*>{&a}));
    ExpectRoute(c, {{0.0, 0.0}});

    // Ports facing each other at different heights: a Z route with its jog midway,
    // 0 + (4 - 0) / 2 = 2.
    c.SetEnd(&b, 0, false);
    EXPECT_TRUE(c.IsEndAt(&b, 0));
    ExpectRoute(c, {{0.0, 0.0}, {2.0, 0.0}, {2.0, 3.0}, {4.0, 3.0}});

    // A free end: no component to redraw; the route stays, its last leg (2) being longer than
    // E = 0.125.
    Redrawn().clear();
    c.SetEnd(nullptr, -1, true);
    EXPECT_EQ(c.m_pEndComponent, nullptr);
    EXPECT_EQ(c.m_nEndPort, -1);
    for (const CProjectDispObj* redrawn : Redrawn())
        EXPECT_EQ(redrawn, &c);
    ExpectRoute(c, {{0.0, 0.0}, {2.0, 0.0}, {2.0, 3.0}, {4.0, 3.0}});
}

TEST_F(ConnectorTest, SettingAnEndWithTidyLetsTheNewEndComponentTakeUpAShortJog)
{
    // A free route whose last two vertical legs are 0.1 apart, less than E = 0.125. The new
    // finish component is the moved one, so it may move across to take up the jog.
    for (const bool tidy : {false, true}) {
        SCOPED_TRACE(tidy);
        m_Project.m_Reroutes.clear();
        CEndComponent b(&m_Project);
        b.m_Position = CPointD(0.0, 6.0);
        PlacePortKeepingStub(b, 0, CPointD(0.1, 5.0), PortDirection::Top);
        CConnector c(&m_Project);
        for (const CPointD& p : {CPointD(0.0, 0.0), CPointD(0.0, 2.0), CPointD(0.1, 2.0), CPointD(0.1, 5.0)})
            c.m_Route.Add(p);

        c.SetEnd(&b, 0, tidy);

        if (!tidy) {
            ExpectRoute(c, {{0.0, 0.0}, {0.0, 2.0}, {0.1, 2.0}, {0.1, 5.0}});
            EXPECT_TRUE(SamePoint(b.m_Position, CPointD(0.0, 6.0)));
            EXPECT_TRUE(m_Project.m_Reroutes.empty());
            continue;
        }
        // The jog goes; the finish takes the x of the leg before it (0), and the component moves
        // by (0 - 0.1, 0) and has its connectors re-routed without tidying.
        ExpectRoute(c, {{0.0, 0.0}, {0.0, 5.0}});
        EXPECT_TRUE(SamePoint(b.m_Position, CPointD(-0.1, 6.0)));
        EXPECT_EQ(m_Project.m_Reroutes, (std::vector<std::pair<const CComponent*, bool>>{{&b, false}}));
    }
}

TEST_F(ConnectorTest, ReattachEndRecordsUndoThenMovesTheEndAtTheOldComponent)
{
    // The old ends face each other on one level; the new port lies at (6, 4) facing left.
    CEndComponent oldOne(&m_Project);
    CEndComponent other(&m_Project);
    CEndComponent newOne(&m_Project);
    for (CEndComponent* component : {&oldOne, &other}) {
        PlacePortKeepingStub(*component, 0, CPointD(0.0, 0.0), PortDirection::Right);
        PlacePortKeepingStub(*component, 1, CPointD(10.0, 0.0), PortDirection::Left);
    }
    PlacePortKeepingStub(newOne, 5, CPointD(6.0, 4.0), PortDirection::Left);
    struct Case {
        const char* name;
        CComponent* start;
        CComponent* end;
        bool startMoves, endMoves;
        std::vector<CPointD> route; // refitted to the new port, then tidied
    };
    const Case cases[] = {
        // Z route from (6, 4) to (10, 0), jog midway at x = 6 + (10 - 6) / 2 = 8.
        {"start at the old component", &oldOne, &other, true, false, {{6, 4}, {8, 4}, {8, 0}, {10, 0}}},
        // Z route from (0, 0) to (6, 4), jog at x = 3.
        {"finish at the old component", &other, &oldOne, false, true, {{0, 0}, {3, 0}, {3, 4}, {6, 4}}},
        {"both: the start end only", &oldOne, &oldOne, true, false, {{6, 4}, {8, 4}, {8, 0}, {10, 0}}},
        {"neither", &other, &other, false, false, {{0, 0}, {10, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m_Project.ResetUndo();
        CConnector c(&m_Project);
        c.SetEnds(k.start, 0, k.end, 1);
        c.m_Route.Add(CPointD(0.0, 0.0));
        c.m_Route.Add(CPointD(10.0, 0.0));

        c.ReattachEnd(&oldOne, &newOne, 5);

        // One undo item for the connector, keeping its state from before the change.
        const std::vector<const CUndoConnectorModify*> undos = ConnectorUndos();
        ASSERT_EQ(undos.size(), 1u);
        EXPECT_EQ(undos[0]->GetConnector(), &c);
        const CConnector* kept = undos[0]->GetSnapshot();
        EXPECT_TRUE(kept->IsStartAt(k.start, 0));
        EXPECT_TRUE(kept->IsEndAt(k.end, 1));
        ExpectRoute(*kept, {{0.0, 0.0}, {10.0, 0.0}});
        EXPECT_TRUE(c.IsStartAt(k.startMoves ? &newOne : k.start, k.startMoves ? 5 : 0));
        EXPECT_TRUE(c.IsEndAt(k.endMoves ? &newOne : k.end, k.endMoves ? 5 : 1));
        EXPECT_EQ(RoutePoints(c).size(), k.route.size());
        for (std::size_t i = 0; i < k.route.size() && i < RoutePoints(c).size(); ++i)
            EXPECT_TRUE(SamePoint(RoutePoints(c)[i], k.route[i])) << "point " << i;
    }

    // Without a project there is no undo list to record in.
    m_Project.ResetUndo();
    CConnector loose(nullptr);
    loose.SetEnds(&oldOne, 0, nullptr, -1);
    loose.ReattachEnd(&oldOne, &newOne, 2);
    EXPECT_TRUE(loose.IsStartAt(&newOne, 2));
    EXPECT_TRUE(ConnectorUndos().empty());
}

TEST_F(ConnectorTest, LinkTakesTheSingleLineByteOfTheLinkedConnector)
{
    CConnector duct(&m_Project);
    duct.m_bSingleLine = 0;
    CConnector copy(&m_Project);
    copy.MarkViewportCopy();
    copy.SetLinkedConnector(&duct);
    EXPECT_TRUE(copy.m_bViewportCopy);
    EXPECT_EQ(copy.m_pLinkedConnector, &duct);
    EXPECT_EQ(copy.m_bSingleLine, 0);
    copy.SetLinkedConnector(nullptr);
    EXPECT_EQ(copy.m_pLinkedConnector, nullptr);
    EXPECT_EQ(copy.m_bSingleLine, 0); // kept
}

// ---- Flow directions

TEST_F(ConnectorTest, FlowDirectionSetsBothSeasons)
{
    CConnector c(&m_Project);
    c.m_FlowDirection[0] = 1;
    c.SetFlowDirection(FlowDirection::Dual);
    EXPECT_EQ(c.m_FlowDirection[0], 3);
    EXPECT_EQ(c.m_FlowDirection[1], 3);
}

TEST_F(ConnectorTest, ComputedFlowCombinesTheCodesAtBothEnds)
{
    // Rows: the code at the start end; columns: the code at the finish end.
    const BYTE expected[5][5] = {
        {0, 1, 2, 3, 4}, // nothing known at the start: the finish end decides
        {2, 5, 2, 5, 5}, // flow enters the start component: finish to start
        {1, 1, 5, 5, 5}, // flow leaves the start component: start to finish
        {3, 5, 5, 3, 3}, // dual at the start: only a one-way finish conflicts
        {4, 5, 5, 3, 4}, // none at the start
    };
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            CConnector c(&m_Project);
            c.m_ComputedFlow[0] = 9;
            c.m_ComputedFlow[1] = 9;
            Redrawn().clear();
            c.SetComputedFlow(1, a, b);
            EXPECT_EQ(c.m_ComputedFlow[1], expected[a][b]);
            EXPECT_EQ(c.m_ComputedFlow[0], 9); // the other season is left alone
            EXPECT_EQ(Redrawn(), (std::vector<CProjectDispObj*>{&c}));
        }
    }

    // Codes outside 0-4 (and a season that does not exist) change nothing, but still redraw.
    struct Bad {
        int season, a, b;
    };
    for (const Bad& k : {Bad{0, 5, 0}, Bad{0, 0, 5}, Bad{0, 255, 255}, Bad{0, -1, 1}, Bad{2, 1, 1}, Bad{-1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << k.season << ": " << k.a << ", " << k.b);
        CConnector c(&m_Project);
        c.m_ComputedFlow[0] = 2;
        c.m_ComputedFlow[1] = 3;
        Redrawn().clear();
        c.SetComputedFlow(k.season, k.a, k.b);
        EXPECT_EQ(c.m_ComputedFlow[0], 2);
        EXPECT_EQ(c.m_ComputedFlow[1], 3);
        EXPECT_EQ(Redrawn().size(), 1u);
    }
}

TEST_F(ConnectorTest, FlowDirectionReturnsToAutomaticAtPortsWithAFlowRole)
{
    struct Case {
        const char* name;
        std::map<std::pair<int, int>, BYTE> startRoles; // (season, port 1)
        std::map<std::pair<int, int>, BYTE> endRoles;   // (season, port 0)
        bool freeEnd;
        BYTE heating, cooling; // from 2 and 3
    };
    const Case cases[] = {
        {"no roles", {}, {}, false, 2, 3},
        {"start inlet in heating", {{{0, 1}, PortFlowRole::Inlet}}, {}, false, 0, 3},
        {"finish outlet in cooling", {}, {{{1, 0}, PortFlowRole::Outlet}}, false, 2, 0},
        {"start both, finish none", {{{0, 1}, PortFlowRole::Both}, {{1, 1}, PortFlowRole::Both}}, {}, false, 0, 0},
        {"role at another port of the start", {{{0, 0}, PortFlowRole::Inlet}}, {}, false, 2, 3},
        {"free finish end", {{{1, 1}, PortFlowRole::None}}, {}, true, 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CEndComponent start(&m_Project);
        CEndComponent end(&m_Project);
        start.m_Roles = k.startRoles;
        end.m_Roles = k.endRoles;
        CConnector c(&m_Project);
        c.SetEnds(&start, 1, k.freeEnd ? nullptr : &end, k.freeEnd ? -1 : 0);
        c.m_FlowDirection[0] = 2;
        c.m_FlowDirection[1] = 3;
        c.ResetFlowDirectionAtFixedPorts();
        EXPECT_EQ(c.m_FlowDirection[0], k.heating);
        EXPECT_EQ(c.m_FlowDirection[1], k.cooling);
    }
}

TEST_F(ConnectorTest, FlowDirectionNames)
{
    struct Case {
        BYTE code;
        std::vector<CPointD> route;
        const char* name;
    };
    const Case cases[] = {
        {0, {{0, 0}, {5, 2}}, "Automatic"},
        {3, {{0, 0}, {5, 2}}, "Dual"},
        {4, {{0, 0}, {5, 2}}, "None"},
        {5, {{0, 0}, {5, 2}}, ""},
        {255, {{0, 0}, {5, 2}}, ""},
        // code 1: from the first point to the last
        {1, {{0, 0}, {5, 2}}, "Flow Left to Right"},         // |dy| 2 <= |dx| 5, 0 <= 5
        {1, {{0, 3}, {1, 0}}, "Flow Bottom to Top"},         // |dy| 3 > |dx| 1, 3 > 0
        {1, {{5, 0}, {9, 9}, {0, 1}}, "Flow Right to Left"}, // last (0, 1): |dy| 1 <= 5, 5 > 0
        {1, {{0, 0}, {1, 4}}, "Flow Top to Bottom"},
        {1, {{0, 0}, {3, 3}}, "Flow Left to Right"}, // |dy| = |dx|: horizontal wins
        {1, {{2, 2}}, "Flow Left to Right"},         // no length at all
        // code 2: from the last point to the first
        {2, {{0, 0}, {5, 2}}, "Flow Right to Left"},
        {2, {{0, 3}, {1, 0}}, "Flow Top to Bottom"},
        {2, {}, "Flow Left to Right"}, // a route not begun runs nowhere
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.code) << " " << k.name);
        CConnector c(&m_Project);
        for (const CPointD& p : k.route)
            c.m_Route.Add(p);
        CString name = "stale";
        GetFlowDirectionName(k.code, c, name);
        EXPECT_EQ(name, CString(k.name));
    }
}

// ---- Kind of connector

TEST_F(ConnectorTest, FloorPlanConnectorStartsOnTheFloorPlan)
{
    CEndComponent plan1(&m_Project);
    CEndComponent plan2(&m_Project);
    CEndComponent schematic(&m_Project);
    plan1.m_bFloorPlan = true;
    plan2.m_bFloorPlan = true;
    struct Case {
        const char* name;
        CComponent* start;
        CComponent* end;
        bool floorPlan;
    };
    const Case cases[] = {
        {"both on the plan", &plan1, &plan2, true},       {"plan, free finish", &plan1, nullptr, true},
        {"plan to schematic", &plan1, &schematic, false}, {"schematic to plan", &schematic, &plan2, false},
        {"free start", nullptr, &plan2, false},           {"both free", nullptr, nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CConnector c(&m_Project);
        c.SetEnds(k.start, 0, k.end, 0);
        EXPECT_EQ(c.IsFloorPlanConnector(), k.floorPlan);
    }
}

TEST_F(ConnectorTest, BeingEditedWhenTheActiveViewIsDrawingIt)
{
    CConnector drawn(&m_Project);
    CConnector other(&m_Project);
    EXPECT_FALSE(drawn.IsBeingEdited());
    m_Project.m_ConnectingInActiveView = &drawn;
    EXPECT_TRUE(drawn.IsBeingEdited());
    EXPECT_FALSE(other.IsBeingEdited());
    CConnector loose(nullptr);
    EXPECT_FALSE(loose.IsBeingEdited());
}

// ---- Answers of a plain connector and of a linked copy

TEST_F(ConnectorTest, LinkedCopyAnswersLikeThePipeItMirrorsAndAPlainOneWithDefaults)
{
    CTestHydronicPipe pipe(&m_Project);
    CConnector copy(&m_Project);
    copy.MarkViewportCopy();
    copy.SetLinkedConnector(&pipe);
    CConnector plain(&m_Project);

    struct Answers {
        BYTE medium;
        COLORREF colour;
        int style, printStyle;
        double width;
        CString prefix, defaultPrefix, typeName, description;
        bool tee;
    };
    const auto answers = [](CConnector& c) {
        Answers a{};
        a.medium = c.GetMedium();
        a.colour = c.GetDrawColour();
        a.style = c.GetLineStyle(false);
        a.printStyle = c.GetLineStyle(true);
        a.width = c.GetLineWidth();
        c.GetTagPrefix(a.prefix);
        c.GetDefaultTagPrefix(a.defaultPrefix);
        c.GetTypeName(a.typeName);
        c.GetTypeDescription(a.description);
        std::unique_ptr<CComponent> tee(c.CreateTee());
        a.tee = tee != nullptr;
        return a;
    };
    struct Case {
        const char* name;
        CConnector* connector;
        Answers expected;
    };
    const Case cases[] = {
        {"copy of a hydronic pipe",
         &copy,
         {ConnectionType::Hydronic, 0x00C08040, 3, 7, 0.03, "HWP", "HWP", "Pipe, Hydronic", "Pipe, Hydronic, Copper",
          true}},
        {"plain", &plain, {ConnectionType::Unknown, 0, 0, 0, 0.01, "???", "???", "???", "???", false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Answers a = answers(*k.connector);
        EXPECT_EQ(a.medium, k.expected.medium);
        EXPECT_EQ(a.colour, k.expected.colour);
        EXPECT_EQ(a.style, k.expected.style);
        EXPECT_EQ(a.printStyle, k.expected.printStyle);
        EXPECT_DOUBLE_EQ(a.width, k.expected.width);
        EXPECT_EQ(a.prefix, k.expected.prefix);
        EXPECT_EQ(a.defaultPrefix, k.expected.defaultPrefix);
        EXPECT_EQ(a.typeName, k.expected.typeName);
        EXPECT_EQ(a.description, k.expected.description);
        EXPECT_EQ(a.tee, k.expected.tee);
        // Not forwarded: the base answers whatever the link.
        EXPECT_EQ(k.connector->GetWireCount(), 0);
        EXPECT_EQ(k.connector->GetCalloutHeight(), 0.0);
        double result = 12.0;
        EXPECT_EQ(k.connector->AnswerPathRequest(&result, 0x060B0000, nullptr, 0), 1);
        EXPECT_EQ(result, 12.0);
        CEndComponent inserted(&m_Project);
        EXPECT_EQ(k.connector->SplitAtComponent(1, &inserted, 0, 1), nullptr);
    }

    // The pipe's own prefix, when it has one, is what the copy shows.
    pipe.m_bUseOwnPrefix = true;
    pipe.m_Prefix = "CHWS";
    CString prefix;
    copy.GetTagPrefix(prefix);
    EXPECT_EQ(prefix, CString("CHWS"));

    // The selection chooser lists the pipe for the copy.
    CSelectProjectDispObjInfoArray list;
    copy.AddToSelectList(list);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0]->m_Text, CString("Pipe, Hydronic"));
    ASSERT_EQ(list[0]->m_Objects.GetSize(), 1);
    EXPECT_EQ(list[0]->m_Objects[0], &pipe);
    EXPECT_EQ(list[1]->m_Text, CString("Pipe, Hydronic, Copper"));

    // Schedules list the pipe itself and the plain connector, never the copy.
    CEquipmentArray equipment;
    copy.AddToEquipmentList(equipment);
    EXPECT_TRUE(equipment.IsEmpty());
    plain.AddToEquipmentList(equipment);
    ASSERT_EQ(equipment.GetSize(), 1);
    EXPECT_EQ(equipment[0], &plain);
}

TEST_F(ConnectorTest, LineWidthOfAFloorPlanConnectorFollowsTheScales)
{
    CEndComponent plan(&m_Project);
    plan.m_bFloorPlan = true;
    CEndComponent schematic(&m_Project);
    m_Project.m_FloorPlanScale = 2.5;
    m_Project.m_SchematicScale = 4.0; // not used: schematic connectors are 0.01 wide
    struct Case {
        const char* name;
        CComponent* start;
        CProject* project;
        double zoom;
        double width;
    };
    const Case cases[] = {
        {"floor plan", &plan, &m_Project, 0.5, 1.25}, // 1.0 x 2.5 x 0.5
        {"floor plan, object scale 1", &plan, &m_Project, 1.0, 2.5},
        {"floor plan without project", &plan, nullptr, 0.5, 0.5}, // 1.0 x 0.5
        {"schematic", &schematic, &m_Project, 0.5, 0.01},
        {"free start", nullptr, &m_Project, 0.5, 0.01},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CConnector c(k.project);
        c.m_ZoomFactor = k.zoom;
        c.SetEnds(k.start, 0, nullptr, -1);
        EXPECT_DOUBLE_EQ(c.GetLineWidth(), k.width);
    }
}

TEST_F(ConnectorTest, BoundsAreThoseOfTheRoute)
{
    CConnector c(&m_Project);
    CRectD bounds(1.0, 1.0, 2.0, 2.0);
    c.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(0.0, 0.0, 0.0, 0.0)));
    c.m_Route.Add(CPointD(3.0, -1.0));
    c.m_Route.Add(CPointD(3.0, 4.5));
    c.m_Route.Add(CPointD(-2.0, 4.5));
    c.GetBounds(bounds);
    EXPECT_TRUE(SameRect(bounds, CRectD(-2.0, -1.0, 3.0, 4.5)));
}

// ---- Redraw, project, undo

TEST_F(ConnectorTest, RedrawTakesAttachedAnnotationsLabelsAndCalloutsFirst)
{
    CConnector* c = ListConnector(new CConnector(&m_Project));
    // Two annotations of the project attached to the connector (set apart, or the project
    // would take the second for a copy of the first), and one attached to another.
    const CMyArray<WORD, WORD> noItems;
    auto* attached1 = new CAnnotationConnector(&m_Project, CPointD(1.0, 0.0), 0, nullptr, c, noItems);
    auto* attached2 = new CAnnotationConnector(&m_Project, CPointD(2.0, 0.0), 0, nullptr, c, noItems);
    CConnector* other = ListConnector(new CConnector(&m_Project));
    auto* elsewhere = new CAnnotationConnector(&m_Project, CPointD(1.0, 0.0), 0, nullptr, other, noItems);
    for (CAnnotation* annotation : {attached1, elsewhere, attached2})
        m_Project.InsertAnnotation(annotation);
    ASSERT_EQ(m_Project.m_AnnotationArray.GetSize(), 3);
    auto* finishLabel = new CAnnotationConnector(&m_Project);
    auto* callout = new CAnnotationConnector(&m_Project);
    c->m_pEndLabel[1] = finishLabel;
    c->m_Callouts.Add(callout);

    Redrawn().clear();
    c->Invalidate();
    EXPECT_EQ(Redrawn(), (std::vector<CProjectDispObj*>{attached1, attached2, finishLabel, callout, c}));

    // Nothing at all while redraws are suppressed.
    Redrawn().clear();
    m_Project.m_bBackupPending = 0;
    ++RedrawSuppressCount;
    c->Invalidate();
    c->MarkChanged();
    --RedrawSuppressCount;
    EXPECT_TRUE(Redrawn().empty());
    EXPECT_EQ(m_Project.m_bBackupPending, 1); // the change is still marked

    // MarkChanged marks the project modified and redraws.
    m_Project.m_bBackupPending = 0;
    c->MarkChanged();
    EXPECT_EQ(m_Project.m_bBackupPending, 1);
    EXPECT_EQ(Redrawn().size(), 5u);
}

TEST_F(ConnectorTest, ProjectReachesTheLabelsAndCallouts)
{
    CConnector c(nullptr);
    c.m_pEndLabel[0] = new CAnnotationConnector(nullptr);
    c.m_Callouts.Add(new CAnnotationConnector(nullptr));
    c.m_Callouts.Add(new CAnnotationConnector(nullptr));
    c.SetProject(&m_Project);
    EXPECT_EQ(c.m_pProject, &m_Project);
    EXPECT_EQ(c.m_pEndLabel[0]->m_pProject, &m_Project);
    EXPECT_EQ(c.m_Callouts[0]->m_pProject, &m_Project);
    EXPECT_EQ(c.m_Callouts[1]->m_pProject, &m_Project);
}

TEST_F(ConnectorTest, RecordUndoKeepsTheConnectorsPresentStateWithTheProject)
{
    CConnector c(&m_Project);
    c.m_Route.Add(CPointD(1.0, 2.0));
    c.RecordUndo();
    c.m_Route.Add(CPointD(1.0, 5.0));
    m_Project.RequestNewUndoStep();
    c.RecordUndo();

    // One item per step, each with the route as it was when recorded.
    const std::vector<const CUndoConnectorModify*> undos = ConnectorUndos();
    ASSERT_EQ(undos.size(), 2u);
    EXPECT_EQ(undos[0]->GetConnector(), &c);
    EXPECT_EQ(undos[1]->GetConnector(), &c);
    ExpectRoute(*undos[0]->GetSnapshot(), {{1.0, 2.0}});
    ExpectRoute(*undos[1]->GetSnapshot(), {{1.0, 2.0}, {1.0, 5.0}});
}

TEST_F(ConnectorTest, EndLabelItemsGoToTheEndLabelsAndTheRestToTheEquipment)
{
    CConnector c(&m_Project);
    c.m_bUseOwnTag = true;
    c.m_Tag = "HWS-7";
    CRecordingText text(&m_Project);
    c.FormatAnnotationItem(2, &text); // the tag
    c.FormatAnnotationItem(613, &text);
    c.FormatAnnotationItem(618, &text);
    EXPECT_EQ(text.Lines(), (std::vector<CString>{CString("HWS-7")}));
    // 614-617 are the end-label texts, which the connector drawing writes: with nothing listed
    // at either end each is an empty line, and an empty block is never kept.
    for (const WORD item : {WORD{614}, WORD{617}})
        c.FormatAnnotationItem(item, &text);
    EXPECT_EQ(text.Lines(), (std::vector<CString>{CString("HWS-7")}));
}

// ---- Record

// The bytes that a plain equipment with the connector's equipment fields writes.
Bytes EquipmentBytes(const CConnector& connector, CQuorvexFile& file)
{
    CEquipment equipment(connector);
    return Store(equipment, file);
}

// A table holding what the equipment part listed, then the connector at version v and, when
// given, the component at its version.
void CopyTableWithConnector(const CQuorvexFile& from, CQuorvexFile& to, WORD version, WORD componentVersion = 0xFFFF)
{
    for (const CObjectVersion& entry : from.GetVersionTable())
        to.AddObjectVersion(entry.m_Tag, entry.m_Version);
    to.AddObjectVersion(0x210, version);
    if (componentVersion != 0xFFFF)
        to.AddObjectVersion(0x1000, componentVersion);
}

Bytes Ints(std::initializer_list<int> values)
{
    Bytes b;
    for (const int v : values)
        AppendInt(b, v);
    return b;
}

Bytes PointBytes(std::initializer_list<CPointD> points)
{
    Bytes b;
    for (const CPointD& p : points)
        AppendPoint(b, p.x, p.y);
    return b;
}

TEST_F(ConnectorTest, RecordRoundTripsWithAFreeFinishEnd)
{
    // Objects 0 and 1 are components, 2 and 3 connectors.
    CEndComponent* start = ListComponent(new CEndComponent(&m_Project));
    ListComponent(new CEndComponent(&m_Project));
    CTestHydronicPipe* linked = ListConnector(new CTestHydronicPipe(&m_Project));
    linked->m_bSingleLine = 0;
    auto* original = new CConnector(&m_Project);
    FillSample(*original, start, nullptr, linked);
    original->m_nEndPort = -1;
    original->m_bSingleLine = 0;
    ListConnector(original);
    ASSERT_EQ(m_Project.GetObjectIndex(original), 3);

    CProjectFile out(&m_Project);
    const Bytes bytes = Store(*original, out);
    EXPECT_EQ(out.GetObjectVersion(0x210), 5);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(*original, equipmentFile);

    // The equipment's bytes, then the connector part of version 5, by hand.
    ASSERT_GT(bytes.size(), equipment.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(equipment.size())), equipment);
    Bytes own = Ints({0, -1, 2, -1}); // start object 0, free finish: -1, ports 2 and -1
    Append(own, {0x01});
    AppendDword(own, 0x00123456);
    Append(own, {0x01, 0x02, 0x03}); // solid line, flow 2 (heating), 3 (cooling)
    AppendDword(own, 3);
    own = own + PointBytes({{1.25, -2.5}, {1.25, 7.75}, {-3.0, 7.75}});
    Append(own, {0x01});
    AppendInt(own, 2); // linked to object 2
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(equipment.size()), bytes.end()), own);

    CConnector loaded(&m_Project);
    CProjectFile in(&m_Project);
    CopyTableWithConnector(equipmentFile, in, 5);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded.IsDifferent(*original));
    EXPECT_EQ(loaded.m_pStartComponent, start);
    EXPECT_EQ(loaded.m_nStartPort, 2);
    EXPECT_EQ(loaded.m_pEndComponent, nullptr);
    EXPECT_EQ(loaded.m_nEndPort, -1);
    EXPECT_EQ(loaded.m_pLinkedConnector, linked);
    EXPECT_EQ(loaded.m_bSingleLine, 0); // taken from the linked pipe
    EXPECT_EQ(loaded.m_Quantity, 3u);
    EXPECT_TRUE(start->m_Remapped.empty()); // ports of today's files need no remapping
    // Not stored: rebuilt by the calculation and the classes.
    EXPECT_EQ(loaded.m_ComputedFlow[0], 0);
    EXPECT_EQ(loaded.m_bPlainColour, 0);
    EXPECT_FALSE(loaded.m_bEndLabelsOnly);

    // Without a project nothing can be named: every index is -1.
    CConnector loose(nullptr);
    FillSample(loose, start, nullptr, linked);
    CProjectFile looseFile(nullptr);
    const Bytes looseBytes = Store(loose, looseFile);
    const Bytes looseEquipment = EquipmentBytes(loose, looseFile);
    const Bytes looseOwn(looseBytes.begin() + static_cast<long>(looseEquipment.size()), looseBytes.end());
    EXPECT_EQ(Bytes(looseOwn.begin(), looseOwn.begin() + 8), Ints({-1, -1}));
    EXPECT_EQ(Bytes(looseOwn.end() - 4, looseOwn.end()), Ints({-1}));
}

struct OldConnectorVersionCase {
    const char* name;
    WORD version;
    Bytes own; // after the two object indexes and the two ports
    bool customColour;
    COLORREF colour;
    bool solid;
    BYTE heating, cooling;
    std::vector<CPointD> route;
};

std::vector<OldConnectorVersionCase> OldConnectorVersionCases()
{
    return {
        // no flow byte; the route in hundredths
        {"0", 0, Ints({2, 150, -250, 0, 7}), false, 0, false, 0, 0, {{1.5, -2.5}, {0.0, 0.07}}},
        // one flow byte for both seasons
        {"1", 1, Raw({2}) + Ints({1, -1, 99}), false, 0, false, 2, 2, {{-0.01, 0.99}}},
        // a byte per season; still hundredths
        {"2", 2, Raw({1, 4}) + Ints({2, 150, -250, 1000, 0}), false, 0, false, 1, 4, {{1.5, -2.5}, {10.0, 0.0}}},
        // doubles
        {"3",
         3,
         Raw({3, 0}) + Ints({2}) + PointBytes({{0.125, 4.0}, {9.5, 4.0}}),
         false,
         0,
         false,
         3,
         0,
         {{0.125, 4.0}, {9.5, 4.0}}},
        // colour and solid line before the flow bytes
        {"4",
         4,
         Raw({1, 0x56, 0x34, 0x12, 0x00, 1, 2, 1}) + Ints({1}) + PointBytes({{-1.0, -2.0}}),
         true,
         0x00123456,
         true,
         2,
         1,
         {{-1.0, -2.0}}},
    };
}

TEST_F(ConnectorTest, EveryOlderVersionConverts)
{
    // Objects 0 and 1 are components, 2 a connector.
    CEndComponent* start = ListComponent(new CEndComponent(&m_Project, 4));
    CEndComponent* end = ListComponent(new CEndComponent(&m_Project, 4));
    ListConnector(new CConnector(&m_Project));
    CConnector defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    for (const OldConnectorVersionCase& c : OldConnectorVersionCases()) {
        SCOPED_TRACE(c.name);
        CProjectFile in(&m_Project);
        CopyTableWithConnector(equipmentFile, in, c.version);
        CConnector loaded(nullptr);
        EXPECT_EQ(Load(loaded, equipment + Ints({0, 1, 3, 0}) + c.own, in), 0u);
        EXPECT_EQ(loaded.m_pStartComponent, start);
        EXPECT_EQ(loaded.m_pEndComponent, end);
        EXPECT_EQ(loaded.m_nStartPort, 3);
        EXPECT_EQ(loaded.m_nEndPort, 0);
        EXPECT_EQ(loaded.m_bCustomColour, c.customColour);
        EXPECT_EQ(loaded.m_CustomColour, c.colour);
        EXPECT_EQ(loaded.m_bSolidLine, c.solid);
        EXPECT_EQ(loaded.m_FlowDirection[0], c.heating);
        EXPECT_EQ(loaded.m_FlowDirection[1], c.cooling);
        ASSERT_EQ(RoutePoints(loaded).size(), c.route.size());
        for (std::size_t i = 0; i < c.route.size(); ++i)
            EXPECT_TRUE(SamePoint(RoutePoints(loaded)[i], c.route[i])) << i;
        // Before version 5 there is no link.
        EXPECT_FALSE(loaded.m_bViewportCopy);
        EXPECT_EQ(loaded.m_pLinkedConnector, nullptr);
    }
}

TEST_F(ConnectorTest, PortsOfOldComponentFilesAreRemappedThroughTheOutermostHost)
{
    // The host has 2 process ports; the finish end is at an accessory of the host. Objects: the
    // host 0, the start 1, the accessory 2.
    CEndComponent* host = ListComponent(new CEndComponent(&m_Project, 2));
    CEndComponent* start = ListComponent(new CEndComponent(&m_Project, 2));
    auto* accessory = new CEndComponent(&m_Project, 2);
    accessory->m_pHost = host;
    ListComponent(accessory);
    CConnector defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);
    struct Case {
        const char* name;
        WORD componentVersion;
        int startPort, endPort;
        int startExpected, endExpected;
    };
    const Case cases[] = {
        // version 5 numbered the control ports after the process ports: 2 -> control 0, 3 -> control 1
        {"component version 5", 5, 1, 3, 1, INT_MIN + 1},
        {"component version 5, start past the list", 5, 2, 0, INT_MIN, 0},
        {"component version 6", 6, 2, 3, 2, 3},
        {"free port stays -1", 5, -1, 2, -1, INT_MIN},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        host->m_Remapped.clear();
        accessory->m_Remapped.clear();
        start->m_Remapped.clear();
        CProjectFile in(&m_Project);
        CopyTableWithConnector(equipmentFile, in, 5, k.componentVersion);
        CConnector loaded(&m_Project);
        Load(loaded,
             equipment + Ints({1, 2, k.startPort, k.endPort}) + Raw({0, 0, 0, 0, 0, 0, 0, 0}) + Ints({0}) + Raw({0}) +
                 Ints({-1}),
             in);
        EXPECT_EQ(loaded.m_nStartPort, k.startExpected);
        EXPECT_EQ(loaded.m_nEndPort, k.endExpected);
        // Files whose components number their ports as today need no remapping, and so no walk to
        // the outermost host (which a long chain of accessories would make costly).
        const bool old = k.componentVersion < 6;
        EXPECT_EQ(start->m_Remapped, k.startPort == -1 || !old ? std::vector<int>{} : std::vector<int>{k.startPort});
        EXPECT_EQ(host->m_Remapped, old ? std::vector<int>{k.endPort} : std::vector<int>{});
        EXPECT_TRUE(accessory->m_Remapped.empty());
    }
}

TEST_F(ConnectorTest, IndexesMustNameObjectsOfTheRightClass)
{
    // Objects: a component 0, connectors 1 to 3, an annotation 4.
    CEndComponent* component = ListComponent(new CEndComponent(&m_Project));
    CConnector* connector = ListConnector(new CConnector(&m_Project));
    CConnector* loaded = ListConnector(new CConnector(&m_Project));
    auto* linkedToLoaded = new CConnector(&m_Project);
    linkedToLoaded->m_pLinkedConnector = loaded;
    ListConnector(linkedToLoaded);
    auto* annotation = new CAnnotationText(&m_Project);
    m_Project.InsertAnnotation(annotation);
    ASSERT_EQ(m_Project.GetObjectIndex(annotation), 4);
    CConnector defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipmentPart = EquipmentBytes(defaults, equipmentFile);
    struct Case {
        int index;
        const CComponent* end;  // as an end
        const CConnector* link; // as the link
    };
    const Case cases[] = {
        {0, component, nullptr}, // a component is no connector
        {1, nullptr, connector}, // a connector is no component
        {2, nullptr, nullptr},   // itself: a link to itself would never end
        {3, nullptr, nullptr},   // a connector linked to it: a ring
        {4, nullptr, nullptr},   // an annotation is neither
        {5, nullptr, nullptr},   // past the lists
        {-1, nullptr, nullptr},  {-7, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        CProjectFile in(&m_Project);
        CopyTableWithConnector(equipmentFile, in, 5);
        loaded->SetEnds(component, 0, nullptr, -1);
        loaded->SetLinkedConnector(connector);
        loaded->m_bSingleLine = 1;
        connector->m_bSingleLine = 0;
        Load(*loaded,
             equipmentPart + Ints({k.index, k.index, 4, 5}) + Raw({0, 0, 0, 0, 0, 0, 0, 0}) + Ints({0}) + Raw({1}) +
                 Ints({k.index}),
             in);
        EXPECT_EQ(loaded->m_pStartComponent, k.end);
        EXPECT_EQ(loaded->m_pEndComponent, k.end);
        // The ports are read whatever became of the ends.
        EXPECT_EQ(loaded->m_nStartPort, 4);
        EXPECT_EQ(loaded->m_nEndPort, 5);
        EXPECT_EQ(loaded->m_pLinkedConnector, k.link);
        EXPECT_EQ(loaded->m_bSingleLine, k.link ? 0 : 1);
        EXPECT_TRUE(loaded->m_bViewportCopy);
    }
}

TEST_F(ConnectorTest, UnreadableRecordsAreRefused)
{
    CConnector defaults(nullptr);
    CProjectFile equipmentFile(&m_Project);
    const Bytes equipment = EquipmentBytes(defaults, equipmentFile);

    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        CMessageBoxRecorder boxes;
        CProjectFile in(&m_Project);
        for (const CObjectVersion& entry : equipmentFile.GetVersionTable())
            in.AddObjectVersion(entry.m_Tag, entry.m_Version);
        if (listed)
            in.AddObjectVersion(0x210, 6);
        CConnector loaded(nullptr);
        try {
            Load(loaded, equipment + Ints({-1, -1, -1, -1}), in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic, CString(listed ? "CConnector (stored version 6, current version 5)"
                                                     : "CConnector (stored version 65535, current version 5)"));
        }
        ASSERT_EQ(boxes.Entries().size(), 1u);
        EXPECT_TRUE(loaded.m_Route.IsEmpty());
    }

    // Cut short anywhere in the connector part, in the current and in the integer form.
    struct Cut {
        WORD version;
        Bytes own;
    };
    const Cut cuts[] = {
        {5, Ints({-1, -1, -1, -1}) + Raw({1, 1, 2, 3, 4, 1, 2, 0}) + Ints({2}) + PointBytes({{1, 2}, {3, 4}}) +
                Raw({1}) + Ints({-1})},
        {2, Ints({-1, -1, -1, -1}) + Raw({1, 2}) + Ints({2, 100, 200, 300, 400})},
    };
    for (const Cut& cut : cuts) {
        const Bytes whole = equipment + cut.own;
        {
            SCOPED_TRACE("whole");
            CProjectFile in(&m_Project);
            CopyTableWithConnector(equipmentFile, in, cut.version);
            CConnector loaded(nullptr);
            EXPECT_EQ(Load(loaded, whole, in), 0u);
        }
        for (std::size_t length = equipment.size(); length < whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << cut.version << " cut at " << length);
            CProjectFile in(&m_Project);
            CopyTableWithConnector(equipmentFile, in, cut.version);
            CConnector loaded(nullptr);
            EXPECT_THROW(Load(loaded, Bytes(whole.begin(), whole.begin() + static_cast<long>(length)), in),
                         CArchiveException);
        }
    }

    // A point count that the record cannot hold is refused before the route is sized: 0x10000000
    // points of 16 bytes with only one point's bytes left; and of 8 bytes in version 2.
    for (const WORD version : {WORD{5}, WORD{2}}) {
        SCOPED_TRACE(version);
        Bytes hostile =
            equipment + Ints({-1, -1, -1, -1}) + (version == 5 ? Raw({0, 0, 0, 0, 0, 0, 0, 0}) : Raw({0, 0}));
        AppendDword(hostile, 0x10000000);
        hostile = hostile + PointBytes({{1, 2}});
        CProjectFile in(&m_Project);
        CopyTableWithConnector(equipmentFile, in, version);
        CConnector loaded(nullptr);
        EXPECT_THROW(Load(loaded, hostile, in), CArchiveException);
        EXPECT_TRUE(loaded.m_Route.IsEmpty());
    }
}

} // namespace
