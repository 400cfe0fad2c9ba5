// The view's insert-command marks and its project tools (floor-plan scale, colour scheme,
// schematic grid, manual recalculation), driven through the view's command routing.
#include "model/CComponent.h"
#include "model/ClassTags.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/CProfileStore.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/ui/CCmdUI.h"
#include "view/CQuorvexView.h"
#include "view/tests/ViewTestKit.h"

#include <gtest/gtest.h>

using namespace ViewTestKit;

namespace {

// A component standing in for a family's class: its tag and the variant codes the family's
// reader would find in it.
class CVariantHolder : public CComponent {
public:
    CVariantHolder(CProject* project, WORD tag, std::vector<double> codes)
        : CComponent(project), m_Codes(std::move(codes))
    {
        m_ClassTag = tag;
    }
    std::vector<double> m_Codes;
};

bool ReadHolderVariant(const CComponent* component, InsertVariant& out)
{
    const auto* holder = static_cast<const CVariantHolder*>(component);
    out.m_Count = static_cast<int>(holder->m_Codes.size());
    for (int k = 0; k < out.m_Count; ++k)
        out.m_Codes[k] = holder->m_Codes[k];
    return true;
}

class ViewInsertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_View.SetProject(&m_Project);
        CreateWindowOf(m_View, 640, 480);
        m_Project.ResetUndo();
    }
    void TearDown() override { m_View.m_PendingArray.RemoveAll(); }

    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&m_View, true);
        return ui;
    }
    void LockEditing() { m_Project.m_OptionFlags |= ProjectOption::PreventModification; }

    // A project that records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
    CQuorvexView m_View;
};

} // namespace

TEST_F(ViewInsertTest, FamilyCommandsEnableWhenTheirDecoderAccepts)
{
    struct Case {
        const char* name;
        UINT id;
        bool locked;
        bool enabled;
    };
    const Case cases[] = {
        {"hydronic circulator", 37158, false, true},
        {"menu-only pump variant", 37161, false, false},
        {"Varnick valve", 38350, false, false},
        {"space connection position 5", 49805, false, false},
        {"window", 32916, false, true},
        {"locked project", 37158, true, false},
        {"locked project, window", 32916, true, false},
    };
    for (const Case& c : cases) {
        m_Project.m_OptionFlags &= ~ProjectOption::PreventModification;
        if (c.locked)
            LockEditing();
        const CCmdUI ui = Update(c.id);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.name;
        EXPECT_EQ(ui.m_nCheck, 0) << c.name;
    }
}

TEST_F(ViewInsertTest, TheVariantBeingPlacedIsMarked)
{
    InsertCommandTable::RegisterVariantReader(ComponentType::Pump, ReadHolderVariant);
    // A hydronic circulator (medium 0, booster service 0, type 8) following the mouse.
    CVariantHolder pump(&m_Project, ClassTag::Pump, {0, 1, 8});
    CVariantHolder quillet(&m_Project, GetComponentTypeClassTag(ComponentType::Quillet), {});
    struct Case {
        const char* name;
        std::vector<CVariantHolder*> pending;
        int mode;
        UINT id;
        int mark;
    };
    const Case cases[] = {
        // The service is not compared: 37158 is (0, 0, 8), the holder says service 1.
        {"same medium and type", {&pump}, 16, 37158, 1},
        {"other pump type", {&pump}, 16, 37157, 0},
        {"domestic pump of the same type", {&pump}, 16, 37174, 0},
        {"family without outputs marks its class", {&quillet}, 16, 37850, 1},
        {"not in the insert mode", {&pump}, 0, 37158, 0},
        {"family of another class", {&pump}, 16, 38108, 0},
        // Only a single component is being placed: a group that follows the mouse marks nothing.
        {"two objects follow the mouse", {&pump, &quillet}, 16, 37158, 0},
        {"nothing follows the mouse", {}, 16, 37158, 0},
    };
    for (const Case& c : cases) {
        m_View.m_PendingArray.RemoveAll();
        for (CVariantHolder* holder : c.pending)
            m_View.m_PendingArray.Add(holder);
        m_View.m_nEditMode = c.mode;
        const CCmdUI ui = Update(c.id);
        EXPECT_TRUE(ui.m_bEnabled) << c.name;
        EXPECT_EQ(ui.m_nCheck, c.mark) << c.name;
    }
    m_View.m_nEditMode = 0;
    InsertCommandTable::RegisterVariantReader(ComponentType::Pump, nullptr);
}

