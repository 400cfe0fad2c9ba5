#include "platform/ui/CWnd.h"

#include "platform/core/MessageBox.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
CWnd* g_pFocusWnd = nullptr;
}

CWnd::~CWnd()
{
    if (g_pFocusWnd == this)
        g_pFocusWnd = nullptr;
    if (m_pPeer && m_hWnd)
        m_pPeer->OnWndChanged(*this, WndChange::Destroyed);
    m_hWnd = nullptr;
    for (CWnd* child : m_children)
        child->m_pParent = nullptr;
    m_children.clear();
    Detach();
}

void CWnd::Detach()
{
    if (!m_pParent)
        return;
    auto& siblings = m_pParent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_pParent = nullptr;
}

void CWnd::Changed(WndChange change)
{
    if (m_pPeer)
        m_pPeer->OnWndChanged(*this, change);
}

// ---- Creation

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const CRect& rect,
                    CWnd* pParentWnd, UINT nID, void* lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.hwndParent = pParentWnd;
    cs.hMenu = nID;
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
        return FALSE;

    m_strClassName = cs.lpszClass ? cs.lpszClass : "";
    m_strText = cs.lpszName ? cs.lpszName : "";
    m_dwStyle = cs.style;
    m_dwExStyle = cs.dwExStyle;
    m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    m_nID = static_cast<UINT>(cs.hMenu);
    m_nShowCmd = (m_dwStyle & WS_VISIBLE) ? SW_SHOW : SW_HIDE;
    SetParent(cs.hwndParent);
    m_hWnd = this;
    Changed(WndChange::Created);
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    SendMessage(WM_DESTROY);
    // Children go first, as the windowing system destroys them with their parent; their
    // objects stay with whoever owns them.
    std::vector<CWnd*> children = m_children;
    for (CWnd* child : children)
        child->DestroyWindow();
    if (g_pFocusWnd == this)
        g_pFocusWnd = nullptr;
    Changed(WndChange::Destroyed);
    m_hWnd = nullptr;
    Detach();
    PostNcDestroy();
    return TRUE;
}

// ---- Identity and family

int CWnd::SetDlgCtrlID(int nID)
{
    int previous = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return previous;
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* previous = m_pParent;
    if (pWndNewParent == m_pParent)
        return previous;
    Detach();
    m_pParent = pWndNewParent;
    if (m_pParent)
        m_pParent->m_children.push_back(this);
    return previous;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* wnd = this;
    while (wnd->m_pParent)
        wnd = wnd->m_pParent;
    return const_cast<CWnd*>(wnd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* child : m_children)
        if (child->m_nID == static_cast<UINT>(nID))
            return child;
    OnMissingDlgItem(nID);
    return nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || m_hWnd)
        return FALSE;
    CWnd* old = pParent->GetDlgItem(static_cast<int>(nID));
    if (!old || old == this)
        return FALSE;
    m_nID = old->m_nID;
    m_strText = old->m_strText;
    m_strClassName = old->m_strClassName;
    m_dwStyle = old->m_dwStyle;
    m_dwExStyle = old->m_dwExStyle;
    m_nShowCmd = old->m_nShowCmd;
    m_rect = old->m_rect;
    Detach();
    auto& siblings = pParent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), old);
    *it = this;
    m_pParent = pParent;
    old->m_pParent = nullptr;
    old->m_hWnd = nullptr;
    if (g_pFocusWnd == old)
        g_pFocusWnd = this;
    m_hWnd = this;
    Changed(WndChange::Created);
    pParent->OnChildReplaced(old, this);
    return TRUE;
}

CWnd* CWnd::GetWindow(int nCmd) const
{
    if (nCmd == GW_CHILD)
        return m_children.empty() ? nullptr : m_children.front();
    if (!m_pParent)
        return nullptr;
    const auto& siblings = m_pParent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end())
        return nullptr;
    if (nCmd == GW_HWNDNEXT)
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    if (nCmd == GW_HWNDPREV)
        return it == siblings.begin() ? nullptr : *(it - 1);
    return nullptr;
}

bool CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* wnd = pWnd ? pWnd->m_pParent : nullptr; wnd; wnd = wnd->m_pParent)
        if (wnd == this)
            return true;
    return false;
}

// ---- Text

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

int CWnd::GetWindowText(CString& rString) const
{
    rString = m_strText;
    return rString.GetLength();
}

