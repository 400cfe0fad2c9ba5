// Inserting components from their family commands with the families built into the program:
// the codes each command gives the new component, placing it with a click as one undo step,
// the menu marks of the variant being placed, and the refusal of families not built yet.
#include "app/InsertFamilyBuilders.h"
#include "app/AppResources.h"
#include "app/CMainFrame.h"
#include "components/pumps/CPump.h"
#include "components/pumps/RegisterPumps.h"
#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "components/specialties/RegisterSpecialties.h"
#include "model/CComponent.h"
#include "model/CFloorPlanDetail.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/DocumentViews.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/tests/ProjectTestKit.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"
#include "view/InsertCommandTable.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* NotInsertable = "This kind of component cannot be inserted yet.";

template <class T> int TypeIf(const CComponent* component)
{
    const auto* typed = dynamic_cast<const T*>(component);
    return typed ? typed->m_Type : -1;
}

class InsertFamilyBuildersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSpecialties();
        RegisterPumps();
        RegisterInsertFamilies();
        m_View.SetProject(&m_Project);
        m_View.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 1);
        m_Project.ResetUndo();
    }

    void Command(UINT id) { m_View.SendMessage(WM_COMMAND, id); }
    void MoveTo(int x, int y) { m_View.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    void Click(int x, int y)
    {
        m_View.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        m_View.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    int Mark(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&m_View, true);
        return ui.m_nCheck;
    }
    // The steps a user could undo now.
    int UndoSteps()
    {
        m_Project.CloseUndoStep();
        return m_Project.m_CurrentUndoLevel;
    }

    CMessageBoxRecorder m_Messages;
    // The project outlives the view, which keeps pointers into it.
    // The project's stand-in document is no real document: while the test runs, a project tells
    // no document handler an application of an earlier test may have left installed.
    ProjectTestKit::DocumentHandlersAside m_HandlersAside;
    CProject m_Project{ProjectTestKit::TestDocument()};
    CQuorvexView m_View;
};

} // namespace

TEST_F(InsertFamilyBuildersTest, PumpCommandsBuildThePumpTheirItemNames)
{
    struct Case {
        const char* name;
        UINT id;
        BYTE medium;
        bool recirculation;
        BYTE type;
    };
    const Case cases[] = {
        // 37150 + 3: the hydronic run gives the position as the type.
        {"hydronic vertical close-coupled inline", 37153, 0, false, 3},
        {"hydronic Other", 37150, 0, false, 0},
        // Domestic runs list the types 0, 3, 5, 6, 8, 9: position 1 is type 3.
        {"domestic booster, vertical close-coupled inline", 37181, 18, false, 3},
        {"domestic recirculation, vertical close-coupled inline", 37171, 18, true, 3},
        // Position 4 of the domestic list: the circulator, 8.
        {"domestic recirculation circulator", 37174, 18, true, 8},
    };
    for (const Case& c : cases) {
        Command(c.id);
        auto* pump = dynamic_cast<CPump*>(m_View.GetPendingComponent());
        ASSERT_NE(pump, nullptr) << c.name;
        EXPECT_EQ(pump->m_Medium, c.medium) << c.name;
        EXPECT_EQ(pump->m_Recirculation, c.recirculation) << c.name;
        EXPECT_EQ(pump->m_PumpType, c.type) << c.name;
        EXPECT_EQ(m_View.m_nRepeatInsertId, static_cast<int>(c.id)) << c.name;
    }
    // Each command replaced the insertion before it: one pump is in the project.
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_TRUE(m_Messages.Entries().empty());
}

TEST_F(InsertFamilyBuildersTest, SpecialtyCommandsBuildTheirTypes)
{
    struct Case {
        const char* name;
        UINT id;
        int (*typeOf)(const CComponent*); // -1 when the component is of another class
        int type;
    };
    // Each run starts at its family's first id + 2 with type 0.
    const Case cases[] = {
        {"flow switch, first item", 50502, TypeIf<CFlowSwitch>, 0},
        {"flow switch, second item", 50503, TypeIf<CFlowSwitch>, 1},
        {"condensate neutralizer, first item", 53852, TypeIf<CCondensateNeutralizer>, 0},
        {"condensate neutralizer, last item", 53860, TypeIf<CCondensateNeutralizer>, 8},
        {"fluid filter, third item", 56204, TypeIf<CFluidFilter>, 2},
    };
    for (const Case& c : cases) {
        Command(c.id);
        CComponent* placed = m_View.GetPendingComponent();
        ASSERT_NE(placed, nullptr) << c.name;
        EXPECT_EQ(c.typeOf(placed), c.type) << c.name;
    }
}

