// Builds placed as one group: the result of an insertion wizard and the companions of
// "Insert Duplicate Schematic Component" follow the mouse (mode 22, or mode 16 for one
// component) until a click drops them, as one undo step that undoes and redoes exactly.
#include "model/CAssembly.h"
#include "model/CFloorPlanDetail.h"
#include "model/CProjectBuild.h"
#include "platform/ui/CCmdUI.h"
#include "view/tests/BuildTestKit.h"

#include <vector>

using namespace BuildTestKit;

namespace {

// What the test wizard saw and what it built.
struct WizardRun {
    int runs = 0;
    UINT command = 0;
    CProject* project = nullptr; // the project it built into
    bool build = true;           // false: the user cancelled before anything was built
    bool strayObject = false;    // cancelled after making an object outside any assembly
};
WizardRun g_Wizard;

// Builds a pump-like box at (1, 1) and a load box at (3, 2) joined by a pipe, in one assembly,
// and an empty assembly after it.
void RunTestWizard(UINT command, CProjectBuild& build)
{
    ++g_Wizard.runs;
    g_Wizard.command = command;
    CProject* project = build.GetProject();
    g_Wizard.project = project;
    if (g_Wizard.strayObject) {
        // Made in the scratch project but never handed to an assembly: dies with the build.
        auto* stray = new CBuildTestBox(project, {4.0, 4.0});
        project->InsertComponent(stray, nullptr);
    }
    if (!g_Wizard.build)
        return;
    auto* a = new CBuildTestBox(project, {1.0, 1.0});
    a->AddPort(PortDirection::Right);
    auto* b = new CBuildTestBox(project, {3.0, 2.0});
    b->AddPort(PortDirection::Left);
    project->InsertComponent(a, nullptr);
    project->InsertComponent(b, nullptr);
    CConnector* pipe = NewTestConnector(project);
    pipe->SetEnds(a, 0, b, 0);
    pipe->m_Route.Add(CPointD(1.25, 1.0));
    pipe->m_Route.Add(CPointD(2.0, 1.0));
    pipe->m_Route.Add(CPointD(2.0, 2.0));
    pipe->m_Route.Add(CPointD(2.75, 2.0));
    project->InsertConnector(pipe);
    auto* assembly = new CAssembly(project);
    assembly->m_ComponentArray.Add(a);
    assembly->m_ComponentArray.Add(b);
    assembly->m_ConnectorArray.Add(pipe);
    build.m_Assemblies.Add(assembly);
    build.m_Assemblies.Add(new CAssembly(project));
}

class ViewBuildTest : public BuildViewTest {
protected:
    void SetUp() override
    {
        BuildViewTest::SetUp();
        g_Wizard = WizardRun();
        CQuorvexView::s_RunInsertWizard = RunTestWizard;
    }
    bool UpdateEnabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        m_View.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_bEnabled;
    }
};

std::vector<CPointD> BuildRouteOf(const CConnector& c)
{
    return std::vector<CPointD>(c.m_Route.begin(), c.m_Route.end());
}

} // namespace

