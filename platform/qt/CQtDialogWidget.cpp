#include "platform/qt/CQtDialogWidget.h"

#include "platform/qt/CQtCheckListPeers.h"

#include "platform/qt/QtConversions.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CColorButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFileEditCtrl.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTreeCtrl.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

QString Q(const CString& text)
{
    return QString::fromUtf8(text.GetString());
}
CString C(const QString& text)
{
    return CString(text.toUtf8().toStdString());
}

Qt::CheckState ToQt(int check)
{
    return check == BST_CHECKED ? Qt::Checked : (check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
}

int FromQt(Qt::CheckState state)
{
    return state == Qt::Checked ? BST_CHECKED : (state == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED);
}

class CEditPeer : public CQtControlPeer {
public:
    CEditPeer(CEdit& edit, QWidget* parent) : CQtControlPeer(edit, nullptr)
    {
        if (edit.GetStyle() & ES_MULTILINE) {
            auto* text = new QPlainTextEdit(parent);
            m_pWidget = text;
            QObject::connect(text, &QPlainTextEdit::textChanged, [this, text] {
                if (!m_bSyncing && m_pWnd)
                    static_cast<CEdit*>(m_pWnd)->Type(C(text->toPlainText()).GetString());
            });
        } else {
            auto* line = new QLineEdit(parent);
            m_pWidget = line;
            QObject::connect(line, &QLineEdit::textEdited, [this](const QString& text) {
                if (!m_bSyncing && m_pWnd)
                    static_cast<CEdit*>(m_pWnd)->Type(C(text).GetString());
            });
        }
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* edit = static_cast<CEdit*>(m_pWnd);
        QString text = Q(edit->GetWindowText());
        if (auto* line = qobject_cast<QLineEdit*>(m_pWidget)) {
            if (line->text() != text)
                line->setText(text);
            line->setReadOnly(edit->IsReadOnly());
            line->setModified(edit->GetModify() != FALSE);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_pWidget)) {
            if (plain->toPlainText() != text)
                plain->setPlainText(text);
            plain->setReadOnly(edit->IsReadOnly());
        }
    }
};

class CFileEditPeer : public CQtControlPeer {
public:
    CFileEditPeer(CFileEditCtrl& edit, QWidget* parent) : CQtControlPeer(edit, new QWidget(parent))
    {
        auto* row = new QHBoxLayout(m_pWidget);
        row->setContentsMargins(0, 0, 0, 0);
        m_pLine = new QLineEdit(m_pWidget);
        m_pBrowse = new QToolButton(m_pWidget);
        m_pBrowse->setText("...");
        row->addWidget(m_pLine, 1);
        row->addWidget(m_pBrowse);
        QObject::connect(m_pLine, &QLineEdit::textEdited, [this](const QString& text) {
            if (!m_bSyncing && m_pWnd)
                static_cast<CEdit*>(m_pWnd)->Type(C(text).GetString());
        });
        QObject::connect(m_pBrowse, &QToolButton::clicked, [this] {
            if (m_pWnd)
                static_cast<CFileEditCtrl*>(m_pWnd)->ClickBrowse();
        });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* edit = static_cast<CFileEditCtrl*>(m_pWnd);
        QString text = Q(edit->GetWindowText());
        if (m_pLine->text() != text)
            m_pLine->setText(text);
        m_pLine->setReadOnly(edit->IsReadOnly());
        m_pBrowse->setEnabled(edit->IsWindowEnabled() && !edit->IsReadOnly());
    }

private:
    QLineEdit* m_pLine;
    QToolButton* m_pBrowse;
};

