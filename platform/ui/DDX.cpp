#include "platform/ui/DDX.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWnd.h"

#include <cstdlib>

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        CString text = control->GetWindowText();
        text.Trim();
        char* end = nullptr;
        long parsed = std::strtol(text.GetString(), &end, 10);
        if (text.IsEmpty() || !end || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) {
            AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = static_cast<int>(parsed);
    } else {
        CString text;
        text.Format("%d", value);
        control->SetWindowText(text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto* button = DYNAMIC_DOWNCAST(CButton, pDX->PrepareCtrl(nIDC));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (!first || !first->GetParent())
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    const auto& siblings = first->GetParent()->GetChildren();
    auto it = std::find(siblings.begin(), siblings.end(), first);
    int index = 0;
    for (; it != siblings.end(); ++it) {
        if (*it != first && ((*it)->GetStyle() & WS_GROUP))
            break;
        auto* button = DYNAMIC_DOWNCAST(CButton, *it);
        if (!button || !button->IsRadioButton())
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (button->GetCheck() == BST_CHECKED)
                value = index;
        } else {
            button->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, pDX->PrepareCtrl(nIDC));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.IsWindow())
        return;
    rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}