TEST_F(ViewBuildTest, AWizardResultFollowsTheMouseAsOneGroupAndDropsAsOneUndoStep)
{
    CBuildTestBox* before = AddBox({8.0, 6.0}); // an earlier step that must survive
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();
    Move(ToPx(5.0), ToPx(3.0));
    Command(35002); // Hydronic System Wizard
    ASSERT_EQ(g_Wizard.runs, 1);
    EXPECT_EQ(g_Wizard.command, 35002u);
    // It built into a scratch copy, not into the document's project.
    EXPECT_NE(g_Wizard.project, &m_Project);

    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModePlaceBuild);
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
    ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
    ASSERT_EQ(m_View.m_PendingArray.GetSize(), 3);
    EXPECT_EQ(m_View.m_BuildObjectArray.GetSize(), 0);
    EXPECT_EQ(m_View.m_BuildConnectionArray.GetSize(), 0);
    auto* a = static_cast<CComponent*>(m_Project.m_ComponentArray[1]);
    auto* b = static_cast<CComponent*>(m_Project.m_ComponentArray[2]);
    auto* pipe = static_cast<CConnector*>(m_Project.m_ConnectorArray[0]);
    EXPECT_EQ(a->m_pProject, &m_Project);
    EXPECT_EQ(pipe->m_pProject, &m_Project);
    EXPECT_EQ(pipe->m_pStartComponent, a);
    EXPECT_EQ(pipe->m_pEndComponent, b);
    // The group's top-left corner (a's box: 1 - 0.2, 1 - 0.2) comes to the mouse (5, 3):
    // everything moves by (4.2, 2.2).
    EXPECT_TRUE(NearPt(a->GetPosition(), {5.2, 3.2}));
    EXPECT_TRUE(NearPt(b->GetPosition(), {7.2, 4.2}));
    EXPECT_TRUE(NearPt(pipe->m_Route[0], {5.45, 3.2}));

    // It follows the mouse: 1 in right and 0.5 in down over a few messages.
    Move(ToPx(5.25), ToPx(3.0));
    Move(ToPx(5.5), ToPx(3.25));
    Move(ToPx(6.0), ToPx(3.5));
    EXPECT_TRUE(NearPt(a->GetPosition(), {6.2, 3.7}));
    EXPECT_TRUE(NearPt(b->GetPosition(), {8.2, 4.7}));
    EXPECT_TRUE(NearPt(pipe->GetPoint(0), a->GetPortPosition(0)));
    EXPECT_TRUE(NearPt(pipe->GetPoint(-1), b->GetPortPosition(0)));
    const std::vector<CPointD> placedRoute = BuildRouteOf(*pipe);

    ViewTestKit::Click(m_View, ToPx(6.0), ToPx(3.5));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.m_PendingArray.GetSize(), 0);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_TRUE(NearPt(a->GetPosition(), {6.2, 3.7}));

    m_Project.Undo();
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_ComponentArray[0], before);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
    ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
    EXPECT_TRUE(NearPt(a->GetPosition(), {6.2, 3.7}));
    EXPECT_TRUE(NearPt(b->GetPosition(), {8.2, 4.7}));
    const std::vector<CPointD> redone = BuildRouteOf(*pipe);
    ASSERT_EQ(redone.size(), placedRoute.size());
    for (std::size_t i = 0; i < redone.size(); ++i)
        EXPECT_TRUE(NearPt(redone[i], placedRoute[i]));
    EXPECT_EQ(pipe->m_pStartComponent, a);
    EXPECT_EQ(pipe->m_pEndComponent, b);
}

TEST_F(ViewBuildTest, AWizardResultFollowingTheMouseJoinsADetailsFrameAndLeavesItAgain)
{
    // A detail (scale 2) whose frame covers x 1.2 .. 4.8, y 1.2 .. 4.8.
    auto* detail = new CFloorPlanDetail(&m_Project, true, 48.0, 48.0);
    detail->m_DetailScale = 2.0;
    m_Project.InsertComponent(detail, nullptr);
    auto* frame = new CBuildTestBox(&m_Project, {3.0, 3.0}, 1.8);
    frame->m_pHost = detail;
    frame->m_Configuration = CFloorPlanDetail::DetailAreaKind;
    m_Project.InsertComponent(frame, nullptr);
    m_Project.ResetUndo();
    Move(ToPx(5.0), ToPx(3.0));
    Command(35002);
    ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModePlaceBuild);
    auto* a = static_cast<CComponent*>(m_Project.m_ComponentArray[2]);
    auto* b = static_cast<CComponent*>(m_Project.m_ComponentArray[3]);
    EXPECT_EQ(FindConnection(frame, a), nullptr);

    Move(ToPx(1.5), ToPx(1.5)); // a (1.7, 1.7), b (3.7, 2.7): inside
    EXPECT_NE(FindConnection(frame, a), nullptr);
    EXPECT_NE(FindConnection(frame, b), nullptr);
    EXPECT_DOUBLE_EQ(a->m_ZoomFactor, 2.0);

    Move(ToPx(6.0), ToPx(4.0)); // out of the frame again
    EXPECT_EQ(FindConnection(frame, a), nullptr);
    EXPECT_EQ(FindConnection(frame, b), nullptr);
    EXPECT_DOUBLE_EQ(a->m_ZoomFactor, 1.0);
    EXPECT_DOUBLE_EQ(b->m_ZoomFactor, 1.0);
}

