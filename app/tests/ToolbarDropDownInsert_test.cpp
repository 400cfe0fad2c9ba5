// The view's insertion buttons against the main frame's drop-down table: which menu a press
// shows, which variant it inserts, and how inserting a variant changes the button's choice.
#include "app/AppResources.h"
#include "app/CMainFrame.h"
#include "app/InsertFamilyBuilders.h"
#include "model/project/CProject.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/WindowMessages.h"
#include "view/CQuorvexView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A view that records the menus it is asked to show and the insertions it starts, instead of
// showing a pop-up and placing a component.
class CRecordingInsertView : public CQuorvexView {
public:
    std::vector<UINT> m_Menus;
    std::vector<UINT> m_Inserted;
    bool ShowMenuAtCursor(UINT menuId) override
    {
        m_Menus.push_back(menuId);
        return true;
    }
    bool BeginFamilyInsertion(const InsertFamily&, UINT id, const InsertVariant&) override
    {
        m_Inserted.push_back(id);
        return true;
    }
};

class ToolbarDropDownInsertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is program-wide and other tests insert variants through it: start from the
        // choices a run starts with, whatever ran before.
        ResetToolbarDropDownChoices();
        RegisterAppResources();
        m_View.SetProject(&m_Project);
        m_View.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 200), nullptr, 1);
    }
    void TearDown() override { ResetToolbarDropDownChoices(); }
    // Presses a button (or chooses a menu entry) and answers what it did.
    void Press(UINT id)
    {
        m_View.m_Menus.clear();
        m_View.m_Inserted.clear();
        m_View.SendMessage(WM_COMMAND, id);
    }

    CProject m_Project;
    CRecordingInsertView m_View;
};

} // namespace

TEST_F(ToolbarDropDownInsertTest, ButtonsShowTheirMenuUntilAVariantIsChosen)
{
    // The boiler button starts without a choice: it shows menu 20109.
    Press(34520);
    EXPECT_EQ(m_View.m_Menus, std::vector<UINT>{20109});
    EXPECT_TRUE(m_View.m_Inserted.empty());
    // Choosing hydronic boiler 47913 from the menu inserts it and makes it the button's choice.
    Press(47913);
    EXPECT_EQ(m_View.m_Inserted, std::vector<UINT>{47913});
    EXPECT_EQ(m_View.m_nRepeatInsertId, 47913);
    EXPECT_EQ(m_View.m_nPendingInsertButton, 0);
    Press(34520);
    EXPECT_TRUE(m_View.m_Menus.empty());
    EXPECT_EQ(m_View.m_Inserted, std::vector<UINT>{47913});
    // The menu entry (the drop-down command) still shows the menu.
    Press(34521);
    EXPECT_EQ(m_View.m_Menus, std::vector<UINT>{20109});
    EXPECT_TRUE(m_View.m_Inserted.empty());
}

TEST_F(ToolbarDropDownInsertTest, ButtonsStartingWithAChoiceInsertItDirectly)
{
    struct Case {
        const char* name;
        UINT before; // a variant inserted first, 0 none
        UINT button;
        UINT inserted; // 0 nothing
    };
    const Case cases[] = {
        {"air elimination starts with the fill and expansion package", 0, 34506, 37510},
        {"hydronic check valves are remembered under no button", 38252, 34816, 38257},
        {"pump button without a menu", 0, 34722, 37158},
        {"domestic pumps are remembered under a button without a row", 37171, 34722, 37158},
        {"a hydronic pump becomes the pump button's choice", 37152, 34722, 37152},
        {"a button without a row does nothing", 0, 34508, 0},
    };
    for (const Case& c : cases) {
        if (c.before)
            Press(c.before);
        Press(c.button);
        EXPECT_TRUE(m_View.m_Menus.empty()) << c.name;
        if (c.inserted) {
            EXPECT_EQ(m_View.m_Inserted, std::vector<UINT>{c.inserted}) << c.name;
        } else {
            EXPECT_TRUE(m_View.m_Inserted.empty()) << c.name;
        }
    }
}

