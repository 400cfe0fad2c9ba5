// Pop-up menus headless: what the scripted service was shown, the owner's update pass before
// the menu shows, and the chosen command run by the owner or answered to the caller; and the
// headless print preview, which records the job's pages.
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CPopupMenuService.h"
#include "platform/ui/CPrintDevice.h"
#include "platform/ui/CPrintPreviewService.h"
#include "platform/ui/CRecordedPrintDevice.h"

#include <gtest/gtest.h>

namespace {

// Runs 701; 702 is handled but greyed by its update handler; 703 has no handler at all.
class CPopupOwnerFrame : public CFrameWnd {
public:
    void OnFirst() { ++m_nFirstRuns; }
    void OnSecond() { ++m_nSecondRuns; }
    void OnUpdateSecond(CCmdUI* ui) { ui->Enable(FALSE); }
    int m_nFirstRuns = 0;
    int m_nSecondRuns = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPopupOwnerFrame, CFrameWnd)
ON_COMMAND(701, OnFirst)
ON_COMMAND(702, OnSecond)
ON_UPDATE_COMMAND_UI(702, OnUpdateSecond)
END_MESSAGE_MAP()

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pPrevious = CPopupMenuService::Install(&m_Menus);
        m_Menu.AppendMenu(MF_STRING, 701, "First");
        m_Menu.AppendMenu(MF_STRING, 702, "Second");
        CMenu* sub = m_Menu.AppendPopup("More");
        sub->AppendMenu(MF_STRING, 703, "Third");
        sub->AppendMenu(MF_STRING, 701, "First again");
    }
    void TearDown() override { CPopupMenuService::Install(m_pPrevious); }

    CScriptedPopupMenu m_Menus;
    CPopupMenuService* m_pPrevious = nullptr;
    CMenu m_Menu;
    CPopupOwnerFrame m_Frame;
};

} // namespace

TEST_F(PopupMenuTest, OwnerFrameUpdatesTheItemsThenRunsTheChosenCommand)
{
    m_Menus.m_Answers = {701};
    EXPECT_TRUE(m_Menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 40, 50, &m_Frame));
    EXPECT_EQ(m_Frame.m_nFirstRuns, 1);
    ASSERT_EQ(m_Menus.m_Shown.size(), 1u);
    const CScriptedPopupMenu::Shown& shown = m_Menus.m_Shown[0];
    EXPECT_EQ(shown.point, CPoint(40, 50));
    EXPECT_EQ(shown.flags, TPM_LEFTALIGN | TPM_RIGHTBUTTON);
    // The states the user saw: the greyed handler and the item nobody handles are disabled.
    CMenu seen = shown.menu;
    EXPECT_TRUE(seen.FindItem(701)->enabled);
    EXPECT_FALSE(seen.FindItem(702)->enabled);
    EXPECT_FALSE(seen.FindItem(703)->enabled);

    // A greyed item that a user could not have picked does not run; dismissing runs nothing.
    m_Menus.m_Answers = {702, 0};
    m_Menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &m_Frame);
    EXPECT_FALSE(m_Menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &m_Frame));
    EXPECT_EQ(m_Frame.m_nSecondRuns, 0);
    EXPECT_EQ(m_Frame.m_nFirstRuns, 1);
}

TEST_F(PopupMenuTest, ReturnCmdAnswersTheCommandWithoutRunningIt)
{
    m_Menus.m_Answers = {701};
    EXPECT_EQ(m_Menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_Frame), 701u);
    EXPECT_EQ(m_Frame.m_nFirstRuns, 0);
    // The script used up: dismissed.
    EXPECT_EQ(m_Menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_Frame), 0u);
}

TEST_F(PopupMenuTest, DeleteMenuRemovesACommandEverywhereOrAPosition)
{
    EXPECT_TRUE(m_Menu.DeleteMenu(701, MF_BYCOMMAND));
    EXPECT_EQ(m_Menu.FindItem(701), nullptr); // in the pop-up too
    EXPECT_EQ(m_Menu.GetMenuItemCount(), 2);
    EXPECT_EQ(m_Menu.GetSubMenu(1)->GetMenuItemCount(), 1);
    EXPECT_FALSE(m_Menu.DeleteMenu(999, MF_BYCOMMAND));
    EXPECT_TRUE(m_Menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_EQ(m_Menu.GetMenuItemCount(), 1);
    EXPECT_FALSE(m_Menu.DeleteMenu(5, MF_BYPOSITION));
}

TEST(PrintPreviewService, HeadlessPreviewRecordsTheJobsPagesOnThePrintersPaper)
{
    int runs = 0;
    const auto job = [&runs](CPrintDevice& device) {
        ++runs;
        for (UINT page = 2; page <= 3; ++page) {
            ASSERT_NE(device.StartPage(page), nullptr);
            device.EndPage(page);
        }
    };
    // The headless printer's Letter paper.
    bool print = true;
    std::unique_ptr<CPrintDevice> device =
        CPrintPreviewService::Get().Preview(CPrinterSelection{"Headless Printer", 1, 1}, job, print);
    EXPECT_FALSE(print); // nobody asks to print headless
    auto* recorded = dynamic_cast<CRecordedPrintDevice*>(device.get());
    ASSERT_NE(recorded, nullptr);
    EXPECT_TRUE(recorded->m_bPreview);
    EXPECT_EQ(recorded->m_PageNumbers, (std::vector<UINT>{2, 3}));
    EXPECT_EQ(runs, 1);
    // A printer nobody has: no preview, the job never runs.
    EXPECT_EQ(CPrintPreviewService::Get().Preview(CPrinterSelection{"Nobody's", 1, 1}, job, print), nullptr);
    EXPECT_EQ(runs, 1);
}