class CButtonPeer : public CQtControlPeer {
public:
    CButtonPeer(CButton& button, QWidget* parent) : CQtControlPeer(button, nullptr)
    {
        if (button.IsCheckBox())
            m_pWidget = new QCheckBox(parent);
        else if (button.IsRadioButton()) {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false); // the control objects keep the group
            m_pWidget = radio;
        } else
            m_pWidget = new QPushButton(parent);
        auto* abstract = static_cast<QAbstractButton*>(m_pWidget);
        QObject::connect(abstract, &QAbstractButton::clicked, [this] {
            if (m_bSyncing || !m_pWnd)
                return;
            static_cast<CButton*>(m_pWnd)->Click();
            if (m_pWnd)
                Sync(); // the control decides the check
        });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* button = static_cast<CButton*>(m_pWnd);
        auto* abstract = static_cast<QAbstractButton*>(m_pWidget);
        abstract->setText(Q(button->GetWindowText()));
        if (auto* check = qobject_cast<QCheckBox*>(m_pWidget)) {
            DWORD type = button->GetButtonStyle();
            check->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            check->setCheckState(ToQt(button->GetCheck()));
        } else if (auto* radio = qobject_cast<QRadioButton*>(m_pWidget)) {
            radio->setChecked(button->GetCheck() == BST_CHECKED);
        } else if (auto* push = qobject_cast<QPushButton*>(m_pWidget)) {
            push->setDefault(button->GetButtonStyle() == BS_DEFPUSHBUTTON);
        }
    }
};

// A spin control: an up and a down arrow stacked beside the buddy edit; each press is the
// user's step of the control, whose parent decides what it does to the value.
class CSpinPeer : public CQtControlPeer {
public:
    CSpinPeer(CSpinButtonCtrl& spin, QWidget* parent) : CQtControlPeer(spin, new QWidget(parent))
    {
        auto* column = new QVBoxLayout(m_pWidget);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_pUp = new QToolButton(m_pWidget);
        m_pDown = new QToolButton(m_pWidget);
        m_pUp->setObjectName("up");
        m_pDown->setObjectName("down");
        m_pUp->setArrowType(Qt::UpArrow);
        m_pDown->setArrowType(Qt::DownArrow);
        for (QToolButton* arrow : {m_pUp, m_pDown}) {
            arrow->setAutoRepeat(true);
            arrow->setFixedSize(18, 11);
            column->addWidget(arrow);
        }
        QObject::connect(m_pUp, &QToolButton::clicked, [this] {
            if (!m_bSyncing && m_pWnd)
                static_cast<CSpinButtonCtrl*>(m_pWnd)->ClickUp();
        });
        QObject::connect(m_pDown, &QToolButton::clicked, [this] {
            if (!m_bSyncing && m_pWnd)
                static_cast<CSpinButtonCtrl*>(m_pWnd)->ClickDown();
        });
    }

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
};

