#include "app/CColourDlg.h"

#include "platform/core/Geometry.h"
#include "platform/core/MessageBox.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CColourDlg, CDialog)

const CDialogTemplate& CColourDlg::Template()
{
    static const CDialogTemplate tpl{
        IDD_COLOUR,
        "Color",
        {
            {IDC_STATIC, DlgControlKind::GroupBox, "Color", 0, "Color"},
            {IDC_COLOUR_RED, DlgControlKind::Edit, "Red:", 0, "Color"},
            {IDC_COLOUR_GREEN, DlgControlKind::Edit, "Green:", 0, "Color"},
            {IDC_COLOUR_BLUE, DlgControlKind::Edit, "Blue:", 0, "Color"},
            {IDOK, DlgControlKind::DefPushButton, "OK"},
            {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
        },
    };
    return tpl;
}

CColourDlg::CColourDlg(COLORREF colour, CWnd* parent) : CDialog(&Template(), parent), m_Colour(colour) {}

BOOL CColourDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int parts[3] = {static_cast<int>(m_Colour & 0xFF), static_cast<int>((m_Colour >> 8) & 0xFF),
                          static_cast<int>((m_Colour >> 16) & 0xFF)};
    const int ids[3] = {IDC_COLOUR_RED, IDC_COLOUR_GREEN, IDC_COLOUR_BLUE};
    for (int i = 0; i < 3; ++i) {
        CString text;
        text.Format("%d", parts[i]);
        SetDlgItemText(ids[i], text);
    }
    return TRUE;
}

void CColourDlg::OnOK()
{
    const int ids[3] = {IDC_COLOUR_RED, IDC_COLOUR_GREEN, IDC_COLOUR_BLUE};
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const CString text = GetDlgItemText(ids[i]).Trim();
        char* end = nullptr;
        const long value = std::strtol(text.GetString(), &end, 10);
        if (text.IsEmpty() || *end != '\0' || value < 0 || value > 255) {
            AfxMessageBox("Enter a whole number from 0 to 255.", MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(ids[i])->SetFocus();
            return;
        }
        parts[i] = static_cast<int>(value);
    }
    m_Colour = RGB(parts[0], parts[1], parts[2]);
    CDialog::OnOK();
}