TEST_F(InsertFamilyBuildersTest, PlenumAndSpaceCommandsBuildTheirVariants)
{
    struct Case {
        const char* name;
        UINT id;
        int plenumConfiguration; // -1: a space is expected
        BYTE ventilationMethod;
        BYTE occupancyType; // ventilation category, 0xFF none
        BYTE spaceType;     // 0xFF none
    };
    const Case cases[] = {
        {"air-handler plenum", 36000, 1, 0, 0, 0},
        {"rooftop-unit plenum", 36010, 7, 0, 0, 0},
        // 36850 + k: ventilation category k under the ventilation-rate method 6.
        {"first ventilation category", 36850, -1, 6, 0, 0xFF},
        {"last ventilation category", 36928, -1, 6, 78, 0xFF},
        // 36930 + k: space type k under the health-care method 7.
        {"first space type", 36930, -1, 7, 0xFF, 0},
        {"last space type", 37015, -1, 7, 0xFF, 85},
        {"Other space", 37020, -1, 5, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        Command(c.id);
        CComponent* pending = m_View.GetPendingComponent();
        ASSERT_NE(pending, nullptr) << c.name;
        EXPECT_EQ(m_View.m_nRepeatInsertId, static_cast<int>(c.id)) << c.name;
        if (c.plenumConfiguration >= 0) {
            auto* plenum = dynamic_cast<CPlenum*>(pending);
            ASSERT_NE(plenum, nullptr) << c.name;
            EXPECT_EQ(plenum->m_Configuration, c.plenumConfiguration) << c.name;
            continue;
        }
        auto* space = dynamic_cast<CSpace*>(pending);
        ASSERT_NE(space, nullptr) << c.name;
        EXPECT_EQ(space->m_VentilationMethod, c.ventilationMethod) << c.name;
        EXPECT_EQ(space->m_ASHRAE62Data.m_OccupancyType, c.occupancyType) << c.name;
        EXPECT_EQ(space->m_ASHRAE170Data.m_SpaceType, c.spaceType) << c.name;
    }
    EXPECT_TRUE(m_Messages.Entries().empty());
    // Gaps of the ranges insert nothing and say nothing.
    for (UINT gap : {36001u, 36929u, 37016u, 37021u}) {
        Command(gap);
        EXPECT_EQ(m_View.m_nRepeatInsertId, 37020) << gap;
    }
    EXPECT_TRUE(m_Messages.Entries().empty());
}

TEST_F(InsertFamilyBuildersTest, PlacingAnInsertedSpaceIsOneUndoStep)
{
    const int steps = UndoSteps();
    MoveTo(100, 100);
    Command(36930);
    CComponent* space = m_View.GetPendingComponent();
    ASSERT_NE(dynamic_cast<CSpace*>(space), nullptr);
    MoveTo(300, 200);
    Click(300, 200);
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_ComponentArray[0], space);
    EXPECT_EQ(UndoSteps(), steps + 1);
    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
}

TEST_F(InsertFamilyBuildersTest, ThePlenumOrSpaceBeingPlacedMarksItsItems)
{
    struct Case {
        const char* name;
        UINT inserted;
        UINT item;
        int mark;
    };
    const Case cases[] = {
        {"plenum of the same unit", 36010, 36010, 1},
        {"plenum of the other unit", 36010, 36000, 0},
        // A space under method 6 compares its ventilation category.
        {"the category chosen", 36860, 36860, 1},
        {"another category", 36860, 36861, 0},
        {"the space type of the same number", 36860, 36940, 0},
        {"Other, under method 6", 36860, 37020, 0},
        // Under method 7 it compares the space type.
        {"the space type chosen", 36940, 36940, 1},
        {"the category of the same number", 36940, 36860, 0},
        // Under any other method (Other gives 5) every item of the family is marked.
        {"Other marks Other", 37020, 37020, 1},
        {"Other marks a category", 37020, 36850, 1},
        {"Other marks a space type", 37020, 37015, 1},
        {"Other does not mark a plenum", 37020, 36000, 0},
    };
    for (const Case& c : cases) {
        Command(c.inserted);
        ASSERT_NE(m_View.GetPendingComponent(), nullptr) << c.name;
        EXPECT_EQ(Mark(c.item), c.mark) << c.name;
    }
}