// ---- State

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    BOOL wasDisabled = (m_dwStyle & WS_DISABLED) != 0;
    if (bEnable == !wasDisabled)
        return wasDisabled;
    if (bEnable)
        m_dwStyle &= ~WS_DISABLED;
    else
        m_dwStyle |= WS_DISABLED;
    if (!bEnable && g_pFocusWnd == this)
        g_pFocusWnd = nullptr;
    Changed(WndChange::Enabled);
    if (m_hWnd)
        SendMessage(WM_ENABLE, bEnable ? 1 : 0);
    return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    BOOL wasVisible = (m_dwStyle & WS_VISIBLE) != 0;
    bool show = nCmdShow != SW_HIDE;
    m_nShowCmd = nCmdShow;
    if (show)
        m_dwStyle |= WS_VISIBLE;
    else
        m_dwStyle &= ~WS_VISIBLE;
    if (wasVisible != (show ? TRUE : FALSE)) {
        Changed(WndChange::Visible);
        if (m_hWnd)
            SendMessage(WM_SHOWWINDOW, show ? 1 : 0);
    } else if (show) {
        Changed(WndChange::Visible); // a new show state (maximised, restored) on a visible window
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    for (const CWnd* wnd = this; wnd; wnd = wnd->m_pParent)
        if ((wnd->m_dwStyle & WS_VISIBLE) == 0)
            return FALSE;
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/)
{
    DWORD style = (m_dwStyle & ~dwRemove) | dwAdd;
    if (style == m_dwStyle)
        return FALSE;
    m_dwStyle = style;
    Changed(WndChange::Style);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/)
{
    DWORD style = (m_dwExStyle & ~dwRemove) | dwAdd;
    if (style == m_dwExStyle)
        return FALSE;
    m_dwExStyle = style;
    Changed(WndChange::Style);
    return TRUE;
}

// ---- Position

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    MoveWindow(CRect(x, y, x + nWidth, y + nHeight), bRepaint);
}

void CWnd::MoveWindow(const CRect& rect, BOOL bRepaint)
{
    bool resized = rect.Width() != m_rect.Width() || rect.Height() != m_rect.Height();
    m_rect = rect;
    Changed(WndChange::Position);
    if (resized && m_hWnd)
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
    if (bRepaint)
        Invalidate();
}

void CWnd::GetWindowRect(CRect* lpRect) const
{
    if (lpRect)
        *lpRect = m_rect;
}

void CWnd::GetClientRect(CRect* lpRect) const
{
    if (lpRect)
        *lpRect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(const CRect* lpRect, BOOL /*bErase*/)
{
    CRect area;
    GetClientRect(&area);
    if (lpRect) {
        CRect part = *lpRect;
        part.NormalizeRect();
        area.IntersectRect(area, part);
    }
    if (!area.IsRectEmpty()) {
        if (m_UpdateRect.IsRectEmpty())
            m_UpdateRect = area;
        else
            m_UpdateRect.UnionRect(m_UpdateRect, area);
    }
    ++m_nInvalidated;
    Changed(WndChange::Invalidated);
}

bool CWnd::GetUpdateRect(CRect* lpRect) const
{
    if (lpRect)
        *lpRect = m_UpdateRect;
    return !m_UpdateRect.IsRectEmpty();
}

// ---- Focus

CWnd* CWnd::SetFocus()
{
    CWnd* previous = g_pFocusWnd;
    if (previous == this)
        return previous;
    g_pFocusWnd = this;
    if (previous)
        previous->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this));
    // The previous window may have moved the focus while it lost it.
    if (g_pFocusWnd == this) {
        SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(previous));
        Changed(WndChange::Focus);
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return g_pFocusWnd;
}

// ---- Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, pResult);
    AFX_MSG_CALL call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    call.result = pResult;
    return DispatchMessageEntry(message, 0, 0, call);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        CString value(text ? text : "");
        if (value != m_strText) {
            m_strText = value;
            Changed(WndChange::Text);
        }
        return TRUE;
    }
    case WM_GETTEXTLENGTH:
        return m_strText.GetLength();
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    AFX_MSG_CALL call;
    call.message = WM_NOTIFY;
    call.id = static_cast<UINT>(hdr->idFrom);
    call.code = static_cast<int>(hdr->code);
    call.lParam = lParam;
    call.extra = hdr;
    call.result = pResult;
    return DispatchMessageEntry(WM_NOTIFY, call.code, call.id, call);
}

void CWnd::NotifyParent(int nCode)
{
    if (m_pParent)
        m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, nCode), reinterpret_cast<LPARAM>(this));
}

LRESULT CWnd::NotifyParent(NMHDR& hdr)
{
    hdr.hwndFrom = this;
    hdr.idFrom = m_nID;
    return m_pParent ? m_pParent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

// ---- Dialog-item helpers

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

CString CWnd::GetDlgItemText(int nID) const
{
    CString text;
    GetDlgItemText(nID, text);
    return text;
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text.GetString());
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text = GetDlgItemText(nID);
    text.Trim();
    const char* begin = text.GetString();
    char* end = nullptr;
    long long value = bSigned ? std::strtoll(begin, &end, 10) : static_cast<long long>(std::strtoull(begin, &end, 10));
    bool ok = !text.IsEmpty() && end && *end == '\0' && (bSigned || text[0] != '-');
    if (ok && bSigned)
        ok = value >= INT32_MIN && value <= INT32_MAX;
    if (ok && !bSigned)
        ok = value >= 0 && value <= static_cast<long long>(UINT32_MAX);
    if (lpTrans)
        *lpTrans = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* item = GetDlgItem(nIDButton);
    return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK)) : BST_UNCHECKED;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (GetDlgItem(id))
            CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ShowMessageBox(CString(lpszText ? lpszText : ""), CString(lpszCaption ? lpszCaption : ""), nType);
}