TEST_F(ViewInsertTest, FamilyWithoutABuilderIsRefusedWithAMessage)
{
    // No family registers a builder in this program: a family command decodes, says that the
    // component cannot be inserted, and neither inserts nor records itself.
    CMessageBoxRecorder messages;
    const INT_PTR components = m_Project.m_ComponentArray.GetSize();
    Command(37158);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], CString("This kind of component cannot be inserted yet."));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), components);
    EXPECT_TRUE(m_Project.IsUndoStepEmpty());
    EXPECT_EQ(m_View.m_nRepeatInsertId, 0);
    EXPECT_FALSE(Update(33574).m_bEnabled);
    // A refused decoder shows nothing: the menu-only pump item.
    Command(37161);
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(ViewInsertTest, FloorPlanScalingIsOneUndoableStep)
{
    // The default scale is 1/4" : 1' (1/48); 35152 sets 3/32" : 1' = 1/128 = 0.0078125.
    ASSERT_DOUBLE_EQ(m_Project.m_FloorPlanScale, 1.0 / 48);
    EXPECT_EQ(Update(35155).m_nCheck, 1);
    EXPECT_EQ(Update(35152).m_nCheck, 0);
    int updates = m_View.GetUpdateCount();
    Command(35152);
    EXPECT_EQ(m_Project.m_FloorPlanScale, 0.0078125);
    EXPECT_EQ(m_View.GetUpdateCount(), updates + 1); // the view redraws
    EXPECT_EQ(Update(35152).m_nCheck, 1);
    EXPECT_EQ(Update(35155).m_nCheck, 0);
    ASSERT_TRUE(m_Project.CanUndo());
    m_Project.Undo();
    EXPECT_DOUBLE_EQ(m_Project.m_FloorPlanScale, 1.0 / 48);

    // The metric scales: 35167 is 1 : 10. Choosing it again is a step of its own that undoes
    // to the same scale.
    Command(35167);
    EXPECT_EQ(m_Project.m_FloorPlanScale, 0.1);
    m_Project.CloseUndoStep();
    const int steps = m_Project.m_CurrentUndoLevel;
    Command(35167);
    m_Project.CloseUndoStep();
    EXPECT_EQ(m_Project.m_CurrentUndoLevel, steps + 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_FloorPlanScale, 0.1);
    // Past the table: nothing changes, the view does not redraw and the item is disabled.
    updates = m_View.GetUpdateCount();
    Command(35170);
    EXPECT_EQ(m_Project.m_FloorPlanScale, 0.1);
    EXPECT_EQ(m_View.GetUpdateCount(), updates);
    EXPECT_FALSE(Update(35170).m_bEnabled);
    // A locked project keeps its scale.
    LockEditing();
    Command(35150);
    EXPECT_EQ(m_Project.m_FloorPlanScale, 0.1);
    EXPECT_EQ(m_View.GetUpdateCount(), updates);
    EXPECT_FALSE(Update(35150).m_bEnabled);
}

TEST_F(ViewInsertTest, SchematicScalingIsOneUndoableStepThatMovesTheSymbols)
{
    // The custom factor's dialog stand-in, taken out again however the test ends.
    struct AskerAside {
        ~AskerAside() { CQuorvexView::s_pAskSchematicScale = nullptr; }
    } aside;
    auto* component = new CComponent(&m_Project);
    component->m_Position = CPointD(10.0, 20.0);
    m_Project.InsertComponent(component, nullptr);
    m_Project.ResetUndo();

    // 35106 is 200 %: the factor 1 -> 2 doubles every schematic position.
    EXPECT_EQ(Update(35103).m_nCheck, 1);
    int updates = m_View.GetUpdateCount();
    Command(35106);
    EXPECT_EQ(m_Project.m_SchematicScale, 2.0);
    EXPECT_EQ(component->m_Position.x, 20.0);
    EXPECT_EQ(component->m_Position.y, 40.0);
    EXPECT_EQ(m_View.GetUpdateCount(), updates + 1); // the view redraws
    EXPECT_EQ(Update(35106).m_nCheck, 1);
    EXPECT_EQ(Update(35103).m_nCheck, 0);
    // One undo gives back the factor and the positions.
    ASSERT_TRUE(m_Project.CanUndo());
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_SchematicScale, 1.0);
    EXPECT_EQ(component->m_Position.x, 10.0);
    EXPECT_EQ(component->m_Position.y, 20.0);

    // The unused position, the ids past Custom... and Custom... without a dialog change nothing.
    updates = m_View.GetUpdateCount();
    for (UINT id : {35104u, 35112u, 35119u, 35111u}) {
        Command(id);
        EXPECT_EQ(m_Project.m_SchematicScale, 1.0) << id;
        EXPECT_EQ(m_View.GetUpdateCount(), updates) << id;
    }
    // Custom... sets the factor the user enters (1.25 -> 12.5, 25) and then carries the mark;
    // a cancelled dialog changes nothing.
    CQuorvexView::s_pAskSchematicScale = [](CProject*, double& scale) {
        scale = 1.25;
        return true;
    };
    Command(35111);
    EXPECT_EQ(m_Project.m_SchematicScale, 1.25);
    EXPECT_EQ(component->m_Position.x, 12.5);
    EXPECT_EQ(Update(35111).m_nCheck, 1);
    CQuorvexView::s_pAskSchematicScale = [](CProject*, double&) { return false; };
    Command(35111);
    EXPECT_EQ(m_Project.m_SchematicScale, 1.25);
    // A factor that is no positive number is refused.
    CQuorvexView::s_pAskSchematicScale = [](CProject*, double& scale) {
        scale = 0.0;
        return true;
    };
    Command(35111);
    EXPECT_EQ(m_Project.m_SchematicScale, 1.25);
    EXPECT_EQ(component->m_Position.x, 12.5);
    // A locked project keeps its factor.
    LockEditing();
    Command(35103);
    EXPECT_EQ(m_Project.m_SchematicScale, 1.25);
}