QIcon Swatch(COLORREF colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(ToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

// A colour button: a swatch of the shown colour; clicking opens the palette (the automatic
// entry, the named colours in the button's columns, "Other").
class CColorButtonPeer : public CQtControlPeer {
public:
    CColorButtonPeer(CColorButton& button, QWidget* parent) : CQtControlPeer(button, new QToolButton(parent))
    {
        auto* tool = static_cast<QToolButton*>(m_pWidget);
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tool->setPopupMode(QToolButton::InstantPopup);
        tool->setMinimumWidth(120);
        m_pMenu = new QMenu(tool);
        tool->setMenu(m_pMenu);
        QObject::connect(m_pMenu, &QMenu::aboutToShow, [this] { BuildMenu(); });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* button = static_cast<CColorButton*>(m_pWnd);
        auto* tool = static_cast<QToolButton*>(m_pWidget);
        const bool none = button->GetColor() == CColorButton::NoChoice;
        tool->setIcon(none ? QIcon() : Swatch(button->GetShownColor(), 14));
        CString name = none                                                  ? CString()
                       : button->GetColor() == CColorButton::AutomaticChoice ? button->GetAutomaticLabel()
                                                                             : button->GetColorName(button->GetColor());
        CString text = button->GetWindowText();
        if (!name.IsEmpty())
            text = text.IsEmpty() ? name : text + " (" + name + ")";
        tool->setText(Q(text));
    }

private:
    CColorButton* Button() const { return static_cast<CColorButton*>(m_pWnd); }
    void BuildMenu()
    {
        m_pMenu->clear();
        CColorButton* button = Button();
        if (!button)
            return;
        if (button->HasAutomaticEntry()) {
            QAction* automatic =
                m_pMenu->addAction(Swatch(button->GetAutomaticColor(), 14), Q(button->GetAutomaticLabel()));
            QObject::connect(automatic, &QAction::triggered, [this] {
                if (CColorButton* b = Button())
                    b->ChooseAutomatic();
            });
        }
        auto* grid = new QWidget(m_pMenu);
        auto* layout = new QGridLayout(grid);
        layout->setSpacing(2);
        layout->setContentsMargins(4, 4, 4, 4);
        const int columns = std::max(1, button->GetColumnsNumber());
        const auto& palette = button->GetPalette();
        for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
            auto* cell = new QToolButton(grid);
            cell->setIcon(Swatch(palette[static_cast<std::size_t>(i)].colour, 16));
            cell->setAutoRaise(true);
            cell->setToolTip(Q(palette[static_cast<std::size_t>(i)].name));
            QObject::connect(cell, &QToolButton::clicked, [this, i] {
                m_pMenu->close();
                if (CColorButton* b = Button())
                    b->ChoosePaletteEntry(i);
            });
            layout->addWidget(cell, i / columns, i % columns);
        }
        auto* action = new QWidgetAction(m_pMenu);
        action->setDefaultWidget(grid);
        m_pMenu->addAction(action);
        if (!button->GetOtherLabel().IsEmpty()) {
            QAction* other = m_pMenu->addAction(Q(button->GetOtherLabel()) + "...");
            QObject::connect(other, &QAction::triggered, [this] {
                if (CColorButton* b = Button())
                    b->ChooseOther();
            });
        }
    }
    QMenu* m_pMenu;
};

class CComboPeer : public CQtControlPeer {
public:
    CComboPeer(CComboBox& combo, QWidget* parent) : CQtControlPeer(combo, new QComboBox(parent))
    {
        auto* box = static_cast<QComboBox*>(m_pWidget);
        box->setEditable(combo.HasEdit());
        QObject::connect(box, &QComboBox::activated, [this](int index) {
            if (!m_bSyncing && m_pWnd)
                static_cast<CComboBox*>(m_pWnd)->SelectItem(index);
        });
        if (box->lineEdit())
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
                if (!m_bSyncing && m_pWnd)
                    static_cast<CComboBox*>(m_pWnd)->Type(C(text).GetString());
            });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* combo = static_cast<CComboBox*>(m_pWnd);
        auto* box = static_cast<QComboBox*>(m_pWidget);
        QStringList items;
        for (int i = 0; i < combo->GetCount(); ++i)
            items << Q(combo->GetLBText(i));
        QStringList present;
        for (int i = 0; i < box->count(); ++i)
            present << box->itemText(i);
        if (items != present) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(combo->GetCurSel());
        if (box->isEditable() && box->currentText() != Q(combo->GetWindowText()))
            box->setEditText(Q(combo->GetWindowText()));
    }
};

