// The window keeps its word: after an update pass, every menu item, toolbar button and
// context-menu item that shows enabled has a command behind it and a status-bar prompt, and every
// command the program handles can be reached from a menu, a toolbar or the context menu.
#include "app/tests/ShellTestKit.h"

#include "app/AppResources.h"
#include "app/CChildFrame.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CToolBar.h"
#include "view/CQuorvexView.h"
#include "view/ViewResources.h"

#include <set>
#include <sstream>

using namespace shelltest;

namespace {

class MenuWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_App = MakeApp(m_Env);
        ASSERT_TRUE(m_App->InitInstance());
    }

    // Every place a user reaches commands from, updated as the user would see it: the menu bar
    // with each pop-up opened, the toolbars, their drop-down menus and the view's context menu.
    void Walk(const char* state)
    {
        CMainFrame* frame = MainFrame(*m_App);
        frame->UpdateCommandUI();
        WalkMenu(state, "menu", frame->GetMenu(), true);
        for (CToolBar* bar : frame->GetControlBars()) {
            for (CToolBarButton& button : bar->m_Buttons) {
                if (button.separator || button.label)
                    continue;
                Check(state, CString("toolbar ") + bar->m_strTitle + " / " + button.tooltip, button.nID, button.enabled,
                      true);
                if (button.menu)
                    WalkMenu(state, "drop-down " + button.tooltip, *button.menu, false);
            }
        }
        if (frame->GetActiveView()) {
            CMenu context;
            ASSERT_TRUE(context.LoadMenu(IDR_VIEW_CONTEXT_MENU));
            WalkMenu(state, "context menu", context, false);
        }
    }

    void WalkMenu(const char* state, const CString& path, CMenu& menu, bool menuBar)
    {
        MainFrame(*m_App)->UpdateMenuPopup(menu); // as it opens
        for (CMenuItem& item : menu.m_Items) {
            if (item.popup)
                WalkMenu(state, path + " / " + item.text, *item.popup, menuBar);
            else if (!item.separator && item.nID != 0)
                Check(state, path + " / " + item.text, item.nID, item.enabled, menuBar);
        }
    }

    void Check(const char* state, const CString& where, UINT id, bool enabled, bool needsPrompt)
    {
        m_Reached.insert(id);
        if (!enabled)
            return;
        std::ostringstream place;
        place << state << ": " << where.GetString() << " (" << id << ")";
        AFX_CMDHANDLERINFO probe;
        if (!MainFrame(*m_App)->OnCmdMsg(id, CN_COMMAND, nullptr, &probe))
            m_Problems.push_back(place.str() + " is enabled with nothing behind it");
        // The family items list a kind's variants and the recent files list files: their place
        // names them. Every other command says in the status bar what it does.
        const bool named = IsInsertFamilyCommand(id) || (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) ||
                           (id > 34000 && id <= 34499);
        if (needsPrompt && !named && CFrameWnd::GetMessageString(id).IsEmpty())
            m_Problems.push_back(place.str() + " has no status-bar prompt");
    }

    static bool IsInsertFamilyCommand(UINT id) { return id >= 35900 && id <= 56899; }

    std::string Problems() const
    {
        std::string all;
        for (const std::string& p : m_Problems)
            all += p + "\n";
        return all;
    }

    TempFolder m_Temp;
    ShellEnvironment m_Env{m_Temp};
    CMessageBoxRecorder m_Messages;
    CScriptedFileDialogs m_Dialogs;
    std::unique_ptr<CQuorvexApp> m_App;
    std::set<UINT> m_Reached;
    std::vector<std::string> m_Problems;
};

// The command entries of a class's message map and of its bases' maps: (first, last) id.
void AddCommandEntries(const AFX_MSGMAP* map, std::vector<std::pair<UINT, UINT>>& out)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfnThunk; ++e)
            if (e->nMessage == WM_COMMAND && e->nCode == CN_COMMAND)
                out.emplace_back(e->nID, e->nLastID);
        if (map->pfnGetBaseMap == nullptr || map->pfnGetBaseMap() == map)
            break;
    }
}