TEST_F(InsertFamilyBuildersTest, PlacingAnInsertedPumpIsOneUndoStepThatUndoesExactly)
{
    const int steps = UndoSteps();
    MoveTo(100, 100);
    Command(37153);
    ASSERT_EQ(m_View.GetEditMode(), CQuorvexView::ModeInsertComponent);
    CComponent* pump = m_View.GetPendingComponent();
    ASSERT_NE(pump, nullptr);
    MoveTo(240, 192);
    Click(240, 192);

    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_View.GetPendingComponent(), nullptr);
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(m_Project.m_ComponentArray[0], pump);
    EXPECT_EQ(UndoSteps(), steps + 1);

    m_Project.Undo();
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(m_Project.m_ConnectorArray.GetSize(), 0);
    m_Project.Redo();
    ASSERT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    auto* again = dynamic_cast<CPump*>(m_Project.m_ComponentArray[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_PumpType, 3);
}

TEST_F(InsertFamilyBuildersTest, ThePumpBeingPlacedMarksItsItems)
{
    // With no insertion running nothing is marked.
    EXPECT_EQ(Mark(37171), 0);
    Command(37171);
    struct Case {
        const char* name;
        UINT id;
        int mark;
    };
    const Case cases[] = {
        {"the item chosen", 37171, 1},
        // Booster and recirculation items of one type are marked together.
        {"booster item of the same type", 37181, 1},
        {"another domestic type", 37172, 0},
        {"hydronic pump of the same type", 37153, 0},
        {"another family", 50503, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mark(c.id), c.mark) << c.name;
}

TEST_F(InsertFamilyBuildersTest, FamilyNotBuiltYetIsRefusedWithAMessage)
{
    const int steps = UndoSteps();
    Command(37153);
    Click(240, 192);
    const int placed = UndoSteps();
    ASSERT_EQ(placed, steps + 1);

    // A hydronic valve: its family has no classes in this build.
    Command(38108);
    ASSERT_EQ(m_Messages.Texts().size(), 1u);
    EXPECT_EQ(m_Messages.Texts()[0], CString(NotInsertable));
    EXPECT_EQ(m_View.GetEditMode(), CQuorvexView::ModeSelect);
    EXPECT_EQ(m_Project.m_ComponentArray.GetSize(), 1);
    EXPECT_EQ(UndoSteps(), placed);
    // The repeat command and the button's choice still name the pump.
    EXPECT_EQ(m_View.m_nRepeatInsertId, 37153);
}

TEST_F(InsertFamilyBuildersTest, EveryDecodedCommandInsertsOrIsRefused)
{
    // Each identifier a segment defines either starts placing a component of its family's class
    // or shows the one message; never both, never neither.
    int inserted = 0;
    for (const InsertSegment& segment : InsertCommandTable::Segments()) {
        for (UINT id = segment.m_First; id <= segment.m_Last; ++id) {
            const InsertFamily* family = InsertCommandTable::FindFamily(id);
            ASSERT_NE(family, nullptr) << id;
            m_Messages.Clear();
            Command(id);
            CComponent* pending = m_View.GetPendingComponent();
            const bool registered = InsertCommandTable::FindInsertFactory(family->m_ClassName) != nullptr;
            if (id >= 32916 && id <= 32918) {
                // Windows, doors and skylights have commands of their own: the object follows the
                // mouse (a skylight only under the Manual J load method).
                const bool accepted = id != 32917 || m_Project.m_LoadCalculationMethod == 0;
                EXPECT_EQ(m_View.GetPendingFloorPlanObj() != nullptr, accepted) << id;
                EXPECT_TRUE(m_Messages.Entries().empty()) << id;
            } else if (family->m_TypeId == ComponentType::FloorPlanDetail) {
                // So do the floor-plan detail frames.
                EXPECT_TRUE(pending && IsFloorPlanDetail(pending)) << id;
                EXPECT_TRUE(m_Messages.Entries().empty()) << id;
            } else if (registered) {
                ASSERT_NE(pending, nullptr) << id;
                EXPECT_NE(family->m_ClassTag, 0) << id;
                EXPECT_EQ(pending->m_ClassTag, family->m_ClassTag) << id;
                EXPECT_TRUE(m_Messages.Entries().empty()) << id;
                ++inserted;
            } else {
                EXPECT_EQ(pending, nullptr) << id;
                ASSERT_EQ(m_Messages.Texts().size(), 1u) << id;
                EXPECT_EQ(m_Messages.Texts()[0], CString(NotInsertable)) << id;
            }
            m_View.SendMessage(WM_COMMAND, 32815); // Escape
        }
    }
    // Hydronic 11 + domestic 12 pumps, 2 flow switches, 9 neutralizers, 3 fluid filters,
    // 2 plenums, 79 + 86 + 1 spaces: 37 + 2 + 166 = 205.
    EXPECT_EQ(inserted, 205);
}

TEST_F(InsertFamilyBuildersTest, DropDownMenusListTheVariantsOfTheFamiliesBuiltIn)
{
    RegisterAppResources();
    ResetToolbarDropDownChoices();
    struct Case {
        const char* name;
        UINT menu;
        const char* block; // sub-menu of the variants' pop-up, null for the pop-up itself
        int position;
        UINT id;
        const char* text;
    };
    const Case cases[] = {
        // Condensate neutralizers 53852 + type: the generic types, then the maker's models.
        {"neutralizer Other", 20125, nullptr, 0, 53852, "Other"},
        {"neutralizer Tank", 20125, nullptr, 2, 53854, "Tank"},
        {"neutralizer first model", 20125, nullptr, 3, 53855, "Any Standard"},
        {"neutralizer last model", 20125, nullptr, 8, 53860, "Model TP1 (Tank with Pump)"},
        {"flow switch Other", 20165, nullptr, 0, 50502, "Other"},
        {"flow switch model", 20165, nullptr, 1, 50503, "Industrial"},
        {"side view 8' x 8'", 20162, "Side View Detail", 0, 53810, "8' x 8'"},
        {"top view 8' x 4'", 20162, "Top View Detail", 1, 53821, "8' x 4'"},
        {"top view 4' x 4'", 20162, "Top View Detail", 3, 53823, "4' x 4'"},
        // A family not built in offers its button's own command.
        {"boiler", 20109, nullptr, 0, 34520, "Hydronic Boiler"},
    };
    for (const Case& c : cases) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(c.menu)) << c.name;
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr) << c.name;
        if (c.block)
            popup = popup->FindPopup(c.block);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->GetMenuItemID(c.position), c.id) << c.name;
        EXPECT_EQ(popup->GetMenuString(c.position), CString(c.text)) << c.name;
    }
    CMenu neutralizers;
    ASSERT_TRUE(neutralizers.LoadMenu(20125));
    EXPECT_EQ(neutralizers.GetSubMenu(0)->GetMenuItemCount(), 9); // types 0-8

    // Choosing a frame from the menu makes it the detail button's choice: the next press of the
    // button inserts another 8' x 4' top-view frame.
    Command(53821);
    Command(32815); // Escape
    ASSERT_EQ(m_View.GetPendingComponent(), nullptr);
    Command(34626);
    const CComponent* pending = m_View.GetPendingComponent();
    ASSERT_TRUE(pending && IsFloorPlanDetail(pending));
    const auto* detail = static_cast<const CFloorPlanDetail*>(pending);
    EXPECT_TRUE(detail->m_bTopView);
    EXPECT_EQ(detail->m_Width, 96.0);
    EXPECT_EQ(detail->m_AreaHeight, 48.0);
    ResetToolbarDropDownChoices();
}
