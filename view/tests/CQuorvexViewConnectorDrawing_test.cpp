// Drawing connectors in mode 17 through the view's window messages, as a user's hand would:
// from a port through bends to another port, onto another connector's open end, into a tee put
// into a connector, and the clicks that must change nothing. Each drawn connector is one undo
// step that undoes and redoes exactly; Escape leaves nothing of a half-drawn connector.
//
// Coordinates: zoom 1, 96 px per inch, scroll origin 0, so client pixel = inch x 96.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/CComponentMaster.h"
#include "model/CConnector.h"
#include "model/CTee.h"
#include "model/ClassTags.h"
#include "model/project/ProjectClassFactory.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "view/tests/BuildTestKit.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ViewTestKit;

namespace {

using BuildTestKit::CBuildTestBox;
using BuildTestKit::NearPt;
using BuildTestKit::ToPx;

// The stand-in connector of the media whose families are not built yet (drain-waste-vent).
using CDrawTestPipe = BuildTestKit::CBuildTestPipe;

// The settings connector the view handed to the maker last.
const CConnector* g_LastTemplate = nullptr;

CConnector* MakeDrawTestPipe(CProject* project, BYTE medium, CComponent* component, int port, const CConnector* templ)
{
    g_LastTemplate = templ;
    return BuildTestKit::MakeBuildTestPipe(project, medium, component, port, templ);
}

CObject* MakeDefaultDrainPipe(CProject* project)
{
    return new CDrawTestPipe(project, ConnectionType::DrainWasteVent);
}

std::vector<CPointD> DrawnRoute(const CConnector& c)
{
    return std::vector<CPointD>(c.m_Route.begin(), c.m_Route.end());
}

bool SameDrawnRoute(const std::vector<CPointD>& a, const std::vector<CPointD>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!NearPt(a[i], b[i]))
            return false;
    return true;
}

// A box of one or more ports, picked within 0.3 in of its position (so its ports, 0.25 in out,
// lie on it); not an inline component, so the view never fits it into a pipe.
CBuildTestBox* NewDrawTestBox(CProject* project, const CPointD& at)
{
    auto* box = new CBuildTestBox(project, at, 0.3);
    box->m_bInline = false;
    return box;
}

// The build tests' view (3 x 2 pages of 10 x 7.5 in, every point drawn here lies on the first)
// with the maker that remembers the settings connector.
class ConnectorDrawingTest : public BuildTestKit::BuildViewTest {
protected:
    void SetUp() override
    {
        BuildViewTest::SetUp();
        CQuorvexView::s_pMakeConnector = MakeDrawTestPipe;
        g_LastTemplate = nullptr;
    }

    // A box at the point with one port 0.25 in out on the side the direction names.
    CBuildTestBox* AddBox(const CPointD& at, BYTE direction, BYTE medium = ConnectionType::Hydronic)
    {
        CBuildTestBox* box = NewDrawTestBox(&m_Project, at);
        box->AddPort(direction, medium);
        m_Project.InsertComponent(box, nullptr);
        return box;
    }
    CConnector* AddPipe(CComponent* a, CComponent* b, std::initializer_list<CPointD> route,
                        BYTE medium = ConnectionType::Hydronic)
    {
        CConnector* pipe = BuildTestKit::NewTestConnector(&m_Project, medium);
        pipe->SetEnds(a, 0, b, b ? 0 : -1);
        for (const CPointD& p : route)
            pipe->m_Route.Add(p);
        m_Project.InsertConnector(pipe);
        return pipe;
    }
    // "Connect Components".
    void StartDrawing()
    {
        m_View.SendMessage(WM_COMMAND, 32824, 0);
        ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModeConnect);
    }
    // Moves the mouse to the point and clicks there.
    void ClickAt(const CPointD& p)
    {
        m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ToPx(p.x), ToPx(p.y)));
        Click(m_View, ToPx(p.x), ToPx(p.y));
    }
    INT_PTR Connectors() const { return m_Project.m_ConnectorArray.GetSize(); }
    INT_PTR Components() const { return m_Project.m_ComponentArray.GetSize(); }
};

// ---- From port to port