TEST_F(MenuWalkTest, EveryEnabledItemWorksAndEveryCommandHasAPlace)
{
    Walk("no project");

    Click(*m_App, ID_FILE_NEW);
    CQuorvexDoc* doc = ActiveDocument(*m_App);
    ASSERT_NE(doc, nullptr);
    Walk("empty project");

    // A project with something selected offers the commands that act on a selection.
    CProject* project = doc->GetProject();
    auto* space = new CSpace(project);
    space->SetPosition(CPointD(2.0, 2.0));
    project->InsertComponent(space, nullptr);
    auto* view = dynamic_cast<CQuorvexView*>(MainFrame(*m_App)->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->Select(space, false);
    Walk("a space selected");

    // With editing locked, whatever stays enabled must still work.
    project->m_OptionFlags |= ProjectOption::PreventModification;
    Walk("project locked");
    project->m_OptionFlags &= ~ProjectOption::PreventModification;

    EXPECT_TRUE(m_Problems.empty()) << Problems();

    // Every command that a target on the route handles is reached from somewhere.
    std::vector<std::pair<UINT, UINT>> handled;
    AddCommandEntries(view->GetMessageMap(), handled);
    AddCommandEntries(doc->GetMessageMap(), handled);
    AddCommandEntries(MainFrame(*m_App)->MDIGetActive()->GetMessageMap(), handled);
    AddCommandEntries(MainFrame(*m_App)->GetMessageMap(), handled);
    AddCommandEntries(m_App->GetMessageMap(), handled);
    ASSERT_GT(handled.size(), 50u);
    // Reached otherwise: Escape leaves an edit mode (32815); 57343 only keeps its id enabled;
    // no toolbar holds the wizard buttons (35050-35059), whose menus do not exist.
    const std::set<std::pair<UINT, UINT>> elsewhere = {{32815, 32815}, {57343, 57343}, {35050, 35059}};
    std::string unreached;
    for (const auto& [first, last] : handled) {
        if (elsewhere.count({first, last}))
            continue;
        bool reached = false;
        for (UINT id = first; id <= last && !reached; ++id)
            reached = m_Reached.count(id) != 0;
        if (!reached)
            unreached += std::to_string(first) + "-" + std::to_string(last) + "\n";
    }
    EXPECT_TRUE(unreached.empty()) << "commands nothing reaches:\n" << unreached;
}

TEST_F(MenuWalkTest, WindowCommandsArrangeTheProjectWindowsOnlyWhenThereAreAny)
{
    CMainFrame* frame = MainFrame(*m_App);
    for (UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        EXPECT_EQ(MenuItem(*m_App, id), nullptr) << id; // the menu without a project has no Window menu
    Click(*m_App, ID_WINDOW_CASCADE);
    EXPECT_EQ(frame->m_nLastArrangement, 0u);

    Click(*m_App, ID_FILE_NEW);
    Click(*m_App, ID_FILE_NEW);
    std::vector<UINT> asked;
    frame->m_OnArrangeChildren = [&asked](UINT id) { asked.push_back(id); };
    for (UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}) {
        ASSERT_NE(MenuItem(*m_App, id), nullptr) << id;
        EXPECT_TRUE(MenuItem(*m_App, id)->enabled) << id;
        Click(*m_App, id);
        EXPECT_EQ(frame->m_nLastArrangement, id);
    }
    EXPECT_EQ(asked, (std::vector<UINT>{ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}));
    frame->m_OnArrangeChildren = nullptr;
}

TEST_F(MenuWalkTest, PromptsAreTheTextBeforeTheTip)
{
    // An insertion button's string: the prompt, then after a line break its tooltip.
    EXPECT_EQ(CFrameWnd::GetMessageString(34722), "Insert default hydronic pump");
    EXPECT_EQ(CFrameWnd::GetMessageString(34520), "Insert default hydronic boiler");
    EXPECT_EQ(CFrameWnd::GetMessageString(ID_EDIT_UNDO), "Undo the last change");
    EXPECT_EQ(CFrameWnd::GetMessageString(1), "");
}

} // namespace