// List boxes and check lists: one column, tri-state check boxes for check lists.
class CListBoxPeer : public CQtControlPeer {
public:
    CListBoxPeer(CListBox& list, QWidget* parent) : CQtControlPeer(list, new QTreeWidget(parent))
    {
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
        tree->setSelectionMode(list.IsMultiSelect() ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
        QObject::connect(tree, &QTreeWidget::itemClicked, [this, tree](QTreeWidgetItem* item, int) {
            if (m_bSyncing || !m_pWnd)
                return;
            int index = tree->indexOfTopLevelItem(item);
            if (auto* check = DYNAMIC_DOWNCAST(CCheckListBox, m_pWnd)) {
                int wanted = FromQt(item->checkState(0));
                for (int n = 0; n < 3 && check->GetCheck(index) != wanted; ++n)
                    check->ClickCheck(index);
                Sync();
            } else {
                static_cast<CListBox*>(m_pWnd)->SelectItem(index);
            }
        });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* list = static_cast<CListBox*>(m_pWnd);
        auto* check = DYNAMIC_DOWNCAST(CCheckListBox, m_pWnd);
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        tree->clear();
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* item = new QTreeWidgetItem(tree, QStringList(Q(list->GetText(i))));
            if (check) {
                Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
                if (check->IsEnabled(i))
                    flags |= Qt::ItemIsEnabled;
                if (check->GetCheckStyle() == BS_AUTO3STATE)
                    flags |= Qt::ItemIsUserTristate;
                item->setFlags(flags);
                item->setCheckState(0, ToQt(check->GetCheck(i)));
            }
            item->setSelected(list->GetSel(i) > 0);
        }
    }
};

class CListCtrlPeer : public CQtControlPeer {
public:
    CListCtrlPeer(CListCtrl& list, QWidget* parent) : CQtControlPeer(list, new QTreeWidget(parent))
    {
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        tree->setRootIsDecorated(false);
        tree->setSelectionMode((list.GetStyle() & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                                 : QAbstractItemView::ExtendedSelection);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->header()->setSectionsClickable(!(list.GetStyle() & LVS_NOSORTHEADER));
        QObject::connect(tree->header(), &QHeaderView::sectionClicked, [this](int column) {
            if (!m_bSyncing && m_pWnd)
                static_cast<CListCtrl*>(m_pWnd)->ClickColumn(column);
        });
        QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [this, tree] {
            if (m_bSyncing || !m_pWnd)
                return;
            auto* list = static_cast<CListCtrl*>(m_pWnd);
            for (int i = 0; i < tree->topLevelItemCount() && i < list->GetItemCount(); ++i)
                list->SetItemState(i, tree->topLevelItem(i)->isSelected() ? LVIS_SELECTED : 0, LVIS_SELECTED);
        });
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this, tree](QTreeWidgetItem* item, int) {
            if (!m_bSyncing && m_pWnd)
                static_cast<CListCtrl*>(m_pWnd)->DoubleClickItem(tree->indexOfTopLevelItem(item));
        });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* list = static_cast<CListCtrl*>(m_pWnd);
        auto* tree = static_cast<QTreeWidget*>(m_pWidget);
        QStringList headers;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            headers << Q(list->GetColumn(c)->text);
        tree->setColumnCount(std::max(1, static_cast<int>(headers.size())));
        tree->setHeaderLabels(headers);
        for (int c = 0; c < list->GetColumnCount(); ++c)
            if (list->GetColumnWidth(c) > 0)
                tree->setColumnWidth(c, list->GetColumnWidth(c));
        tree->clear();
        for (int i = 0; i < list->GetItemCount(); ++i) {
            QStringList texts;
            for (int c = 0; c < list->GetColumnCount(); ++c)
                texts << Q(list->GetItemText(i, c));
            auto* item = new QTreeWidgetItem(tree, texts);
            for (int c = 0; c < list->GetColumnCount(); ++c) {
                int format = list->GetColumn(c)->format;
                item->setTextAlignment(c, format == LVCFMT_RIGHT
                                              ? Qt::AlignRight
                                              : (format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft));
            }
            item->setSelected(list->GetItemState(i, LVIS_SELECTED) != 0);
        }
    }
};

class CStaticPeer : public CQtControlPeer {
public:
    CStaticPeer(CWnd& label, QWidget* parent) : CQtControlPeer(label, new QLabel(parent)) {}
    void Update() override
    {
        CQtControlPeer::Update();
        static_cast<QLabel*>(m_pWidget)->setText(Q(m_pWnd->GetWindowText()));
    }
};

} // namespace