TEST_F(ConnectorDrawingTest, PortThroughTwoBendsToAPortIsOneUndoStep)
{
    // A's port at (2.25, 2) faces right; B's at (4.75, 3) faces left. Bends at (3.5, 2) and
    // (3.5, 3) make an orthogonal Z between them.
    CBuildTestBox* a = AddBox({2.0, 2.0}, PortDirection::Right);
    CBuildTestBox* b = AddBox({5.0, 3.0}, PortDirection::Left);
    StartDrawing();
    const int steps = UndoSteps();

    ClickAt({2.25, 2.0});
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->IsStartAt(a, 0));
    ClickAt({3.5, 2.0});
    ClickAt({3.5, 3.0});
    ClickAt({4.75, 3.0});

    EXPECT_EQ(m_View.GetPendingConnector(), nullptr);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeConnect); // ready for the next connector
    ASSERT_EQ(Connectors(), 1);
    EXPECT_TRUE(z->IsStartAt(a, 0));
    EXPECT_TRUE(z->IsEndAt(b, 0));
    EXPECT_TRUE(NearPt(z->GetPoint(0), {2.25, 2.0}));
    EXPECT_TRUE(NearPt(z->GetPoint(-1), {4.75, 3.0}));
    EXPECT_EQ(z->GetBendCount(), 2);
    // B's port was not parallel-straightened: the drawn bends hold it where it was.
    EXPECT_TRUE(NearPt(b->GetPosition(), {5.0, 3.0}));
    const std::vector<CPointD> drawn = DrawnRoute(*z);
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(Connectors(), 0);
    m_Project.Redo();
    ASSERT_EQ(Connectors(), 1);
    CConnector* again = m_Project.m_ConnectorArray[0];
    EXPECT_TRUE(again->IsStartAt(a, 0));
    EXPECT_TRUE(again->IsEndAt(b, 0));
    EXPECT_TRUE(SameDrawnRoute(DrawnRoute(*again), drawn));
}

TEST_F(ConnectorDrawingTest, ParallelPortsWithoutBendsMoveTheTargetInLine)
{
    // A's port (2.25, 2) faces right, B's (4.75, 2.5) faces left: both horizontal, so B moves up
    // 0.5 in and the pipe runs straight along y = 2.
    AddBox({2.0, 2.0}, PortDirection::Right);
    CBuildTestBox* b = AddBox({5.0, 2.5}, PortDirection::Left);
    StartDrawing();
    ClickAt({2.25, 2.0});
    ClickAt({4.75, 2.5});

    ASSERT_EQ(Connectors(), 1);
    EXPECT_TRUE(NearPt(b->GetPosition(), {5.0, 2.0}));
    CConnector* z = m_Project.m_ConnectorArray[0];
    EXPECT_EQ(z->GetBendCount(), 0);
    EXPECT_TRUE(NearPt(z->GetPoint(-1), {4.75, 2.0}));

    m_Project.Undo();
    EXPECT_EQ(Connectors(), 0);
    EXPECT_TRUE(NearPt(b->GetPosition(), {5.0, 2.5}));
}

// ---- Open ends, tees and other media

TEST_F(ConnectorDrawingTest, EndingOnAnOpenEndMergesIntoThatConnector)
{
    // K runs from A's port (2.25, 2) to a free end at (3.5, 2); the new pipe comes from B's port
    // (4.75, 2) and ends on that open end: one pipe from A to B remains.
    CBuildTestBox* a = AddBox({2.0, 2.0}, PortDirection::Right);
    CBuildTestBox* b = AddBox({5.0, 2.0}, PortDirection::Left);
    CConnector* k = AddPipe(a, nullptr, {{2.25, 2.0}, {3.5, 2.0}});
    const std::vector<CPointD> before = DrawnRoute(*k);
    StartDrawing();
    const int steps = UndoSteps();

    ClickAt({4.75, 2.0});
    ASSERT_EQ(Connectors(), 2);
    // One pixel short of the end, on the line (x = 3.4896): the end snaps onto K's (3.5, 2).
    m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(335, 192));
    EXPECT_TRUE(NearPt(m_View.GetPendingConnector()->GetPoint(-1), {3.5, 2.0}));
    Click(m_View, 335, 192);

    EXPECT_EQ(m_View.GetPendingConnector(), nullptr);
    ASSERT_EQ(Connectors(), 1);
    EXPECT_EQ(m_Project.m_ConnectorArray[0], k);
    EXPECT_TRUE(k->IsAttachedTo(a, 0));
    EXPECT_TRUE(k->IsAttachedTo(b, 0));
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    ASSERT_EQ(Connectors(), 1);
    EXPECT_EQ(k->m_pEndComponent, nullptr);
    EXPECT_TRUE(SameDrawnRoute(DrawnRoute(*k), before));
}

