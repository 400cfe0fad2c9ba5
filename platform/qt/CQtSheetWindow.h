// A tree-navigated property sheet on the screen: the sheet's tree on the left, the caption band
// and the active page on the right, the sheet's buttons below. Pages are laid out from their
// templates when the sheet first shows them.
#pragma once

#include <QDialog>

#include <map>
#include <memory>
#include <vector>

class CPSTree;
class CPropertyPage;
class CQtControlPeer;
class CWndPeer;
class CQtDialogWidget;
class QLabel;
class QStackedWidget;
class QHBoxLayout;

class CQtSheetWindow : public QDialog {
public:
    // The sheet must be created (its window exists).
    explicit CQtSheetWindow(CPSTree& sheet, QWidget* parent = nullptr);
    ~CQtSheetWindow() override;

    // Builds the widgets of pages made since, shows the active page and the caption.
    void Sync();
    CQtDialogWidget* PageWidget(const CPropertyPage* page) const;
    QLabel* GetCaptionLabel() const { return m_pCaption; }
    QWidget* GetTreeWidget() const;
    // Writes a picture of the window; false when it cannot be written.
    bool SaveScreenshot(const QString& path);

private:
    friend class CQtSheetPeer;
    CPSTree& m_Sheet;
    bool m_bSheetGone = false; // the sheet's window was destroyed before this window
    std::unique_ptr<CWndPeer> m_pSheetPeer;
    QLabel* m_pCaption = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pEmptyBody = nullptr;
    QHBoxLayout* m_pButtons = nullptr;
    std::unique_ptr<CQtControlPeer> m_pTreePeer;
    std::vector<std::unique_ptr<CQtControlPeer>> m_ButtonPeers;
    std::map<const CPropertyPage*, CQtDialogWidget*> m_Pages;
};