TEST_F(ToolbarDropDownInsertTest, RepeatAndLockedProject)
{
    // Nothing inserted since start: Repeat Previous Insertion does nothing.
    Press(33574);
    EXPECT_TRUE(m_View.m_Inserted.empty());
    Press(37152);
    Press(33574);
    EXPECT_EQ(m_View.m_Inserted, std::vector<UINT>{37152});
    // A rejected identifier neither inserts nor changes what repeats.
    Press(37161);
    EXPECT_TRUE(m_View.m_Inserted.empty());
    EXPECT_EQ(m_View.m_nRepeatInsertId, 37152);
    // A project that cannot be edited: buttons, family commands and repeat do nothing.
    m_Project.m_OptionFlags |= ProjectOption::PreventModification;
    for (UINT id : {34506u, 34520u, 37152u, 33574u}) {
        Press(id);
        EXPECT_TRUE(m_View.m_Inserted.empty()) << id;
        EXPECT_TRUE(m_View.m_Menus.empty()) << id;
    }
}

namespace {

// The scripted pop-up installed for a scope; the service before it, and the run's first choices,
// come back however the scope ends (a failed assertion included).
class CScriptedPopupScope {
public:
    CScriptedPopupScope() : m_pPrevious(CPopupMenuService::Install(&m_Popups)) {}
    ~CScriptedPopupScope()
    {
        CPopupMenuService::Install(m_pPrevious);
        ResetToolbarDropDownChoices();
    }
    CScriptedPopupScope(const CScriptedPopupScope&) = delete;
    CScriptedPopupScope& operator=(const CScriptedPopupScope&) = delete;

    CScriptedPopupMenu m_Popups;

private:
    CPopupMenuService* m_pPrevious;
};

} // namespace

TEST(ToolbarDropDownMenuTest, AButtonsMenuPopsUpThroughThePopUpService)
{
    ResetToolbarDropDownChoices();
    RegisterAppResources();
    CScriptedPopupScope scope;
    CScriptedPopupMenu& popups = scope.m_Popups;
    CProject project;
    CQuorvexView view;
    view.SetProject(&project);
    view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 200), nullptr, 1);

    // The boiler button has no choice yet: its family menu pops up, and dismissing it inserts
    // nothing.
    view.SendMessage(WM_COMMAND, 34520);
    ASSERT_EQ(popups.m_Shown.size(), 1u);
    const CMenu& shown = popups.m_Shown[0].menu;
    ASSERT_GT(shown.GetMenuItemCount(), 0);
    // The boiler family is not built in: its menu offers the button's own command.
    EXPECT_EQ(shown.GetMenuItemID(0), 34520u);
    EXPECT_EQ(shown.GetMenuString(0), CString("Hydronic Boiler"));
    EXPECT_EQ(view.m_nRepeatInsertId, 0);
    // A menu nobody registered is not shown.
    EXPECT_FALSE(view.ShowMenuAtCursor(1));
    EXPECT_EQ(popups.m_Shown.size(), 1u);
}

// A button offers itself only when a press can place something: the pump button's remembered
// pump, the condensate neutralizer's variants; the boiler's menu holds nothing but the button
// itself while boilers cannot be built, so it is greyed. Locked projects grey them all.
TEST_F(ToolbarDropDownInsertTest, ButtonsOfFamiliesThatCannotBePlacedAreGreyed)
{
    RegisterInsertFamilies();
    const struct {
        UINT button;
        bool offered;
    } cases[] = {{34722, true}, {34550, true}, {34632, true}, {34626, true}, {34520, false}, {34610, false}};
    for (bool locked : {false, true}) {
        m_Project.m_OptionFlags = locked ? (m_Project.m_OptionFlags | ProjectOption::PreventModification)
                                         : (m_Project.m_OptionFlags & ~ProjectOption::PreventModification);
        for (const auto& c : cases) {
            CCmdUI ui;
            ui.m_nID = c.button;
            ASSERT_TRUE(ui.DoUpdate(&m_View, true)) << c.button;
            EXPECT_EQ(ui.m_bEnabled, c.offered && !locked) << c.button << (locked ? " locked" : "");
        }
    }
}
