// A hydronic pipe drawn to or from a hydronic load's inlet gets a circulator pump in front of
// the load under the primary-secondary design option; a part whose family the program lacks is
// left out and the pipe is drawn as usual.
#include "model/CConnectInfo.h"
#include "view/InsertCommandTable.h"
#include "view/tests/BuildTestKit.h"

#include <vector>

using namespace BuildTestKit;

namespace {

// A load whose port 0 takes hydronic flow in, and whose port 1 lets it out.
class CAutoTestLoad : public CBuildTestBox {
public:
    using CBuildTestBox::CBuildTestBox;
    bool IsHydronicLoadAt(int, int port) const override { return port == 0; }
};

// A project whose connection table says that flow enters the load's port 0 in both seasons.
class CAutoTestProject : public CProject {
public:
    CAutoTestProject() : CProject(ProjectTestKit::TestDocument())
    {
        m_Record.m_FlowRole[0] = ConnectFlow::Enters;
        m_Record.m_FlowRole[1] = ConnectFlow::Enters;
    }
    int FindConnectInfo(const CComponent* component, int port) const override
    {
        return component && component == m_pLoad && port == 0 ? 0 : -1;
    }
    CConnectInfo* GetConnectInfo(int handle) override { return handle == 0 ? &m_Record : nullptr; }

    const CComponent* m_pLoad = nullptr;
    CConnectInfo m_Record;
};

std::vector<double> g_PumpCodes;

// The pump family's builder as the view sees it: a box whose port 0 lies right and port 1 left.
CComponent* BuildTestCirculator(CProject* project, const InsertVariant& codes)
{
    g_PumpCodes.assign(codes.m_Codes.begin(), codes.m_Codes.begin() + codes.m_Count);
    auto* pump = new CBuildTestBox(project, {0.0, 0.0});
    pump->AddPort(PortDirection::Right);
    pump->AddPort(PortDirection::Left);
    return pump;
}

class ViewAutoInsertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuorvexView::s_bOffscreenDrawing = false;
        CQuorvexView::s_pMakeConnector = MakeBuildTestPipe;
        g_PumpCodes.clear();
        m_Project.m_SchematicScale = 1.0;
        ViewTestKit::ShowSheets(m_View, m_Project);
        // A source at (1, 2) with its port right at 1.25; the load at (5, 2), inlet left at 4.75;
        // both are picked within 0.3 in, so their ports lie on them.
        m_Source = new CBuildTestBox(&m_Project, {1.0, 2.0}, 0.3);
        m_Source->AddPort(PortDirection::Right);
        m_Project.InsertComponent(m_Source, nullptr);
        m_Load = new CAutoTestLoad(&m_Project, {5.0, 2.0}, 0.3);
        m_Load->AddPort(PortDirection::Left, ConnectionType::Hydronic, PortFlowRole::Inlet);
        m_Load->AddPort(PortDirection::Right, ConnectionType::Hydronic, PortFlowRole::Outlet);
        m_Project.InsertComponent(m_Load, nullptr);
        m_Project.m_pLoad = m_Load;
        m_Project.ResetUndo();
    }
    void TearDown() override
    {
        CQuorvexView::s_bOffscreenDrawing = true;
        CQuorvexView::s_pMakeConnector = nullptr;
        InsertCommandTable::RegisterInsertFactory("CPump", nullptr);
    }
    void ClickAt(const CPointD& p) { ViewTestKit::Click(m_View, ToPx(p.x), ToPx(p.y)); }
    CComponent* FindAddedPart() const
    {
        for (CComponent* c : m_Project.m_ComponentArray)
            if (c != m_Source && c != m_Load)
                return c;
        return nullptr;
    }

    CAutoTestProject m_Project;
    CQuorvexView m_View;
    CBuildTestBox* m_Source = nullptr;
    CAutoTestLoad* m_Load = nullptr;
};

} // namespace

