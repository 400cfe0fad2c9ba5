// The check-list controls on the screen without a display: the widgets show the controls'
// columns and checks, and the user's clicks reach the controls.
#include "platform/qt/CQtCheckListPeers.h"
#include "platform/qt/CQtDialogWidget.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CCheckListCtrl.h"
#include "platform/ui/CTabCheckListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

TEST(CQtCheckListPeers, TabColumnsAndChecksShowAndClicksComeBack)
{
    QtWidgetsScope app;
    QWidget host;
    CTabCheckListBox list;
    list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), nullptr, 1);
    list.AddString("Pipe\tA");
    list.AddString("Ductwork\tB");
    list.SetCheck(0, BST_CHECKED);
    list.Enable(1, FALSE);
    list.ComputeTabStops();
    std::unique_ptr<CQtControlPeer> peer = MakeControlPeer(list, &host);
    auto* tree = qobject_cast<QTreeWidget*>(peer->GetWidget());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->columnCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Ductwork"));
    EXPECT_EQ(tree->topLevelItem(1)->text(1), QStringLiteral("B"));
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(tree->topLevelItem(1)->flags() & Qt::ItemIsEnabled);

    // the user clears the first box
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(list.GetCheck(0), BST_UNCHECKED);
    // a disabled item refuses the click and shows its check again
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(list.GetCheck(1), BST_UNCHECKED);
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

TEST(CQtCheckListPeers, HeaderCheckFollowsAndDrivesTheItems)
{
    QtWidgetsScope app;
    QWidget host;
    CCheckListCtrl list;
    list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), nullptr, 1);
    list.InsertColumn(0, "Output");
    for (int i = 0; i < 2; ++i) {
        list.InsertItem(i, i ? "Schedule" : "Report");
        list.SetCheck(i, FALSE);
    }
    list.Initialise();
    std::unique_ptr<CQtControlPeer> peer = MakeControlPeer(list, &host);
    auto* tree = qobject_cast<QTreeWidget*>(peer->GetWidget());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("\u2610 Output"));

    emit tree->header()->sectionClicked(0);
    EXPECT_TRUE(list.GetCheck(0) && list.GetCheck(1));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("\u2611 Output"));
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked);

    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_EQ(list.GetHeaderCtrl().GetItemImage(0), CCheckHeadCtrl::ImageUnchecked);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("\u2610 Output"));
}