TEST_F(ViewBuildTest, EscapeWhilePlacingAWizardResultTakesTheWholeGroupOut)
{
    AddBox({8.0, 6.0});
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();
    Move(ToPx(5.0), ToPx(3.0));
    Command(35000);
    ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModePlaceBuild);
    Move(ToPx(5.5), ToPx(3.5));
    Escape();
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(m_Project.CanRedo());
}

TEST_F(ViewBuildTest, AWizardThatBuildsNothingOrIsNotInstalledChangesNothing)
{
    struct Case {
        const char* name;
        bool installed, build, stray;
    };
    const Case cases[] = {
        {"cancelled on its first page", true, false, false},
        // An object made in the scratch project but never put in an assembly dies with it.
        {"cancelled after a stray object", true, false, true},
        {"no wizard sheets in this program", false, true, false},
    };
    CBuildTestBox* kept = AddBox({8.0, 6.0});
    m_Project.RequestNewUndoStep();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_Wizard = WizardRun();
        g_Wizard.build = k.build;
        g_Wizard.strayObject = k.stray;
        CQuorvexView::s_RunInsertWizard = k.installed ? RunTestWizard : nullptr;
        const int steps = UndoSteps();
        m_View.SendMessage(WM_COMMAND, 32824, 0); // a running mode is left alone
        const int mode = m_View.GetEditMode();
        for (UINT id = 35000; id <= 35009; ++id)
            Command(id);
        EXPECT_EQ(g_Wizard.runs, k.installed ? 10 : 0);
        EXPECT_EQ(m_View.GetEditMode(), mode);
        ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
        EXPECT_EQ(m_Project.m_ComponentArray[0], kept);
        EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
        EXPECT_EQ(UndoSteps(), steps);
        m_View.SetEditMode(CQuorvexView::ModeSelect);
    }
}

TEST_F(ViewBuildTest, WizardCommandsAreEnabledOnlyWhileTheProjectCanBeEdited)
{
    for (UINT id = 35000; id <= 35009; ++id)
        EXPECT_TRUE(UpdateEnabled(id)) << id;
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    for (UINT id = 35000; id <= 35009; ++id)
        EXPECT_FALSE(UpdateEnabled(id)) << id;
    Command(35002);
    EXPECT_EQ(g_Wizard.runs, 0);
    m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
}

// ---- Insert Duplicate Schematic Component

TEST_F(ViewBuildTest, DuplicateUpdateTrialLeavesNothingBehind)
{
    CBuildTestBox* unit = AddBox({2.0, 2.0});
    unit->m_bIntegralController = true;
    CBuildTestBox* plain = AddBox({5.0, 2.0});
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();

    struct Case {
        const char* name;
        CProjectDispObj* selected;
        bool enabled;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"a component with a companion to make", unit, true},
        {"a component without one", plain, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m_View.Select(k.selected, false);
        // The menu is refreshed many times; each trial makes and frees its companions.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(UpdateEnabled(32861), k.enabled);
        EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 2);
        EXPECT_EQ(m_Project.m_PhysicalConnectionArray.GetSize(), 0);
        EXPECT_EQ(m_View.m_BuildObjectArray.GetSize(), 0);
        EXPECT_EQ(m_View.m_BuildConnectionArray.GetSize(), 0);
        EXPECT_EQ(UndoSteps(), steps);
    }
    m_View.Select(unit, false);
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    EXPECT_FALSE(UpdateEnabled(32861));
    m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
}