TEST_F(ConnectorDrawingTest, ClickOnAPipeWithNothingDrawnPutsATeeInAndStartsFromItsBranch)
{
    // K runs straight from A's port (2.25, 2) to B's (4.75, 2); a click on it at (3.5, 2) puts
    // a tee there (run ports 0 and 1 facing left and right, branch 2 down) and starts a pipe
    // from the branch. Escape then takes the tee and the split back.
    CBuildTestBox* a = AddBox({2.0, 2.0}, PortDirection::Right);
    CBuildTestBox* b = AddBox({5.0, 2.0}, PortDirection::Left);
    CConnector* k = AddPipe(a, b, {{2.25, 2.0}, {4.75, 2.0}});
    const std::vector<CPointD> before = DrawnRoute(*k);
    StartDrawing();

    ClickAt({3.5, 2.0});

    ASSERT_EQ(Components(), 3);
    auto* tee = dynamic_cast<CTee*>(m_Project.m_ComponentArray[2]);
    ASSERT_NE(tee, nullptr);
    EXPECT_TRUE(NearPt(tee->GetPosition(), {3.5, 2.0}));
    EXPECT_EQ(tee->GetPortDirection(0), PortDirection::Left);
    EXPECT_EQ(tee->GetPortDirection(1), PortDirection::Right);
    EXPECT_EQ(tee->GetPortDirection(2), PortDirection::Bottom);
    ASSERT_EQ(Connectors(), 3);
    EXPECT_TRUE(k->IsStartAt(a, 0));
    EXPECT_TRUE(k->IsEndAt(tee, 0));
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->IsStartAt(tee, 2));

    Escape();
    EXPECT_EQ(m_View.GetPendingConnector(), nullptr);
    EXPECT_EQ(Components(), 2);
    ASSERT_EQ(Connectors(), 1);
    EXPECT_TRUE(k->IsStartAt(a, 0));
    EXPECT_TRUE(k->IsEndAt(b, 0));
    EXPECT_TRUE(SameDrawnRoute(DrawnRoute(*k), before));
}

TEST_F(ConnectorDrawingTest, TeeOnAVerticalSegmentSitsOnTheSegmentWhateverTheClickX)
{
    // K runs down x = 2 from C's port (2, 2.25) to D's (2, 4.75); the click lands one pixel to
    // the right (x = 2.0104). The tee sits at x = 2, run ports up and down, branch right. The
    // branch pipe then ends on E's port (3.75, 3.5): one undo step for tee and branch.
    CBuildTestBox* c = AddBox({2.0, 2.0}, PortDirection::Bottom);
    CBuildTestBox* d = AddBox({2.0, 5.0}, PortDirection::Top);
    CBuildTestBox* e = AddBox({4.0, 3.5}, PortDirection::Left);
    CConnector* k = AddPipe(c, d, {{2.0, 2.25}, {2.0, 4.75}});
    StartDrawing();
    const int steps = UndoSteps();

    m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(193, ToPx(3.5)));
    Click(m_View, 193, ToPx(3.5));
    ASSERT_EQ(Components(), 4);
    auto* tee = dynamic_cast<CTee*>(m_Project.m_ComponentArray[3]);
    ASSERT_NE(tee, nullptr);
    EXPECT_TRUE(NearPt(tee->GetPosition(), {2.0, 3.5}));
    EXPECT_EQ(tee->GetPortDirection(0), PortDirection::Top);
    EXPECT_EQ(tee->GetPortDirection(1), PortDirection::Bottom);
    EXPECT_EQ(tee->GetPortDirection(2), PortDirection::Right);
    ClickAt({3.75, 3.5});

    ASSERT_EQ(Connectors(), 3);
    CConnector* branch = m_Project.m_ConnectorArray[2];
    EXPECT_TRUE(branch->IsStartAt(tee, 2));
    EXPECT_TRUE(branch->IsEndAt(e, 0));
    EXPECT_TRUE(k->IsEndAt(tee, 0));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(Components(), 3);
    ASSERT_EQ(Connectors(), 1);
    EXPECT_TRUE(k->IsEndAt(d, 0));
}

