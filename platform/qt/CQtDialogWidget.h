// A dialog or property page on the screen: the widgets are laid out from the dialog's declared
// template (label column, value columns, group boxes, radio groups, a button row) and bound to
// the dialog's control objects. What the program sets on a control shows on its widget; what
// the user does on a widget reaches the control as the same action a test performs (typing,
// clicking, choosing), which raises the control's notifications.
#pragma once

#include "platform/ui/CWnd.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDialog;
class CQtControlPeer;

class CQtDialogWidget : public QWidget {
public:
    explicit CQtDialogWidget(CDialog& dialog, QWidget* parent = nullptr);
    ~CQtDialogWidget() override;

    // The widget of the control with the id; null when the template has none.
    QWidget* WidgetFor(int id) const;
    CDialog& GetDialog() const { return m_Dialog; }
    // Called when the dialog window is shown or hidden.
    std::function<void(bool shown)> m_OnShown;

private:
    friend class CQtDialogPeer;
    CDialog& m_Dialog;
    bool m_bDialogGone = false; // the dialog's window was destroyed before this widget
    std::vector<std::unique_ptr<CQtControlPeer>> m_Peers;
    std::map<int, QWidget*> m_ById;
    std::unique_ptr<CWndPeer> m_pDialogPeer;
};

// Binds one control object to its widget (also used for the sheet's own buttons and tree).
class CQtControlPeer : public CWndPeer {
public:
    CQtControlPeer(CWnd& wnd, QWidget* widget) : m_pWnd(&wnd), m_pWidget(widget) {}
    ~CQtControlPeer() override;
    void OnWndChanged(CWnd& wnd, WndChange change) override;
    // Copies the control's state onto the widget.
    void Sync();
    QWidget* GetWidget() const { return m_pWidget; }
    CWnd* GetWnd() const { return m_pWnd; }
    // Rebinds to the object that took the control's place (a member control).
    void Rebind(CWnd& wnd);

protected:
    // The kind's own copy of the state; runs with the user's signals ignored.
    virtual void Update();

    CWnd* m_pWnd;
    QWidget* m_pWidget;
    bool m_bSyncing = false;
};

// The peer for a control: the widget made for its kind, connected both ways.
std::unique_ptr<CQtControlPeer> MakeControlPeer(CWnd& control, QWidget* parent);
