#include "platform/ui/CRecordingDC.h"
#include "sheets/CPPFrame.h"
#include "sheets/tests/SheetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace SheetTestKit;

namespace {

// The tree as text: one line per item, indented two spaces a level, "text [page] #image",
// "*" for the selected item and "b" for bold.
CString DumpTree(CTreeCtrl& tree, HTREEITEM start = nullptr, int depth = 0)
{
    CString out;
    for (HTREEITEM item = start ? start : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        int image = 0, selected = 0;
        tree.GetItemImage(item, image, selected);
        CString line;
        line.Format("%*s%s [%d] #%d%s%s\n", depth * 2, "", tree.GetItemText(item).GetString(),
                    static_cast<int>(static_cast<INT_PTR>(tree.GetItemData(item))), image,
                    tree.GetSelectedItem() == item ? " *" : "", tree.GetItemState(item, TVIS_BOLD) ? " b" : "");
        out += line;
        if (HTREEITEM child = tree.GetChildItem(item))
            out += DumpTree(tree, child, depth + 1);
    }
    return out;
}

struct TreeSheet {
    ProjectWithComponents objects{{{"A", 1}}};
    CPSTestComponent sheet;
    explicit TreeSheet(std::vector<const char*> captions) : sheet(objects.selection, nullptr, 0, std::move(captions))
    {
        CPSTestComponent::s_nLastPage = 0;
        sheet.m_nStartPage = 0;
        sheet.Create();
    }
    CTreeCtrl& Tree() { return *sheet.GetTree(); }
};

} // namespace

TEST(CPSTree, TreeIsBuiltFromCaptionsWithTheirIcons)
{
    TreeSheet open({"Coordination", "Coordination::Cost", "Load, Cooling{IconLoadCooling}",
                    "Selection{IconSelection}::Dimensions/Weight", "Coordination::Cost::Additional"});
    // Icon images: 0 default, then the tokens in order (Key is the 11th token, image 11).
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11 * b\n"
                                     "Coordination [1] #0\n"
                                     "  Cost [2] #0\n"
                                     "    Additional [5] #0\n"
                                     "Load, Cooling [3] #7\n"
                                     "Selection [-1] #8\n"
                                     "  Dimensions/Weight [4] #0\n");
    ASSERT_NE(open.sheet.GetFrame(), nullptr);
    EXPECT_EQ(open.sheet.GetFrame()->GetCaption(), "General");
}

TEST(CPSTree, HiddenPagesLeaveTheTreeAndGroupsCollapse)
{
    TreeSheet open({"Coordination", "Coordination::Cost"});
    // Hiding the "Coordination" page turns its item into a group.
    open.sheet.m_HideWhenAsked = {1};
    open.sheet.RefreshPages();
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11 * b\nCoordination [-1] #0\n  Cost [2] #0\n");
    // Hiding both removes both.
    open.sheet.m_HideWhenAsked = {1, 2};
    open.sheet.RefreshPages();
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11 * b\n");
    // Showing them again restores the items in page order.
    open.sheet.m_HideWhenAsked = {};
    open.sheet.RefreshPages();
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11 * b\nCoordination [1] #0\n  Cost [2] #0\n");
    EXPECT_TRUE(open.sheet.IsPageHidden(1) == false);
}

TEST(CPSTree, SelectingAPageItemSwitchesPagesAndBoldsTheAncestors)
{
    TreeSheet open({"Coordination", "Coordination::Cost"});
    HTREEITEM cost = open.sheet.FindTreeItemForPage(2);
    ASSERT_NE(cost, nullptr);
    open.Tree().ClickItem(cost);
    EXPECT_EQ(open.sheet.GetActiveIndex(), 2);
    EXPECT_TRUE(open.sheet.GetPage(2)->IsWindowVisible());
    EXPECT_FALSE(open.sheet.GetPage(0)->IsWindowVisible());
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11\nCoordination [1] #0 b\n  Cost [2] #0 * b\n");
    EXPECT_EQ(open.sheet.GetFrame()->GetCaption(), "Cost");
    // Switching pages by index moves the tree along.
    open.sheet.SetActivePage(0);
    EXPECT_EQ(open.Tree().GetSelectedItem(), open.sheet.FindTreeItemForPage(0));
}