// ---- Tree controls (the sheet's navigation tree)

// One image of an image list as an icon; an empty icon without a list or out of range.
QIcon ImageIcon(const CImageList* list, int index)
{
    if (!list)
        return QIcon();
    const std::vector<COLORREF>& pixels = list->GetImagePixels(index);
    const CSize size = list->GetImageSize();
    if (pixels.empty())
        return QIcon();
    QImage image(size.cx, size.cy, QImage::Format_ARGB32);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            COLORREF pixel = pixels[static_cast<std::size_t>(y * size.cx + x)];
            image.setPixel(x, y,
                           pixel == CLR_NONE ? qRgba(0, 0, 0, 0)
                                             : qRgb(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)));
        }
    return QIcon(QPixmap::fromImage(image));
}

class CTreePeer : public CQtControlPeer {
public:
    CTreePeer(CTreeCtrl& tree, QWidget* parent) : CQtControlPeer(tree, new QTreeWidget(parent))
    {
        auto* widget = static_cast<QTreeWidget*>(m_pWidget);
        widget->setHeaderHidden(true);
        QObject::connect(widget, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
            if (m_bSyncing || !m_pWnd)
                return;
            auto it = m_Items.find(item);
            if (it != m_Items.end())
                static_cast<CTreeCtrl*>(m_pWnd)->ClickItem(it->second);
        });
    }
    void Update() override
    {
        CQtControlPeer::Update();
        auto* tree = static_cast<CTreeCtrl*>(m_pWnd);
        auto* widget = static_cast<QTreeWidget*>(m_pWidget);
        widget->clear();
        m_Items.clear();
        QTreeWidgetItem* current = nullptr;
        std::function<void(HTREEITEM, QTreeWidgetItem*)> add = [&](HTREEITEM first, QTreeWidgetItem* parentItem) {
            for (HTREEITEM h = first; h; h = tree->GetNextSiblingItem(h)) {
                auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(widget);
                item->setText(0, Q(tree->GetItemText(h)));
                int image = 0, selectedImage = 0;
                if (tree->GetItemImage(h, image, selectedImage))
                    item->setIcon(0, ImageIcon(tree->GetImageList(), image));
                QFont font = item->font(0);
                font.setBold(tree->GetItemState(h, TVIS_BOLD) != 0);
                item->setFont(0, font);
                m_Items[item] = h;
                if (h == tree->GetSelectedItem())
                    current = item;
                add(tree->GetChildItem(h), item);
                item->setExpanded(tree->GetItemState(h, TVIS_EXPANDED) != 0);
            }
        };
        add(tree->GetRootItem(), nullptr);
        if (current)
            widget->setCurrentItem(current);
    }

private:
    std::map<QTreeWidgetItem*, HTREEITEM> m_Items;
};

// ---- Peer base

CQtControlPeer::~CQtControlPeer()
{
    if (m_pWnd && m_pWnd->GetPeer() == this)
        m_pWnd->SetPeer(nullptr);
}

void CQtControlPeer::Rebind(CWnd& wnd)
{
    if (m_pWnd && m_pWnd->GetPeer() == this)
        m_pWnd->SetPeer(nullptr);
    m_pWnd = &wnd;
    wnd.SetPeer(this);
    Sync();
}

void CQtControlPeer::OnWndChanged(CWnd& wnd, WndChange change)
{
    if (change == WndChange::Destroyed) {
        if (m_pWnd == &wnd)
            m_pWnd = nullptr;
        return;
    }
    if (m_pWnd == &wnd && m_pWidget && !m_bSyncing)
        Sync();
}

void CQtControlPeer::Sync()
{
    if (!m_pWnd || !m_pWidget)
        return;
    // Signals the widgets send while they are rebuilt are not the user's.
    bool was = m_bSyncing;
    m_bSyncing = true;
    Update();
    m_bSyncing = was;
}

