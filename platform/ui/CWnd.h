// A window: id, parent and children, text, enabled and visible state, style, position, focus,
// and message dispatch. The headless implementation keeps all state in memory and delivers
// messages synchronously, so a test can drive windows, dialogs and controls as a user would.
//
// A renderer (platform/qt) attaches a peer to a window: the peer hears every state change and
// builds or updates its real widget; a user's action on the widget comes back through the
// same members a test calls (SetWindowText on an edit, Click on a button ...), which raise the
// notifications to the parent.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CCmdTarget.h"

#include <vector>

class CWnd;
using HWND = CWnd*;

// What changed on a window, for its peer.
enum class WndChange : UINT {
    Created,
    Destroyed,
    Text,
    Enabled,
    Visible,
    Style,
    Position,
    Invalidated,
    Focus,
    Content, // control-specific state: items, check, selection, read-only ...
};

// Listens to one window's changes (the renderer's widget binding).
class CWndPeer {
public:
    virtual ~CWndPeer() = default;
    virtual void OnWndChanged(CWnd& wnd, WndChange change) = 0;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- Creation. The window is "created" (has m_hWnd) between Create and DestroyWindow.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // Called after the window is destroyed; a window that owns itself deletes itself here.
    virtual void PostNcDestroy() {}
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr; }

    // ---- Identity and family
    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int nID);
    CWnd* GetParent() const { return m_pParent; }
    CWnd* SetParent(CWnd* pWndNewParent);
    // The outermost ancestor (the dialog or frame the window sits in).
    CWnd* GetTopLevelParent() const;
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    // The direct child with the id, or null.
    CWnd* GetDlgItem(int nID) const;
    // This object takes the place of the parent's child with the id: its id, text, styles,
    // position and place among the children; the former child object leaves the window tree
    // (its owner hears OnChildReplaced). FALSE when the parent has no such child.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    CWnd* GetWindow(int nCmd) const; // GW_CHILD, GW_HWNDNEXT, GW_HWNDPREV
    bool IsChild(const CWnd* pWnd) const;

    // The window class it was created with ("Edit", "Button", "ComboBox" ...).
    const CString& GetWindowClassName() const { return m_strClassName; }

    // ---- Text
    void SetWindowText(LPCTSTR lpszString);
    void SetWindowText(const CString& text) { SetWindowText(text.GetString()); }
    int GetWindowText(CString& rString) const;
    CString GetWindowText() const { return m_strText; }
    int GetWindowTextLength() const { return m_strText.GetLength(); }

    // ---- State
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const { return (m_dwStyle & WS_DISABLED) == 0; }
    // Returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Visible when it and every ancestor are shown.
    BOOL IsWindowVisible() const;
    int GetShowCmd() const { return m_nShowCmd; }
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // ---- Position (client coordinates of the parent; headless windows have no frame)
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    void GetWindowRect(CRect* lpRect) const;
    void GetClientRect(CRect* lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    // Marks a part of the client area (client coordinates) for repainting; null marks it all.
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    void UpdateWindow() {}
    int GetInvalidateCount() const { return m_nInvalidated; }
    // The smallest rectangle around what was marked for repainting since the last ValidateRect
    // (client coordinates); false when nothing is marked.
    bool GetUpdateRect(CRect* lpRect) const;
    // Nothing is marked for repainting any more (the painter calls it when it has painted).
    void ValidateRect() { m_UpdateRect.SetRectEmpty(); }

    // ---- Focus (one focused window in the process)
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // ---- Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Raises a control notification to the parent (WM_COMMAND with this window's id).
    void NotifyParent(int nCode);
    // Raises a WM_NOTIFY notification to the parent; returns the parent's result.
    LRESULT NotifyParent(NMHDR& hdr);

    // ---- Dialog-item helpers (answered by the controls' own messages)
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    CString GetDlgItemText(int nID) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // The owner window's message box, through the message-box service.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = 0);

    // ---- Renderer binding
    void SetPeer(CWndPeer* pPeer) { m_pPeer = pPeer; }
    CWndPeer* GetPeer() const { return m_pPeer; }

    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Looks the message up in the message map; TRUE when a handler took it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // What a window does with a message nobody handled: the text messages and WM_CLOSE.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND from a control or a menu: routes (id, code) through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY from a control: looks (code, id) up in the message map.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Tells the peer.
    void Changed(WndChange change);
    // A child was replaced by SubclassDlgItem (a dialog frees the object it made for it).
    virtual void OnChildReplaced(CWnd* /*pOld*/, CWnd* /*pNew*/) {}
    // GetDlgItem found no child with the id (a dialog records it, for the template checks).
    virtual void OnMissingDlgItem(int /*nID*/) const {}

    UINT m_nID = 0;
    CWnd* m_pParent = nullptr;
    std::vector<CWnd*> m_children;
    CString m_strText;
    CString m_strClassName;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    int m_nShowCmd = SW_HIDE;
    CRect m_rect;
    int m_nInvalidated = 0;
    CRect m_UpdateRect; // client coordinates: what is marked for repainting
    CWndPeer* m_pPeer = nullptr;

private:
    void Detach();
};

