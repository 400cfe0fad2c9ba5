#include "app/CAnnotationFontDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CFrameWnd.h"

#include "common/Utilities.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CFontFace.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

IMPLEMENT_DYNAMIC(CAnnotationFontDlg, CDialog)

const CDialogTemplate& CAnnotationFontDlg::Template()
{
    static const CDialogTemplate tpl{
        IDD_ANNOTATION_FONT,
        "Font",
        {
            {IDC_STATIC, DlgControlKind::GroupBox, "Font", 0, "Font"},
            {IDC_FONT_FACE, DlgControlKind::ComboBox, "Font:", 0, "Font"},
            {IDC_FONT_SIZE, DlgControlKind::Edit, "Size (points):", 0, "Font"},
            {IDC_FONT_BOLD, DlgControlKind::CheckBox, "&Bold", 0, "Font"},
            {IDC_FONT_ITALIC, DlgControlKind::CheckBox, "&Italic", 0, "Font"},
            {IDC_STATIC, DlgControlKind::GroupBox, "Effects", 0, "Effects"},
            {IDC_FONT_STRIKEOUT, DlgControlKind::CheckBox, "Stri&keout", 0, "Effects"},
            {IDC_FONT_UNDERLINE, DlgControlKind::CheckBox, "&Underline", 0, "Effects"},
            {IDC_FONT_COLOUR, DlgControlKind::DropDownList, "Color:", 0, "Effects"},
            {IDOK, DlgControlKind::DefPushButton, "OK"},
            {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
        },
    };
    return tpl;
}

const std::vector<CAnnotationFontDlg::NamedColour>& CAnnotationFontDlg::Colours()
{
    static const std::vector<NamedColour> colours{
        {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
        {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
        {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
        {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
        {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
        {"White", RGB(255, 255, 255)},
    };
    return colours;
}

CAnnotationFontDlg::CAnnotationFontDlg(const LOGFONT& font, COLORREF colour, int pixelsPerInch, CWnd* parent)
    : CDialog(&Template(), parent), m_LogFont(font), m_Colour(colour),
      m_PixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96)
{
}

namespace {

// "Arial Bold Italic (TrueType)" -> "Arial": the face names of the installed fonts.
std::set<CString> InstalledFaceNames()
{
    std::set<CString> faces;
    for (const auto& [name, file] : CFontFace::ListInstalledFonts()) {
        CString face = name;
        const int paren = face.Find(" (");
        if (paren > 0)
            face = face.Left(paren);
        for (const char* style : {" Bold Italic", " Bold", " Italic"}) {
            const int len = static_cast<int>(std::strlen(style));
            if (face.GetLength() > len && face.Right(len) == style)
                face = face.Left(face.GetLength() - len);
        }
        if (!face.IsEmpty())
            faces.insert(face);
    }
    return faces;
}

} // namespace

void CAnnotationFontDlg::SelectColour(COLORREF colour)
{
    auto* list = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_FONT_COLOUR));
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (static_cast<COLORREF>(list->GetItemData(i)) == colour) {
            list->SetCurSel(i);
            return;
        }
    }
    // A colour outside the basic ones stays choosable as it is.
    const int index = list->AddString("Custom");
    list->SetItemData(index, colour);
    list->SetCurSel(index);
}

BOOL CAnnotationFontDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* faces = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_FONT_FACE))) {
        std::set<CString> names = InstalledFaceNames();
        names.insert(CString(m_LogFont.lfFaceName));
        for (const CString& name : names)
            if (!name.IsEmpty())
                faces->AddString(name);
        faces->SelectString(-1, m_LogFont.lfFaceName);
        faces->SetWindowText(m_LogFont.lfFaceName);
    }
    // Whole points from the em height in display pixels; a typed size may have decimals.
    const double points = std::fabs(static_cast<double>(m_LogFont.lfHeight)) * 72.0 / m_PixelsPerInch;
    CString size;
    size.Format("%d", RoundToInt(points));
    SetDlgItemText(IDC_FONT_SIZE, size);
    auto check = [this](int id, bool on) {
        if (auto* box = DYNAMIC_DOWNCAST(CButton, GetDlgItem(id)))
            box->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    };
    check(IDC_FONT_BOLD, m_LogFont.lfWeight >= FW_BOLD);
    check(IDC_FONT_ITALIC, m_LogFont.lfItalic != 0);
    check(IDC_FONT_UNDERLINE, m_LogFont.lfUnderline != 0);
    check(IDC_FONT_STRIKEOUT, m_LogFont.lfStrikeOut != 0);
    if (auto* list = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_FONT_COLOUR))) {
        for (const NamedColour& c : Colours()) {
            const int index = list->AddString(c.name);
            list->SetItemData(index, c.colour);
        }
    }
    SelectColour(m_Colour);
    return TRUE;
}

void CAnnotationFontDlg::OnOK()
{
    const CString sizeText = GetDlgItemText(IDC_FONT_SIZE).Trim();
    char* end = nullptr;
    const double points = std::strtod(sizeText.GetString(), &end);
    if (sizeText.IsEmpty() || end == nullptr || *end != '\0' || !(points >= 1.0 && points <= 1638.0)) {
        AfxMessageBox("Size must be a number between 1 and 1638 points.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString face = GetDlgItemText(IDC_FONT_FACE).Trim();
    if (face.IsEmpty())
        face = m_LogFont.lfFaceName;
    std::memset(m_LogFont.lfFaceName, 0, sizeof(m_LogFont.lfFaceName));
    std::strncpy(m_LogFont.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    m_LogFont.lfHeight = -RoundToInt(points * m_PixelsPerInch / 72.0);
    auto checked = [this](int id) {
        auto* box = DYNAMIC_DOWNCAST(CButton, GetDlgItem(id));
        return box && box->GetCheck() == BST_CHECKED;
    };
    m_LogFont.lfWeight = checked(IDC_FONT_BOLD) ? FW_BOLD : FW_NORMAL;
    m_LogFont.lfItalic = checked(IDC_FONT_ITALIC) ? 1 : 0;
    m_LogFont.lfUnderline = checked(IDC_FONT_UNDERLINE) ? 1 : 0;
    m_LogFont.lfStrikeOut = checked(IDC_FONT_STRIKEOUT) ? 1 : 0;
    if (auto* list = DYNAMIC_DOWNCAST(CComboBox, GetDlgItem(IDC_FONT_COLOUR)); list && list->GetCurSel() >= 0)
        m_Colour = static_cast<COLORREF>(list->GetItemData(list->GetCurSel()));
    CDialog::OnOK();
}
