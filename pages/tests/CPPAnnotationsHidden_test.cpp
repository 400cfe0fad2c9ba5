#include "pages/tests/PageTestKit.h"

#include "model/ClassTags.h"
#include "platform/ui/CButton.h"

#include <gtest/gtest.h>

using namespace PageTestKit;

namespace {

constexpr int IDC_HIDE_OVERRIDE = 8001;
constexpr int IDC_HIDE_LIST = 5309;
constexpr WORD PumpType = 76;
constexpr WORD TagItemId = 2; // the one item a component of the base class lists

struct HiddenSheet {
    CMessageBoxRecorder messages;
    Components objects;
    std::unique_ptr<CPSSharedPages> sheet;

    // Pumps; the project hides the tag of pumps.
    HiddenSheet(std::vector<const char*> tags, std::function<void(Components&)> prepare) : objects(std::move(tags))
    {
        objects.project.m_AnnotationTypeHiddenArray.SetItemHidden(PumpType, TagItemId, true);
        for (CComponent* component : objects.items)
            component->m_ClassTag = ClassTag::Pump;
        prepare(objects);
        sheet = std::make_unique<CPSSharedPages>(objects.selection);
        sheet->Create();
        sheet->SetActivePage(sheet->m_Hidden.get());
    }
    CPPAnnotationsHidden& Page() { return *sheet->m_Hidden; }
    CButton& Override() { return *static_cast<CButton*>(Page().GetDlgItem(IDC_HIDE_OVERRIDE)); }
};

} // namespace

TEST(CPPAnnotationsHidden, WithoutOverrideTheProjectsChoiceShowsAndTheListIsLocked)
{
    HiddenSheet open({"P-1"}, [](Components&) {});
    CCheckListBox& list = open.Page().m_HiddenList;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItemData(0), TagItemId);
    EXPECT_EQ(list.GetCheck(0), BST_CHECKED);
    EXPECT_FALSE(list.IsWindowEnabled());
    EXPECT_EQ(open.Override().GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(open.Page().GetMissingIds().empty());
}

TEST(CPPAnnotationsHidden, OverrideStartsFromTheProjectDefaultsAndAppliesTheOwnList)
{
    HiddenSheet open({"P-1"}, [](Components&) {});
    open.Override().Click();
    CCheckListBox& list = open.Page().m_HiddenList;
    EXPECT_TRUE(list.IsWindowEnabled());
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetCheck(0), BST_CHECKED); // from the project's choice for pumps
    list.ClickCheck(0);                       // show the tag on this pump
    open.sheet->ClickButton(IDOK);
    CComponent& pump = *open.objects.items[0];
    EXPECT_TRUE(pump.m_bOwnHiddenItems);
    EXPECT_TRUE(pump.m_HiddenItemArray.IsEmpty());
    EXPECT_FALSE(pump.IsAnnotationItemHidden(TagItemId));
}

TEST(CPPAnnotationsHidden, AnItemThatDiffersShowsTheThirdStateAndLeftSoChangesNothing)
{
    HiddenSheet open({"P-1", "P-2"}, [](Components& objects) {
        for (CComponent* component : objects.items)
            component->m_bOwnHiddenItems = true;
        objects.items[0]->m_HiddenItemArray.Add(TagItemId);
    });
    CCheckListBox& list = open.Page().m_HiddenList;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetCheckStyle(), BS_AUTO3STATE);
    EXPECT_EQ(list.GetCheck(0), BST_INDETERMINATE);
    EXPECT_TRUE(list.IsWindowEnabled());
    open.sheet->ClickButton(IDOK);
    EXPECT_TRUE(open.objects.items[0]->IsAnnotationItemHidden(TagItemId));
    EXPECT_FALSE(open.objects.items[1]->IsAnnotationItemHidden(TagItemId));
}

TEST(CPPAnnotationsHidden, CheckingAnItemOnTwoComponentsHidesItOnBoth)
{
    HiddenSheet open({"P-1", "P-2"}, [](Components& objects) {
        for (CComponent* component : objects.items)
            component->m_bOwnHiddenItems = true;
        objects.items[0]->m_HiddenItemArray.Add(TagItemId);
    });
    CCheckListBox& list = open.Page().m_HiddenList;
    // Third state -> unchecked -> checked.
    list.ClickCheck(0);
    list.ClickCheck(0);
    EXPECT_EQ(list.GetCheck(0), BST_CHECKED);
    open.sheet->ClickButton(IDOK);
    EXPECT_TRUE(open.objects.items[0]->IsAnnotationItemHidden(TagItemId));
    EXPECT_TRUE(open.objects.items[1]->IsAnnotationItemHidden(TagItemId));
    // One undo step restores the second pump.
    open.sheet.reset();
    open.objects.project.Undo();
    EXPECT_FALSE(open.objects.items[1]->IsAnnotationItemHidden(TagItemId));
}