TEST(CPSTree, AGroupPassesTheSelectionOnByTheKeyThatReachedIt)
{
    TreeSheet open({"Selection{IconSelection}::Dimensions", "Selection{IconSelection}::Sound"});
    // General [0], Selection [-1] { Dimensions [1], Sound [2] }
    HTREEITEM group = open.Tree().GetNextSiblingItem(open.Tree().GetRootItem());
    ASSERT_EQ(open.Tree().GetItemText(group), "Selection");
    // The down arrow from "General" lands on the group and moves on to its first page.
    open.Tree().KeyDown(VK_DOWN_);
    EXPECT_EQ(open.sheet.GetActiveIndex(), 1);
    // The up arrow from "Dimensions" lands on the group and moves back to "General".
    open.Tree().KeyDown(VK_UP_);
    EXPECT_EQ(open.sheet.GetActiveIndex(), 0);
    EXPECT_EQ(open.Tree().GetSelectedItem(), open.Tree().GetRootItem());
    // A mouse click on the group moves on to the next page item as well.
    open.Tree().ClickItem(group);
    EXPECT_EQ(open.Tree().GetSelectedItem(), open.sheet.FindTreeItemForPage(1));
    // From "Dimensions" the left arrow goes to the group and stays: the frame asks for a child.
    open.Tree().KeyDown(VK_LEFT_);
    EXPECT_EQ(open.Tree().GetSelectedItem(), group);
    EXPECT_FALSE(open.sheet.GetPage(1)->IsWindowVisible());
    EXPECT_EQ(open.sheet.GetFrame()->GetCaption(), "Selection");
    EXPECT_STREQ(CPPFrame::BodyText, "Please select a child item.");
}

TEST(CPSTree, AHiddenActivePageSelectsTheNearestItem)
{
    TreeSheet open({"Coordination::Cost", "Coordination::Notes", "Coordination::Related"});
    open.sheet.SetActivePage(2);
    open.sheet.m_HideWhenAsked = {2};
    open.sheet.RefreshPages();
    // "Coordination::Notes" is gone: below "Coordination" the first item whose page follows it
    // is the nearest: "Related" [3], which becomes the active page.
    HTREEITEM selected = open.Tree().GetSelectedItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(open.Tree().GetItemText(selected), "Related");
    EXPECT_EQ(open.sheet.GetActiveIndex(), 3);
    // Without a better match at a level that is not the last, the search ends at the start.
    EXPECT_EQ(open.sheet.FindNearestTreeItem(2, "Elsewhere::Notes", open.Tree().GetRootItem()),
              open.Tree().GetRootItem());
}

TEST(CPSTree, CaptionTokenStaysWithoutAdjustment)
{
    TreeSheet open({"Coil [Desc]", "Fan [Desc]"});
    open.sheet.m_Plain[1]->m_bReplaceDesc = true;
    open.sheet.RefreshPages();
    // Page 1 keeps the token; page 2 replaces it. Already built items keep their text until
    // they are rebuilt, so the tree is cleared by hiding and showing both.
    open.sheet.m_HideWhenAsked = {1, 2};
    open.sheet.RefreshPages();
    open.sheet.m_HideWhenAsked = {};
    open.sheet.RefreshPages();
    EXPECT_EQ(DumpTree(open.Tree()), "General [0] #11 * b\nCoil [Desc] [1] #0\nFan Heating [2] #0\n");
}

TEST(CPSTree, TreePaneWidthFollowsTheScreen)
{
    struct Case {
        int screen;
        int width;
    } cases[] = {{1600, 250}, {2560, 320}, {1024, 250}, {4000, 500}}; // screen / 8, at least 250
    for (const Case& c : cases)
        EXPECT_EQ(CPSTree::ComputeTreeWidth(c.screen), c.width) << c.screen;
}