TEST_F(ViewAutoInsertTest, FinishingOnALoadInletPutsACirculatorInFrontOfIt)
{
    struct Case {
        const char* name;
        DWORD options;
        bool builder; // the pump family is part of the program
        bool pump;
    };
    const Case cases[] = {
        {"primary-secondary design", ProjectOption::PrimarySecondaryDesign, true, true},
        {"no pump family", ProjectOption::PrimarySecondaryDesign, false, false},
        {"option clear", 0, true, false},
        // The mixing block's family is not part of the program: the pipe ends on the load.
        {"injection design", ProjectOption::InjectionSecondaryDesign, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        while (m_Project.m_ConnectorArray.GetSize() > 0)
            m_Project.RemoveObject(m_Project.m_ConnectorArray[0]);
        if (CComponent* old = FindAddedPart())
            m_Project.RemoveObject(old);
        m_Project.ResetUndo();
        m_Project.m_OptionFlags =
            (m_Project.m_OptionFlags & ~(ProjectOption::PrimarySecondaryDesign | ProjectOption::InjectionSecondaryDesign)) |
            k.options;
        InsertCommandTable::RegisterInsertFactory("CPump", k.builder ? BuildTestCirculator : nullptr);
        g_PumpCodes.clear();
        const int steps = m_Project.m_CurrentUndoLevel;

        m_View.SendMessage(WM_COMMAND, 32824, 0);
        ClickAt({1.25, 2.0}); // the source's port
        ClickAt({4.75, 2.0}); // the load's inlet

        CComponent* pump = FindAddedPart();
        m_Project.CloseUndoStep();
        EXPECT_EQ(m_Project.m_CurrentUndoLevel, steps + 1);
        if (!k.pump) {
            EXPECT_EQ(pump, nullptr);
            ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 1);
            EXPECT_EQ(m_Project.m_ConnectorArray[0]->m_pEndComponent, m_Load);
            continue;
        }
        ASSERT_NE(pump, nullptr);
        // Pump type 8 on a hydronic connection without recirculation: codes 0, 0, 8.
        EXPECT_EQ(g_PumpCodes, (std::vector<double>{0.0, 0.0, 8.0}));
        // The load's inlet faces 1: the pump is mirrored (operation 4) and its port 1 lies
        // 0.2 in left of the inlet, at (4.55, 2).
        EXPECT_TRUE(NearPt(pump->GetPortPosition(1), {4.55, 2.0}));
        EXPECT_EQ(pump->GetPortDirection(1), PortDirection::Right);
        ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 2);
        CConnector* z = m_Project.m_ConnectorArray[0];
        CConnector* next = m_Project.m_ConnectorArray[1];
        EXPECT_EQ(z->m_pStartComponent, m_Source);
        EXPECT_EQ(z->m_pEndComponent, pump);
        EXPECT_EQ(z->m_nEndPort, 0);
        EXPECT_EQ(next->m_pStartComponent, pump);
        EXPECT_EQ(next->m_nStartPort, 1);
        EXPECT_EQ(next->m_pEndComponent, m_Load);
        EXPECT_EQ(next->m_nEndPort, 0);
        // One step takes the pipes and the pump back.
        m_Project.Undo();
        EXPECT_EQ(FindAddedPart(), nullptr);
        EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
    }
}

TEST_F(ViewAutoInsertTest, StartingAtALoadInletDrawsOnFromTheCirculator)
{
    m_Project.m_OptionFlags |= ProjectOption::PrimarySecondaryDesign;
    InsertCommandTable::RegisterInsertFactory("CPump", BuildTestCirculator);
    m_View.SendMessage(WM_COMMAND, 32824, 0);
    ClickAt({4.75, 2.0});
    CComponent* pump = FindAddedPart();
    ASSERT_NE(pump, nullptr);
    ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 2);
    // The pipe from the inlet ends on the pump's port 1; the one being drawn leaves its port 0.
    CConnector* made = m_Project.m_ConnectorArray[0];
    EXPECT_EQ(made->m_pStartComponent, m_Load);
    EXPECT_EQ(made->m_pEndComponent, pump);
    EXPECT_EQ(made->m_nEndPort, 1);
    CConnector* drawn = m_View.GetPendingConnector();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->m_pStartComponent, pump);
    EXPECT_EQ(drawn->m_nStartPort, 0);
    // Escape takes the whole start back.
    m_View.SendMessage(WM_COMMAND, 32815, 0);
    EXPECT_EQ(FindAddedPart(), nullptr);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
}

namespace {

std::vector<double> g_BlockCodes;

// The mixing block as the view sees it: ports 0 (right), 1 (left) and 2 (top).
CComponent* BuildTestMixingBlock(CProject* project, const InsertVariant& codes)
{
    g_BlockCodes.assign(codes.m_Codes.begin(), codes.m_Codes.begin() + codes.m_Count);
    auto* block = new CBuildTestBox(project, {0.0, 0.0});
    block->AddPort(PortDirection::Right);
    block->AddPort(PortDirection::Left);
    block->AddPort(PortDirection::Top);
    return block;
}

} // namespace

TEST_F(ViewAutoInsertTest, TheInjectionDesignPutsAMixingBlockInFrontOfALoadWhoseOutletIsFree)
{
    m_Project.m_OptionFlags |= ProjectOption::InjectionSecondaryDesign;
    InsertCommandTable::RegisterInsertFactory("CSemmetMixingBlock", BuildTestMixingBlock);
    m_View.SendMessage(WM_COMMAND, 32824, 0);
    ClickAt({1.25, 2.0});
    ClickAt({4.75, 2.0});
    InsertCommandTable::RegisterInsertFactory("CSemmetMixingBlock", nullptr);

    CComponent* block = FindAddedPart();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(g_BlockCodes, (std::vector<double>{1.0, 2.0}));
    // The inlet faces 1 and the outlet 2: no turn; the block's port 1 lies 1 in (the
    // schematic scale) left of the inlet, at (3.75, 2).
    EXPECT_TRUE(NearPt(block->GetPortPosition(1), {3.75, 2.0}));
    ASSERT_EQ(m_Project.m_ConnectorArray.GetSize(), 3);
    CConnector* z = m_Project.m_ConnectorArray[0];
    CConnector* toOutlet = m_Project.m_ConnectorArray[1];
    CConnector* toInlet = m_Project.m_ConnectorArray[2];
    EXPECT_EQ(z->m_pEndComponent, block);
    EXPECT_EQ(z->m_nEndPort, 2);
    EXPECT_EQ(toOutlet->m_pStartComponent, block);
    EXPECT_EQ(toOutlet->m_nStartPort, 0);
    EXPECT_EQ(toOutlet->m_pEndComponent, m_Load);
    EXPECT_EQ(toOutlet->m_nEndPort, 1);
    EXPECT_EQ(toInlet->m_pStartComponent, block);
    EXPECT_EQ(toInlet->m_nStartPort, 1);
    EXPECT_EQ(toInlet->m_pEndComponent, m_Load);
    EXPECT_EQ(toInlet->m_nEndPort, 0);
}