TEST_F(ConnectorDrawingTest, APipeOfAnotherMediumIsCrossedNotSplit)
{
    // K (hydronic) runs along y = 2; a drain pipe drawn up from E's port (3.5, 3.75) is clicked
    // onto K at (3.5, 2): it bends there, K keeps its route and no tee appears.
    CBuildTestBox* a = AddBox({2.0, 2.0}, PortDirection::Right);
    CBuildTestBox* b = AddBox({5.0, 2.0}, PortDirection::Left);
    AddBox({3.5, 4.0}, PortDirection::Top, ConnectionType::DrainWasteVent);
    CConnector* k = AddPipe(a, b, {{2.25, 2.0}, {4.75, 2.0}});
    const std::vector<CPointD> before = DrawnRoute(*k);
    StartDrawing();

    ClickAt({3.5, 3.75});
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetMedium(), ConnectionType::DrainWasteVent);
    const INT_PTR points = z->m_Route.GetSize();
    ClickAt({3.5, 2.0});

    EXPECT_EQ(m_View.GetPendingConnector(), z);
    EXPECT_EQ(z->m_Route.GetSize(), points + 1);
    EXPECT_EQ(Components(), 3);
    EXPECT_EQ(Connectors(), 2);
    EXPECT_TRUE(k->IsEndAt(b, 0));
    EXPECT_TRUE(SameDrawnRoute(DrawnRoute(*k), before));
}

TEST_F(ConnectorDrawingTest, DoubleClickEndsWithAnOpenEndOnlyWhenTheUserAgrees)
{
    // From A's port (2.25, 2), a bend at (3.5, 2), then a double click at (3.5, 3). "No" goes on
    // drawing; "Yes" keeps the pipe with its open end at (3.5, 3) in one undo step, mode 0.
    AddBox({2.0, 2.0}, PortDirection::Right);
    StartDrawing();
    const int steps = UndoSteps();
    ClickAt({2.25, 2.0});
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    ClickAt({3.5, 2.0});
    auto doubleClick = [&] {
        m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ToPx(3.5), ToPx(3.0)));
        Click(m_View, ToPx(3.5), ToPx(3.0));
        m_View.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ToPx(3.5), ToPx(3.0)));
        m_View.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ToPx(3.5), ToPx(3.0)));
    };

    CMessageBoxRecorder messages;
    messages.Script({IDNO});
    doubleClick();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], CString("Do you want to terminate this connector?"));
    EXPECT_EQ(m_View.GetPendingConnector(), z);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeConnect);

    messages.Script({IDYES});
    doubleClick();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_TRUE(m_View.m_PendingArray.IsEmpty());
    ASSERT_EQ(Connectors(), 1);
    EXPECT_EQ(z->m_pEndComponent, nullptr);
    EXPECT_TRUE(NearPt(z->GetPoint(-1), {3.5, 3.0}));
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(Connectors(), 0);
}

// ---- Clicks that change nothing, and where the connector comes from

