#include "platform/ui/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

bool CButton::IsCheckBox() const
{
    DWORD type = GetButtonStyle();
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool CButton::IsRadioButton() const
{
    DWORD type = GetButtonStyle();
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void CButton::SetCheck(int nCheck)
{
    // A two-state box cannot show the third state.
    DWORD type = GetButtonStyle();
    if (nCheck == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
        nCheck = BST_CHECKED;
    if (nCheck == m_nCheck)
        return;
    m_nCheck = nCheck;
    Changed(WndChange::Content);
}

void CButton::SetButtonStyle(DWORD nStyle, BOOL /*bRedraw*/)
{
    ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
    if (m_nCheck == BST_INDETERMINATE && GetButtonStyle() != BS_3STATE && GetButtonStyle() != BS_AUTO3STATE)
        SetCheck(BST_CHECKED);
}

void CButton::Click()
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
        SetCheck(m_nCheck == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
        // unchecked -> checked -> third state -> unchecked
        SetCheck(m_nCheck == BST_UNCHECKED ? BST_CHECKED
                                           : (m_nCheck == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED));
        break;
    case BS_AUTORADIOBUTTON: {
        // The group runs from the nearest WS_GROUP button at or before this one to the next.
        if (CWnd* parent = GetParent()) {
            const auto& siblings = parent->GetChildren();
            auto self = std::find(siblings.begin(), siblings.end(), this);
            auto first = self;
            while (first != siblings.begin() && ((*first)->GetStyle() & WS_GROUP) == 0)
                --first;
            for (auto it = first; it != siblings.end(); ++it) {
                if (it != first && ((*it)->GetStyle() & WS_GROUP))
                    break;
                if (auto* button = DYNAMIC_DOWNCAST(CButton, *it); button && button->IsRadioButton() && button != this)
                    button->SetCheck(BST_UNCHECKED);
            }
        }
        SetCheck(BST_CHECKED);
        break;
    }
    default:
        break;
    }
    SetFocus();
    NotifyParent(BN_CLICKED);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return m_nCheck;
    case BM_SETCHECK:
        SetCheck(static_cast<int>(wParam));
        return 0;
    case BM_CLICK:
        Click();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
