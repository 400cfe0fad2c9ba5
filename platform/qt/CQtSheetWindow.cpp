#include "platform/qt/CQtSheetWindow.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/CQtDialogWidget.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CPropertyPage.h"
#include "sheets/CPPFrame.h"
#include "sheets/CPSTree.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// Hears the sheet's window go, so that a late refresh never reaches a sheet that is gone.
class CQtSheetPeer : public CWndPeer {
public:
    explicit CQtSheetPeer(CQtSheetWindow& owner) : m_Owner(owner) {}
    void OnWndChanged(CWnd&, WndChange change) override
    {
        if (change == WndChange::Destroyed)
            m_Owner.m_bSheetGone = true;
    }

private:
    CQtSheetWindow& m_Owner;
};

CQtSheetWindow::CQtSheetWindow(CPSTree& sheet, QWidget* parent) : QDialog(parent), m_Sheet(sheet)
{
    m_pSheetPeer = std::make_unique<CQtSheetPeer>(*this);
    sheet.SetPeer(m_pSheetPeer.get());
    setWindowTitle(QString::fromUtf8(sheet.GetWindowText().GetString()));
    auto* main = new QVBoxLayout(this);
    auto* body = new QHBoxLayout();
    main->addLayout(body, 1);
    if (CTreeCtrl* tree = sheet.GetTree()) {
        m_pTreePeer = MakeControlPeer(*tree, this);
        m_pTreePeer->GetWidget()->setFixedWidth(sheet.GetTreeWidth() - 5);
        body->addWidget(m_pTreePeer->GetWidget());
    }
    auto* right = new QVBoxLayout();
    body->addLayout(right, 1);
    m_pCaption = new QLabel(this);
    m_pCaption->setAutoFillBackground(true);
    m_pCaption->setStyleSheet("QLabel { background: #bfcddb; padding: 3px; }");
    right->addWidget(m_pCaption);
    m_pStack = new QStackedWidget(this);
    m_pEmptyBody = new QLabel(QString::fromUtf8(CPPFrame::BodyText), this);
    static_cast<QLabel*>(m_pEmptyBody)->setAlignment(Qt::AlignCenter);
    m_pStack->addWidget(m_pEmptyBody);
    right->addWidget(m_pStack, 1);

    m_pButtons = new QHBoxLayout();
    main->addLayout(m_pButtons);
    // The sheet's own buttons on the left (Default, arrows), OK, Cancel and Apply on the right.
    std::vector<CButton*> left, standard;
    for (CWnd* child : sheet.GetChildren())
        if (auto* button = DYNAMIC_DOWNCAST(CButton, child)) {
            int id = button->GetDlgCtrlID();
            (id == IDOK || id == IDCANCEL || id == ID_APPLY_NOW ? standard : left).push_back(button);
        }
    for (CButton* button : left) {
        m_ButtonPeers.push_back(MakeControlPeer(*button, this));
        m_pButtons->addWidget(m_ButtonPeers.back()->GetWidget());
    }
    m_pButtons->addStretch(1);
    for (CButton* button : standard) {
        m_ButtonPeers.push_back(MakeControlPeer(*button, this));
        m_pButtons->addWidget(m_ButtonPeers.back()->GetWidget());
    }
    resize(sheet.GetTreeWidth() + 520, 480);
    Sync();
}

CQtSheetWindow::~CQtSheetWindow()
{
    m_ButtonPeers.clear();
    m_pTreePeer.reset();
    if (!m_bSheetGone && m_Sheet.GetPeer() == m_pSheetPeer.get())
        m_Sheet.SetPeer(nullptr);
}

QWidget* CQtSheetWindow::GetTreeWidget() const
{
    return m_pTreePeer ? m_pTreePeer->GetWidget() : nullptr;
}

CQtDialogWidget* CQtSheetWindow::PageWidget(const CPropertyPage* page) const
{
    auto it = m_Pages.find(page);
    return it == m_Pages.end() ? nullptr : it->second;
}

void CQtSheetWindow::Sync()
{
    if (m_bSheetGone)
        return;
    for (int i = 0; i < m_Sheet.GetPageCount(); ++i) {
        CPropertyPage* page = m_Sheet.GetPage(i);
        if (!page->IsWindow() || m_Pages.count(page))
            continue;
        auto* widget = new CQtDialogWidget(*page, m_pStack);
        // A page shown or hidden by the sheet changes what the stack shows.
        widget->m_OnShown = [this](bool) { QTimer::singleShot(0, this, [this] { Sync(); }); };
        m_pStack->addWidget(widget);
        m_Pages[page] = widget;
    }
    QWidget* shown = m_pEmptyBody;
    if (CPropertyPage* active = m_Sheet.GetActivePage(); active && active->IsWindowVisible())
        if (CQtDialogWidget* widget = PageWidget(active))
            shown = widget;
    m_pStack->setCurrentWidget(shown);
    if (CPPFrame* frame = m_Sheet.GetFrame())
        m_pCaption->setText(QString::fromUtf8(frame->GetCaption().GetString()));
    if (m_pTreePeer)
        m_pTreePeer->Sync();
    setWindowTitle(QString::fromUtf8(m_Sheet.GetWindowText().GetString()));
}

bool CQtSheetWindow::SaveScreenshot(const QString& path)
{
    Sync();
    return grab().save(path, "PNG");
}