TEST(CPSTree, CtrlTabAndCtrlPageKeysStepThroughThePageItems)
{
    TreeSheet open({"Selection{IconSelection}::Dimensions", "Notes"});
    // General [0], Selection [-1] { Dimensions [1] }, Notes [2]
    EXPECT_TRUE(open.sheet.OnSheetKey(VK_TAB_, true, false));
    EXPECT_EQ(open.sheet.GetActiveIndex(), 1); // the group is passed over
    EXPECT_TRUE(open.sheet.OnSheetKey(VK_NEXT_, true, false));
    EXPECT_EQ(open.sheet.GetActiveIndex(), 2);
    EXPECT_TRUE(open.sheet.OnSheetKey(VK_TAB_, true, false));
    EXPECT_EQ(open.sheet.GetActiveIndex(), 0); // from the last item back to the first
    EXPECT_TRUE(open.sheet.OnSheetKey(VK_TAB_, true, true));
    EXPECT_EQ(open.sheet.GetActiveIndex(), 2); // from the first item to the last
    EXPECT_TRUE(open.sheet.OnSheetKey(VK_PRIOR_, true, false));
    EXPECT_EQ(open.sheet.GetActiveIndex(), 1);
    EXPECT_FALSE(open.sheet.OnSheetKey(VK_TAB_, false, false)); // without Ctrl: not the sheet's
    EXPECT_EQ(open.sheet.GetActiveIndex(), 1);
}

TEST(CPPFrame, PaintsTheCaptionBandAndTheBodyText)
{
    CWnd parent;
    parent.Create(nullptr, "", 0, CRect(0, 0, 600, 400), nullptr, 0);
    CPPFrame frame;
    frame.Create(CRect(10, 10, 410, 310), &parent);
    frame.SetCaptionHeight(21);
    frame.SetCaption("Cost");
    CRect band, body;
    frame.GetCaptionRect(band);
    frame.GetBodyRect(body);
    EXPECT_EQ(band, CRect(0, 0, 400, 21));
    EXPECT_EQ(body, CRect(0, 22, 400, 300)); // below the band plus one pixel
    CRecordingDC dc;
    frame.Paint(dc);
    auto fills = dc.GetRecords(DCCall::FillSolidRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].m_Rect, band);
    auto texts = dc.GetRecords(DCCall::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].m_Text, "Cost");
    EXPECT_EQ(texts[0].m_Rect.left, 2); // two pixels in
    EXPECT_EQ(texts[1].m_Text, "Please select a child item.");
    EXPECT_TRUE(texts[1].m_Value & DT_CENTER);
    EXPECT_TRUE(texts[1].m_Value & DT_NOPREFIX);
}

TEST(CPSTree, TreeIconsComeFromTheDefaultPictureAndOneBitmapPerToken)
{
    TreeSheet open({"Notes"});
    CImageList* images = open.sheet.GetImageList();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(open.Tree().GetImageList(TVSIL_NORMAL), images);
    // Bitmap 300 gives image 0; the twelve token bitmaps one image each, in token order.
    EXPECT_EQ(images->GetImageCount(), 13);
    EXPECT_EQ(images->GetImageSize(), CSize(16, 16));
    for (int i = 0; i < CPSTree::IconCount; ++i)
        EXPECT_EQ(open.sheet.m_IconImages[i], i + 1) << g_PageIconTokens[i];
    // Every picture has transparent (masked) pixels and visible ones, and no two are alike.
    for (int i = 0; i < images->GetImageCount(); ++i) {
        const std::vector<COLORREF>& pixels = images->GetImagePixels(i);
        ASSERT_EQ(pixels.size(), 256u);
        auto transparent = std::count(pixels.begin(), pixels.end(), CLR_NONE);
        EXPECT_GT(transparent, 0) << i;
        EXPECT_LT(transparent, 256) << i;
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xC0C0C0u), 0) << i; // the mask colour is gone
        for (int j = 0; j < i; ++j)
            EXPECT_NE(pixels, images->GetImagePixels(j)) << i << " " << j;
    }
    // The window's end deletes the list with the tree.
    open.sheet.DestroyWindow();
    EXPECT_EQ(open.sheet.GetImageList(), nullptr);
}