TEST_F(ViewInsertTest, ColourSchemeIsOneUndoableStep)
{
    const int updates = m_View.GetUpdateCount();
    Command(35251);
    EXPECT_EQ(m_Project.m_ColourScheme, 1);
    EXPECT_EQ(m_View.GetUpdateCount(), updates + 1); // the view redraws
    EXPECT_EQ(Update(35251).m_nCheck, 1);
    // Choosing the scheme already set still records a step.
    Command(35251);
    EXPECT_EQ(m_Project.m_ColourScheme, 1);
    Command(35252);
    EXPECT_EQ(m_Project.m_ColourScheme, 2);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ColourScheme, 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ColourScheme, 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ColourScheme, 0);
    // 35253-35259 change nothing, and neither does a locked project.
    Command(35253);
    EXPECT_EQ(m_Project.m_ColourScheme, 0);
    LockEditing();
    Command(35252);
    EXPECT_EQ(m_Project.m_ColourScheme, 0);
    EXPECT_FALSE(Update(35252).m_bEnabled);
}

TEST_F(ViewInsertTest, GridAndManualRecalculationSwitches)
{
    const BYTE grid = m_Project.m_bDisplayGridSchematic;
    Command(32926);
    EXPECT_NE(m_Project.m_bDisplayGridSchematic, grid);
    EXPECT_EQ(Update(32926).m_nCheck, m_Project.m_bDisplayGridSchematic ? 1 : 0);

    const bool manual = (m_Project.m_OptionFlags & ProjectOption::ManualRecalculation) != 0;
    Command(32839);
    EXPECT_NE((m_Project.m_OptionFlags & ProjectOption::ManualRecalculation) != 0, manual);
    Command(32839);
    EXPECT_EQ((m_Project.m_OptionFlags & ProjectOption::ManualRecalculation) != 0, manual);

    // Switching manual mode off with a calculation pending calculates at once.
    m_Project.SetManualCalculation(true);
    m_Project.m_bRecalculationNeeded = true;
    Command(32839);
    EXPECT_EQ(m_Project.m_OptionFlags & ProjectOption::ManualRecalculation, 0u);
    EXPECT_FALSE(m_Project.m_bRecalculationNeeded);
}

TEST(ShapeDefaults, WrittenAndReadBackKeepingWhatIsAbsent)
{
    TempFolder temp;
    CProfileStore store;
    store.SetRootFolder(CString((temp / "profile").string()));
    store.SetRegistryKey("Quorvex, Inc.");
    store.SetProfileName("Vantrel Designer\\3.4");
    ASSERT_TRUE(store.CreateBranch());
    const CQuorvexView::ShapeDefaults saved = CQuorvexView::s_ShapeDefaults;

    CQuorvexView::s_ShapeDefaults = {0.025, RGB(10, 20, 30), RGB(200, 100, 50), false};
    CQuorvexView::ExchangeShapeDefaults(true, store);
    // RGB(10, 20, 30) = 0x1E140A = 1971210 and RGB(200, 100, 50) = 0x3264C8 = 3302600.
    EXPECT_EQ(store.GetProfileString("Project Shape", "Line Width"), "0.025");
    EXPECT_EQ(store.GetProfileString("Project Shape", "Line Color"), "1971210");
    EXPECT_EQ(store.GetProfileString("Project Shape", "Fill Color"), "3302600");
    EXPECT_EQ(store.GetProfileInt("Project Shape", "Is On Top", 9), 0u);

    CQuorvexView::s_ShapeDefaults = {};
    CQuorvexView::ExchangeShapeDefaults(false, store);
    EXPECT_EQ(CQuorvexView::s_ShapeDefaults.m_LineWidth, 0.025);
    EXPECT_EQ(CQuorvexView::s_ShapeDefaults.m_LineColour, RGB(10, 20, 30));
    EXPECT_EQ(CQuorvexView::s_ShapeDefaults.m_FillColour, RGB(200, 100, 50));
    EXPECT_FALSE(CQuorvexView::s_ShapeDefaults.m_bOnTop);

    // "Is On Top" = 2 and an empty line width keep the current values.
    store.WriteProfileInt("Project Shape", "Is On Top", 2);
    store.WriteProfileString("Project Shape", "Line Width", "");
    CQuorvexView::s_ShapeDefaults.m_bOnTop = true;
    CQuorvexView::s_ShapeDefaults.m_LineWidth = 0.5;
    CQuorvexView::ExchangeShapeDefaults(false, store);
    EXPECT_TRUE(CQuorvexView::s_ShapeDefaults.m_bOnTop);
    EXPECT_EQ(CQuorvexView::s_ShapeDefaults.m_LineWidth, 0.5);
    EXPECT_EQ(CQuorvexView::s_ShapeDefaults.m_LineColour, RGB(10, 20, 30));

    CQuorvexView::s_ShapeDefaults = saved;
}