void CQtControlPeer::Update()
{
    m_pWidget->setEnabled(m_pWnd->IsWindowEnabled() != FALSE);
    m_pWidget->setVisible((m_pWnd->GetStyle() & WS_VISIBLE) != 0);
}

std::unique_ptr<CQtControlPeer> MakeControlPeer(CWnd& control, QWidget* parent)
{
    std::unique_ptr<CQtControlPeer> peer = MakeCheckListPeer(control, parent); // check lists of their own kind
    if (peer) {
    } else if (auto* file = DYNAMIC_DOWNCAST(CFileEditCtrl, &control))
        peer = std::make_unique<CFileEditPeer>(*file, parent);
    else if (auto* edit = DYNAMIC_DOWNCAST(CEdit, &control))
        peer = std::make_unique<CEditPeer>(*edit, parent);
    else if (auto* colour = DYNAMIC_DOWNCAST(CColorButton, &control))
        peer = std::make_unique<CColorButtonPeer>(*colour, parent);
    else if (auto* spin = DYNAMIC_DOWNCAST(CSpinButtonCtrl, &control))
        peer = std::make_unique<CSpinPeer>(*spin, parent);
    else if (auto* button = DYNAMIC_DOWNCAST(CButton, &control))
        peer = std::make_unique<CButtonPeer>(*button, parent);
    else if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, &control))
        peer = std::make_unique<CComboPeer>(*combo, parent);
    else if (auto* list = DYNAMIC_DOWNCAST(CListBox, &control))
        peer = std::make_unique<CListBoxPeer>(*list, parent);
    else if (auto* listCtrl = DYNAMIC_DOWNCAST(CListCtrl, &control))
        peer = std::make_unique<CListCtrlPeer>(*listCtrl, parent);
    else if (auto* tree = DYNAMIC_DOWNCAST(CTreeCtrl, &control))
        peer = std::make_unique<CTreePeer>(*tree, parent);
    else
        peer = std::make_unique<CStaticPeer>(control, parent);
    control.SetPeer(peer.get());
    peer->Sync();
    return peer;
}

// ---- The dialog

// Hears the dialog window's own changes: shown and hidden, and controls replaced by members.
class CQtDialogPeer : public CWndPeer {
public:
    explicit CQtDialogPeer(CQtDialogWidget& owner) : m_Owner(owner) {}
    void OnWndChanged(CWnd& wnd, WndChange change) override
    {
        if (change == WndChange::Destroyed)
            m_Owner.m_bDialogGone = true;
        if (change == WndChange::Visible && m_Owner.m_OnShown)
            m_Owner.m_OnShown(wnd.IsWindowVisible() != FALSE);
    }

private:
    CQtDialogWidget& m_Owner;
};

