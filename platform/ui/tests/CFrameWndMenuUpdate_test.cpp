// The frame's update pass over a menu whose handler replaces items of the menu from its own
// place on (a list of files): the pass goes on with the items that follow.
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

namespace {

// Item 500 turns into the list of three entries 500-502; item 600 gets checked.
class CListingFrame : public CFrameWnd {
public:
    int m_ListUpdates = 0;
    void OnUpdateList(CCmdUI* ui)
    {
        ++m_ListUpdates;
        CMenu& menu = *ui->m_pMenu;
        menu.m_Items.erase(menu.m_Items.begin() + ui->m_nIndex);
        for (UINT i = 0; i < 3; ++i) {
            CMenuItem item;
            item.nID = 500 + i;
            item.text.Format("entry %u", i);
            menu.m_Items.insert(menu.m_Items.begin() + ui->m_nIndex + i, item);
        }
        ui->m_nIndexMax = static_cast<UINT>(menu.m_Items.size());
    }
    void OnOpen(UINT) {}
    void OnUpdateAfter(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListingFrame, CFrameWnd)
ON_UPDATE_COMMAND_UI(500, OnUpdateList)
ON_COMMAND_RANGE(500, 509, OnOpen)
ON_UPDATE_COMMAND_UI(600, OnUpdateAfter)
END_MESSAGE_MAP()

} // namespace

TEST(FrameMenuUpdate, AHandlerThatReplacesItemsLeavesTheRestOfThePassIntact)
{
    CListingFrame frame;
    CMenu menu;
    menu.AppendMenu(MF_STRING, 500, "placeholder");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 600, "after");
    frame.UpdateMenuPopup(menu);

    ASSERT_EQ(menu.GetMenuItemCount(), 5);
    EXPECT_EQ(frame.m_ListUpdates, 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.GetMenuItemID(i), 500u + i);
        // The entries after the first have a command handler only: available.
        EXPECT_TRUE(menu.GetItem(i)->enabled);
    }
    EXPECT_EQ(menu.GetItem(4)->check, 1);
}