TEST_F(ConnectorDrawingTest, WhichPortsStartAConnector)
{
    // A box at (3, 3) with its port (3.25, 3) facing right, optionally already wired to another
    // box. Signal wiring (14-16) takes any number of wires; power wiring (17) and pipes take one;
    // a medium without a connector class (7, electric) starts nothing.
    struct Case {
        const char* name;
        BYTE medium;
        bool alreadyWired;
        bool starts;
    };
    const Case cases[] = {
        {"hydronic, free", ConnectionType::Hydronic, false, true},
        {"hydronic, taken", ConnectionType::Hydronic, true, false},
        {"analog wiring, taken", ConnectionType::WiringAnalog, true, true},
        {"network wiring, taken", ConnectionType::WiringNetwork, true, true},
        {"power wiring, free", ConnectionType::WiringPower, false, true},
        {"power wiring, taken", ConnectionType::WiringPower, true, false},
        {"electric, free", ConnectionType::Electric, false, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        CProject project(ProjectTestKit::TestDocument());
        project.m_SchematicScale = 1.0;
        CQuorvexView view;
        view.SetProject(&project);
        CreateWindowOf(view, 960, 720);
        auto* box = NewDrawTestBox(&project, {3.0, 3.0});
        box->AddPort(PortDirection::Right, t.medium);
        project.InsertComponent(box, nullptr);
        if (t.alreadyWired) {
            auto* other = NewDrawTestBox(&project, {6.0, 3.0});
            other->AddPort(PortDirection::Left, t.medium);
            project.InsertComponent(other, nullptr);
            CConnector* wire = BuildTestKit::NewTestConnector(&project, t.medium);
            wire->SetEnds(box, 0, other, 0);
            wire->m_Route.Add({3.25, 3.0});
            wire->m_Route.Add({5.75, 3.0});
            project.InsertConnector(wire);
        }
        const INT_PTR before = project.m_ConnectorArray.GetSize();
        view.SetEditMode(CQuorvexView::ModeConnect);
        Click(view, ToPx(3.25), ToPx(3.0));
        EXPECT_EQ(view.GetPendingConnector() != nullptr, t.starts);
        EXPECT_EQ(project.m_ConnectorArray.GetSize(), before + (t.starts ? 1 : 0));
        view.SetEditMode(CQuorvexView::ModeSelect);
    }
}

TEST_F(ConnectorDrawingTest, APortOfAnotherMediumDoesNotEndTheConnector)
{
    // The pipe from A is clicked onto B's drain port: nothing ends, the pipe stays pending, and
    // Escape leaves the project as it was.
    AddBox({2.0, 2.0}, PortDirection::Right);
    AddBox({5.0, 2.0}, PortDirection::Left, ConnectionType::DrainWasteVent);
    StartDrawing();
    const int steps = UndoSteps();
    ClickAt({2.25, 2.0});
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    ClickAt({4.75, 2.0});
    EXPECT_EQ(m_View.GetPendingConnector(), z);
    EXPECT_EQ(z->m_pEndComponent, nullptr);

    Escape();
    EXPECT_EQ(Connectors(), 0);
    EXPECT_EQ(Components(), 2);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ConnectorDrawingTest, ANewConnectorTakesTheSettingsOfOneOfItsMediumAtTheComponent)
{
    // A has two hydronic ports, right (2.25, 2) and left (1.75, 2), and a drain port below
    // (2, 2.25). A hydronic pipe at the left port is the template of one started at the right
    // port; the drain pipe is not.
    auto* a = NewDrawTestBox(&m_Project, {2.0, 2.0});
    a->AddPort(PortDirection::Right, ConnectionType::Hydronic);
    a->AddPort(PortDirection::Left, ConnectionType::Hydronic);
    a->AddPort(PortDirection::Bottom, ConnectionType::DrainWasteVent);
    m_Project.InsertComponent(a, nullptr);
    auto* drain = new CDrawTestPipe(&m_Project, ConnectionType::DrainWasteVent);
    drain->SetEnds(a, 2, nullptr, -1);
    drain->m_Route.Add({2.0, 2.25});
    drain->m_Route.Add({2.0, 3.0});
    m_Project.InsertConnector(drain);
    CConnector* left = BuildTestKit::NewTestConnector(&m_Project, ConnectionType::Hydronic);
    left->SetEnds(a, 1, nullptr, -1);
    left->m_Route.Add({1.75, 2.0});
    left->m_Route.Add({1.0, 2.0});
    m_Project.InsertConnector(left);
    StartDrawing();

    ClickAt({2.25, 2.0});
    ASSERT_NE(m_View.GetPendingConnector(), nullptr);
    EXPECT_EQ(g_LastTemplate, left);
}

TEST_F(ConnectorDrawingTest, WithoutAMakerTheClassFactoryMakesTheConnector)
{
    // No maker installed: the drain-waste-vent class tag's factory entry makes the pipe, which
    // starts at the port; with no entry nothing starts.
    CQuorvexView::s_pMakeConnector = nullptr;
    CObject* existing =
        ProjectClassFactory::Create(ProjectClassFactory::List::Connector, ClassTag::PipeDWV, &m_Project);
    ASSERT_EQ(existing, nullptr) << "the drain pipe family is not part of the view tests";
    AddBox({3.0, 3.0}, PortDirection::Right, ConnectionType::DrainWasteVent);
    StartDrawing();

    ClickAt({3.25, 3.0});
    EXPECT_EQ(Connectors(), 0);

    ProjectClassFactory::RegisterClass(ClassTag::PipeDWV, MakeDefaultDrainPipe);
    ClickAt({3.25, 3.0});
    ProjectClassFactory::RegisterClass(ClassTag::PipeDWV, nullptr);
    CConnector* z = m_View.GetPendingConnector();
    ASSERT_NE(z, nullptr);
    EXPECT_NE(dynamic_cast<CDrawTestPipe*>(z), nullptr);
    EXPECT_TRUE(z->IsStartAt(m_Project.m_ComponentArray[0], 0));
    EXPECT_TRUE(NearPt(z->GetPoint(0), {3.25, 3.0}));
    EXPECT_EQ(z->m_Route.GetSize(), 2);
}

} // namespace