CQtDialogWidget::CQtDialogWidget(CDialog& dialog, QWidget* parent) : QWidget(parent), m_Dialog(dialog)
{
    auto* main = new QVBoxLayout(this);
    const CDialogTemplate* tpl = dialog.GetTemplate();
    struct Section {
        QGridLayout* grid = nullptr;
        QHBoxLayout* buttons = nullptr;
        int row = 0;
        bool headed = false;
    };
    std::map<std::string, Section> sections;
    auto sectionFor = [&](const char* group) -> Section& {
        std::string key = group ? group : "";
        auto it = sections.find(key);
        if (it != sections.end())
            return it->second;
        Section& section = sections[key];
        QWidget* holder = this;
        QVBoxLayout* column = main;
        if (!key.empty()) {
            auto* box = new QGroupBox(QString::fromUtf8(key.c_str()), this);
            main->addWidget(box);
            holder = box;
            column = new QVBoxLayout(box);
        }
        auto* gridHolder = new QWidget(holder);
        section.grid = new QGridLayout(gridHolder);
        section.grid->setContentsMargins(0, 0, 0, 0);
        section.grid->setColumnStretch(1, 1);
        section.grid->setColumnStretch(2, 1);
        column->addWidget(gridHolder);
        section.buttons = new QHBoxLayout();
        section.buttons->addStretch(1);
        column->addLayout(section.buttons);
        return section;
    };
    if (tpl) {
        for (const CDlgControlDecl& decl : tpl->controls) {
            if (decl.kind == DlgControlKind::GroupBox)
                continue; // the group's box is made with its first control
            CWnd* control = dialog.GetDlgItem(decl.id == IDC_STATIC ? 0xFFFF : decl.id);
            if (!control)
                continue;
            Section& section = sectionFor(decl.group);
            auto peer = MakeControlPeer(*control, this);
            QWidget* widget = peer->GetWidget();
            m_ById[decl.id] = widget;
            if (decl.column == 1 && !section.headed && tpl->columnHeadings[0]) {
                section.headed = true;
                for (int c = 0; c < 2; ++c)
                    if (tpl->columnHeadings[c])
                        section.grid->addWidget(new QLabel(QString::fromUtf8(tpl->columnHeadings[c]), this),
                                                section.row, 1 + c);
                ++section.row;
            }
            switch (decl.kind) {
            case DlgControlKind::SpinButton: {
                // Beside its buddy, in the column after the buddy's values.
                int row = std::max(0, section.row - 1);
                if (auto* spin = DYNAMIC_DOWNCAST(CSpinButtonCtrl, control); spin && spin->GetBuddy()) {
                    auto it = m_ById.find(static_cast<int>(spin->GetBuddy()->GetDlgCtrlID()));
                    if (int index = it == m_ById.end() ? -1 : section.grid->indexOf(it->second); index >= 0) {
                        int column = 0, rowSpan = 0, columnSpan = 0;
                        section.grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                    }
                }
                section.grid->addWidget(widget, row, 3);
                break;
            }
            case DlgControlKind::PushButton:
            case DlgControlKind::DefPushButton:
                // A push button that a colour button took over sits in its row like a value.
                if (DYNAMIC_DOWNCAST(CColorButton, control))
                    section.grid->addWidget(widget, section.row++, 0, 1, 3);
                else
                    section.buttons->addWidget(widget);
                break;
            case DlgControlKind::CheckBox:
            case DlgControlKind::RadioButton:
            case DlgControlKind::Label:
                section.grid->addWidget(widget, section.row++, 0, 1, 3);
                break;
            default:
                if (decl.column == 2) {
                    section.grid->addWidget(widget, std::max(0, section.row - 1), 2);
                } else if (decl.label && *decl.label &&
                           (decl.kind == DlgControlKind::ListView || decl.kind == DlgControlKind::CheckListBox ||
                            decl.kind == DlgControlKind::ListBox || decl.kind == DlgControlKind::MultiLineEdit)) {
                    section.grid->addWidget(new QLabel(QString::fromUtf8(decl.label), this), section.row++, 0, 1, 3);
                    section.grid->addWidget(widget, section.row++, 0, 1, 3);
                } else if (decl.label && *decl.label) {
                    section.grid->addWidget(new QLabel(QString::fromUtf8(decl.label), this), section.row, 0);
                    section.grid->addWidget(widget, section.row++, 1, 1, decl.column == 1 ? 1 : 2);
                } else {
                    section.grid->addWidget(widget, section.row++, 0, 1, 3);
                }
                break;
            }
            m_Peers.push_back(std::move(peer));
        }
    }
    m_pDialogPeer = std::make_unique<CQtDialogPeer>(*this);
    dialog.SetPeer(m_pDialogPeer.get());
}

CQtDialogWidget::~CQtDialogWidget()
{
    if (!m_bDialogGone && m_Dialog.GetPeer() == m_pDialogPeer.get())
        m_Dialog.SetPeer(nullptr);
    m_Peers.clear();
}

QWidget* CQtDialogWidget::WidgetFor(int id) const
{
    auto it = m_ById.find(id);
    return it == m_ById.end() ? nullptr : it->second;
}
