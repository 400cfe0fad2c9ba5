#include "platform/ui/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Edit", "", dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (bReadOnly)
        ModifyStyle(0, ES_READONLY);
    else
        ModifyStyle(ES_READONLY, 0);
    return TRUE;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL /*bNoScroll*/)
{
    int length = GetWindowTextLength();
    m_nSelStart = nStartChar < 0 ? length : std::min(nStartChar, length);
    m_nSelEnd = nEndChar < 0 ? length : std::min(nEndChar, length);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = m_nSelStart;
    nEndChar = m_nSelEnd;
}

bool CEdit::Type(const char* text)
{
    if (!IsWindowEnabled() || IsReadOnly() || !IsWindowVisible())
        return false;
    SetFocus();
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    m_bModified = true;
    m_nSelStart = m_nSelEnd = GetWindowTextLength();
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
    return true;
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        // Text set by the program is not a user modification.
        LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        m_bModified = false;
        m_nSelStart = m_nSelEnd = 0;
        return result;
    }
    case EM_GETMODIFY:
        return m_bModified ? TRUE : FALSE;
    case EM_SETMODIFY:
        m_bModified = wParam != 0;
        return 0;
    case EM_SETREADONLY:
        return SetReadOnly(wParam != 0 ? TRUE : FALSE);
    case EM_SETSEL:
        SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case WM_SETFOCUS:
        NotifyParent(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(EN_KILLFOCUS);
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
