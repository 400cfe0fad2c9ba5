#include "platform/qt/CQtCheckListPeers.h"

#include "platform/qt/CQtDialogWidget.h"
#include "platform/qt/QtConversions.h"
#include "platform/ui/CCheckListCtrl.h"
#include "platform/ui/CTabCheckListBox.h"
#include "platform/ui/SystemMetrics.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

// One widget column per tab column; the column widths are the control's tab positions.
class CTabCheckListPeer : public CQtControlPeer {
public:
    CTabCheckListPeer(CTabCheckListBox& list, QWidget* parent) : CQtControlPeer(list, new QTreeWidget(parent))
    {
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        // The item being changed must outlive its own signal: the control is told with the
        // widget's syncing on, and the item is corrected in place.
        QObject::connect(tree, &QTreeWidget::itemChanged, [this, tree](QTreeWidgetItem* item, int column) {
            if (m_bSyncing || !m_pWnd || column != 0)
                return;
            auto* check = static_cast<CTabCheckListBox*>(m_pWnd);
            const int index = tree->indexOfTopLevelItem(item);
            const int wanted = item->checkState(0) == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
            m_bSyncing = true;
            for (int n = 0; n < 3 && check->GetCheck(index) != wanted; ++n)
                if (!check->ClickCheck(index))
                    break;
            item->setCheckState(0, check->GetCheck(index) == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
            m_bSyncing = false;
        });
        QObject::connect(tree, &QTreeWidget::itemClicked, [this, tree](QTreeWidgetItem* item, int) {
            if (!m_bSyncing && m_pWnd)
                static_cast<CListBox*>(m_pWnd)->SelectItem(tree->indexOfTopLevelItem(item));
        });
    }

protected:
    void Update() override
    {
        CQtControlPeer::Update();
        auto* list = static_cast<CTabCheckListBox*>(m_pWnd);
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        const std::vector<int>& stops = list->GetTabStops();
        const int baseX = LOWORD(GetDialogBaseUnits());
        tree->clear();
        int columns = 1;
        for (int i = 0; i < list->GetCount(); ++i) {
            const QStringList texts = ToQString(list->GetText(i)).split(QLatin1Char('\t'));
            columns = std::max(columns, static_cast<int>(texts.size()));
            auto* item = new QTreeWidgetItem(tree, texts);
            const bool enabled = list->IsWindowEnabled() && list->IsEnabled(i);
            item->setFlags(enabled ? Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                   : Qt::ItemIsUserCheckable);
            item->setCheckState(0, list->GetCheck(i) == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
            if (!enabled)
                for (int c = 0; c < texts.size(); ++c)
                    item->setForeground(c, QBrush(ToQColor(RGB(128, 128, 128))));
            item->setSelected(enabled && list->GetCurSel() == i);
        }
        tree->setColumnCount(columns);
        // Tab positions are dialog units measured from the item's left edge.
        int previous = 0;
        for (int c = 0; c + 1 < columns && c < static_cast<int>(stops.size()); ++c) {
            const int at = stops[static_cast<std::size_t>(c)] * baseX / 4;
            tree->setColumnWidth(c, std::max(1, at - previous));
            previous = at;
        }
    }
};

// A report view with a check box on each item and the all-items check in the first header.
class CCheckListCtrlPeer : public CQtControlPeer {
public:
    CCheckListCtrlPeer(CCheckListCtrl& list, QWidget* parent) : CQtControlPeer(list, new QTreeWidget(parent))
    {
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        tree->setRootIsDecorated(false);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->header()->setSectionsClickable(true);
        QObject::connect(tree->header(), &QHeaderView::sectionClicked, [this](int column) {
            if (m_bSyncing || !m_pWnd)
                return;
            auto* list = static_cast<CCheckListCtrl*>(m_pWnd);
            if (list->IsInitialised())
                list->GetHeaderCtrl().ClickItem(column);
            else
                list->ClickColumn(column);
            Sync();
        });
        QObject::connect(tree, &QTreeWidget::itemChanged, [this, tree](QTreeWidgetItem* item, int column) {
            if (m_bSyncing || !m_pWnd || column != 0)
                return;
            auto* list = static_cast<CCheckListCtrl*>(m_pWnd);
            const int index = tree->indexOfTopLevelItem(item);
            m_bSyncing = true; // as on the tab list: the item is corrected in place
            list->SetCheck(index, item->checkState(0) == Qt::Checked);
            item->setCheckState(0, list->GetCheck(index) ? Qt::Checked : Qt::Unchecked);
            ShowHeaderCheck(*list, *tree);
            m_bSyncing = false;
        });
    }

protected:
    // The header's check image as a box mark before the first column's text.
    static void ShowHeaderCheck(CCheckListCtrl& list, QTreeWidget& tree)
    {
        if (!list.IsInitialised() || list.GetColumnCount() == 0)
            return;
        const bool all = list.GetHeaderCtrl().GetItemImage(0) == CCheckHeadCtrl::ImageChecked;
        tree.headerItem()->setText(0, (all ? QStringLiteral("\u2611 ") : QStringLiteral("\u2610 ")) +
                                          ToQString(list.GetColumn(0)->text));
    }

    void Update() override
    {
        CQtControlPeer::Update();
        auto* list = static_cast<CCheckListCtrl*>(m_pWnd);
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        QStringList headers;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            headers << ToQString(list->GetColumn(c)->text);
        tree->setColumnCount(std::max(1, static_cast<int>(headers.size())));
        tree->setHeaderLabels(headers);
        ShowHeaderCheck(*list, *tree);
        tree->clear();
        for (int i = 0; i < list->GetItemCount(); ++i) {
            QStringList texts;
            for (int c = 0; c < list->GetColumnCount(); ++c)
                texts << ToQString(list->GetItemText(i, c));
            auto* item = new QTreeWidgetItem(tree, texts);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setCheckState(0, list->GetCheck(i) ? Qt::Checked : Qt::Unchecked);
            item->setSelected(list->GetItemState(i, LVIS_SELECTED) != 0);
        }
    }
};

} // namespace

std::unique_ptr<CQtControlPeer> MakeCheckListPeer(CWnd& control, QWidget* parent)
{
    if (auto* tabList = DYNAMIC_DOWNCAST(CTabCheckListBox, &control))
        return std::make_unique<CTabCheckListPeer>(*tabList, parent);
    if (auto* checkList = DYNAMIC_DOWNCAST(CCheckListCtrl, &control))
        return std::make_unique<CCheckListCtrlPeer>(*checkList, parent);
    return nullptr;
}