TEST_F(ViewBuildTest, DuplicateMakesTheOutermostHostsCompanionWhichFollowsTheMouse)
{
    CBuildTestBox* unit = AddBox({2.0, 2.0});
    unit->m_bIntegralController = true;
    // An accessory of the unit is selected: the command works on the unit.
    auto* accessory = new CBuildTestBox(&m_Project, {2.5, 2.0});
    accessory->m_pHost = unit;
    accessory->m_Configuration = 3;
    m_Project.InsertComponent(accessory, nullptr);
    m_Project.RequestNewUndoStep();
    const int steps = UndoSteps();
    Move(ToPx(4.0), ToPx(3.0));
    m_View.Select(accessory, false);
    Command(32861);

    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
    CComponent* companion = m_Project.m_ComponentArray[2];
    EXPECT_EQ(companion->m_pHost, unit);
    EXPECT_EQ(companion->m_Configuration, AccessoryKind::IntegralController);
    // One component: it is inserted like any other and follows the mouse in mode 16.
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertComponent);
    EXPECT_EQ(m_View.GetPendingComponent(), companion);
    Move(ToPx(4.5), ToPx(3.5));
    EXPECT_TRUE(NearPt(companion->GetPosition(), {4.5, 3.5}));
    ViewTestKit::Click(m_View, ToPx(4.5), ToPx(3.5));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(UndoSteps(), steps + 1);

    // The unit has its companion now: the command offers nothing more.
    m_View.Select(unit, false);
    EXPECT_FALSE(UpdateEnabled(32861));
    Command(32861);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 3);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 2);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 3);
    EXPECT_TRUE(NearPt(m_Project.m_ComponentArray[2]->GetPosition(), {4.5, 3.5}));
}

TEST_F(ViewBuildTest, AnInsertedComponentsCompanionIsPlacedAfterIt)
{
    Move(ToPx(1.0), ToPx(1.0));
    const int steps = UndoSteps();
    auto* unit = new CBuildTestBox(&m_Project, {0.0, 0.0});
    unit->m_bIntegralController = true;
    m_View.BeginInsertComponent(unit);
    // The companion waits in the insertion buffers, ended by a null entry in both.
    ASSERT_EQ(m_View.m_BuildObjectArray.GetSize(), 2);
    EXPECT_NE(m_View.m_BuildObjectArray[0], nullptr);
    EXPECT_EQ(m_View.m_BuildObjectArray[1], nullptr);
    ASSERT_EQ(m_View.m_BuildConnectionArray.GetSize(), 1);
    EXPECT_EQ(m_View.m_BuildConnectionArray[0], nullptr);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);

    Move(ToPx(2.0), ToPx(2.0));
    ViewTestKit::Click(m_View, ToPx(2.0), ToPx(2.0));
    // The unit is placed; its companion now follows the mouse.
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 2);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertComponent);
    CComponent* companion = m_View.GetPendingComponent();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->m_pHost, unit);
    Move(ToPx(3.0), ToPx(2.0));
    ViewTestKit::Click(m_View, ToPx(3.0), ToPx(2.0));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_TRUE(NearPt(companion->GetPosition(), {3.0, 2.0}));
    EXPECT_TRUE(NearPt(unit->GetPosition(), {2.0, 2.0}));
    // The unit's step and the companion's.
    EXPECT_EQ(UndoSteps(), steps + 2);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
}

TEST_F(ViewBuildTest, EscapeBeforeTheComponentIsPlacedFreesItsWaitingCompanion)
{
    const int steps = UndoSteps();
    auto* unit = new CBuildTestBox(&m_Project, {0.0, 0.0});
    unit->m_bIntegralController = true;
    m_View.BeginInsertComponent(unit);
    ASSERT_EQ(m_View.m_BuildObjectArray.GetSize(), 2);
    Move(ToPx(2.0), ToPx(2.0));
    Escape();
    // Under the leak checker a companion left in the buffers fails the run.
    EXPECT_EQ(m_View.m_BuildObjectArray.GetSize(), 0);
    EXPECT_EQ(m_View.m_BuildConnectionArray.GetSize(), 0);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(UndoSteps(), steps);
}