// ---- Message-map entries of windows and controls (commands and ranges are in CCmdTarget.h).
// Handlers are named without qualification and may be private members of the mapped class.

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(CLBN_CHKCHANGE, id, memberFxn)

// WM_NOTIFY from the control with the id: void fn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    {WM_NOTIFY, static_cast<int>(code), static_cast<UINT>(id), static_cast<UINT>(id),                                  \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(static_cast<NMHDR*>(c.extra), c.result);                                               \
         return TRUE;                                                                                                  \
     }},
// ... from a range of controls: void fn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, idFirst, idLast, memberFxn)                                                              \
    {WM_NOTIFY, static_cast<int>(code), static_cast<UINT>(idFirst), static_cast<UINT>(idLast),                         \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(c.id, static_cast<NMHDR*>(c.extra), c.result);                                         \
         return TRUE;                                                                                                  \
     }},

// A window message: LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {static_cast<UINT>(message), 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                 \
         *c.result = AFX_THIS(t)->memberFxn(c.wParam, c.lParam);                                                       \
         return TRUE;                                                                                                  \
     }},
// int OnCreate(LPCREATESTRUCT): -1 refuses the creation
#define ON_WM_CREATE()                                                                                                 \
    {WM_CREATE, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                  \
         *c.result = AFX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam));                                \
         return TRUE;                                                                                                  \
     }},
// void OnDestroy()
#define ON_WM_DESTROY()                                                                                                \
    {WM_DESTROY, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {                                                   \
         AFX_THIS(t)->OnDestroy();                                                                                     \
         return TRUE;                                                                                                  \
     }},
// void OnClose(): the default closes (destroys) the window
#define ON_WM_CLOSE()                                                                                                  \
    {WM_CLOSE, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {                                                     \
         AFX_THIS(t)->OnClose();                                                                                       \
         return TRUE;                                                                                                  \
     }},
// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE()                                                                                                   \
    {WM_SIZE, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                    \
         AFX_THIS(t)->OnSize(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),                        \
                             static_cast<short>(HIWORD(c.lParam)));                                                    \
         return TRUE;                                                                                                  \
     }},
// void OnTimer(UINT_PTR id)
#define ON_WM_TIMER()                                                                                                  \
    {WM_TIMER, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                   \
         AFX_THIS(t)->OnTimer(static_cast<UINT_PTR>(c.wParam));                                                        \
         return TRUE;                                                                                                  \
     }},
// void OnPaint()
#define ON_WM_PAINT()                                                                                                  \
    {WM_PAINT, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {                                                     \
         AFX_THIS(t)->OnPaint();                                                                                       \
         return TRUE;                                                                                                  \
     }},
// BOOL OnHelpInfo(HELPINFO*)
#define ON_WM_HELPINFO()                                                                                               \
    {WM_HELP, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                    \
         *c.result = AFX_THIS(t)->OnHelpInfo(reinterpret_cast<HELPINFO*>(c.lParam));                                   \
         return TRUE;                                                                                                  \
     }},
// void OnContextMenu(CWnd* wnd, CPoint point)
#define ON_WM_CONTEXTMENU()                                                                                            \
    {WM_CONTEXTMENU, 0, 0, 0, [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                             \
         AFX_THIS(t)->OnContextMenu(reinterpret_cast<CWnd*>(c.wParam), CPoint(static_cast<short>(LOWORD(c.lParam)),    \
                                                                              static_cast<short>(HIWORD(c.lParam))));  \
         return TRUE;                                                                                                  \
     }},

// GetWindow commands
constexpr int GW_HWNDNEXT = 2;
constexpr int GW_HWNDPREV = 3;
constexpr int GW_CHILD = 5;

// Button checks (BM_GETCHECK / BM_SETCHECK)
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_INDETERMINATE = 2;

// Control messages answered by the headless controls
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_CLICK = 0x00F5;
