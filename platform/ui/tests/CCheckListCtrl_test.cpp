#include "platform/ui/CCheckListCtrl.h"

#include <gtest/gtest.h>

namespace {

constexpr int Unchecked = CCheckHeadCtrl::ImageUnchecked;
constexpr int Checked = CCheckHeadCtrl::ImageChecked;

struct CheckList {
    CCheckListCtrl list;
    explicit CheckList(int items)
    {
        list.Create(LVS_REPORT, CRect(0, 0, 300, 200), nullptr, 1);
        list.InsertColumn(0, "Name");
        list.InsertColumn(1, "Size");
        for (int i = 0; i < items; ++i) {
            list.InsertItem(i, "item");
            list.SetCheck(i, FALSE);
        }
    }
    int Header() const { return list.GetHeaderCtrl().GetItemImage(0); }
    std::vector<int> Checks() const
    {
        std::vector<int> out;
        for (int i = 0; i < list.GetItemCount(); ++i)
            out.push_back(list.GetCheck(i));
        return out;
    }
};

} // namespace

TEST(CCheckListCtrl, InitialiseShowsTheUncheckedImageOnTheFirstColumnOnly)
{
    CCheckListCtrl unmade;
    EXPECT_FALSE(unmade.Initialise()); // no window yet

    CheckList c(2);
    EXPECT_EQ(c.list.GetHeaderCtrl().GetItemImage(0), -1);
    ASSERT_TRUE(c.list.Initialise());
    EXPECT_FALSE(c.list.Initialise()); // once only
    EXPECT_EQ(c.list.GetHeaderCtrl().GetItemCount(), 2);
    EXPECT_EQ(c.Header(), Unchecked);
    EXPECT_EQ(c.list.GetHeaderCtrl().GetItemImage(1), -1);
}

TEST(CCheckListCtrl, HeaderClickChecksOrClearsEveryItem)
{
    CheckList c(3);
    c.list.Initialise();
    c.list.SetCheck(1, TRUE);

    c.list.GetHeaderCtrl().ClickItem(0);
    EXPECT_EQ(c.Header(), Checked);
    EXPECT_EQ(c.Checks(), (std::vector<int>{1, 1, 1}));

    c.list.GetHeaderCtrl().ClickItem(0);
    EXPECT_EQ(c.Header(), Unchecked);
    EXPECT_EQ(c.Checks(), (std::vector<int>{0, 0, 0}));

    // the other columns' headers do nothing
    c.list.GetHeaderCtrl().ClickItem(1);
    EXPECT_EQ(c.Header(), Unchecked);
    EXPECT_EQ(c.Checks(), (std::vector<int>{0, 0, 0}));
}

TEST(CCheckListCtrl, HeaderFollowsTheItemsChecks)
{
    CheckList c(3);
    c.list.Initialise();
    for (int i = 0; i < 3; ++i)
        c.list.SetCheck(i, TRUE);
    EXPECT_EQ(c.Header(), Checked); // the last item checked completes the set

    c.list.SetCheck(1, FALSE);
    EXPECT_EQ(c.Header(), Unchecked);
    c.list.SetCheck(1, TRUE);
    EXPECT_EQ(c.Header(), Checked);

    // a selection change is no check change
    c.list.ClickItem(2);
    EXPECT_EQ(c.Header(), Checked);
    EXPECT_EQ(c.Checks(), (std::vector<int>{1, 1, 1}));
}

TEST(CCheckListCtrl, ChecksBeforeInitialiseLeaveTheHeaderAlone)
{
    CheckList c(1);
    c.list.SetCheck(0, TRUE);
    EXPECT_EQ(c.list.GetHeaderCtrl().GetItemCount(), 0);
    c.list.Initialise();
    EXPECT_EQ(c.Header(), Unchecked); // initialisation shows unchecked whatever the items hold
    c.list.SetCheck(0, FALSE);
    c.list.SetCheck(0, TRUE);
    EXPECT_EQ(c.Header(), Checked);
}
