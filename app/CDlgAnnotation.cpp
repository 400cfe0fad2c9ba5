#include "app/CDlgAnnotation.h"

#include "app/CAnnotationFontDlg.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CDlgAnnotation, CDlgCommon)

BEGIN_MESSAGE_MAP(CDlgAnnotation, CDlgCommon)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ANCHOR_FIRST, IDC_ANCHOR_LAST, OnAnchor)
ON_BN_CLICKED(IDC_OWN_FONT, OnOwnFont)
ON_BN_CLICKED(IDC_FONT, OnFont)
END_MESSAGE_MAP()

namespace {

constexpr BYTE OwnFontBit = AnnotationFlag::OwnFont;

bool ChooseAnnotationFont(CQuorvexFont& font)
{
    LOGFONT logFont;
    font.GetLogFontForDialog(&logFont);
    const std::unique_ptr<CDC> display = CreateDisplayIC();
    CAnnotationFontDlg dialog(logFont, font.GetColour(), display->GetDeviceCaps(LOGPIXELSY),
                              AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    if (dialog.DoModal() != IDOK)
        return false;
    font.SetLogFont(dialog.m_LogFont);
    font.SetColour(dialog.m_Colour);
    return true;
}

} // namespace

bool (*CDlgAnnotation::s_pChooseFont)(CQuorvexFont& font) = &ChooseAnnotationFont;

void CDlgAnnotation::AddAnchorAndFontControls(std::vector<CDlgControlDecl>& controls)
{
    static const char* const Anchors[] = {"Middle center", "Top left",      "Top center",  "Top right",  "Middle right",
                                          "Bottom right",  "Bottom center", "Bottom left", "Middle left"};
    for (int i = 0; i < 9; ++i)
        controls.push_back(
            {IDC_ANCHOR_FIRST + i, DlgControlKind::RadioButton, Anchors[i], i == 0 ? WS_GROUP : 0u, "Anchor location"});
    controls.push_back({IDC_OWN_FONT, DlgControlKind::CheckBox, "Override default font", 0, "Font"});
    controls.push_back({IDC_FONT, DlgControlKind::PushButton, "Font", 0, "Font"});
}

CDlgAnnotation::CDlgAnnotation(const CDialogTemplate* pTemplate, const CObArray& selection)
    : CDlgCommonProjectDispObj(pTemplate, selection)
{
}

void CDlgAnnotation::CompareSelection()
{
    TakeWorkingCopy();
    CAnnotation* copy = GetWorkingCopy();
    if (!copy)
        return;
    for (int i = 0; i < GetObjectCount(); ++i) {
        const CAnnotation* annotation = GetObjectT(i);
        if (!annotation)
            continue;
        CompareOwnFields(*annotation);
        CompareByte(IDC_ANCHOR_FIRST, copy->m_Anchor, annotation->m_Anchor);
        CompareByteFlag(IDC_OWN_FONT, copy->m_Flags, annotation->m_Flags, OwnFontBit);
        CompareFont(IDC_FONT, copy->m_Font, annotation->m_Font);
    }
}

void CDlgAnnotation::ApplyModified(CAnnotation& candidate)
{
    const CAnnotation* copy = GetWorkingCopy();
    if (!copy)
        return;
    ApplyOwnFields(candidate);
    ApplyByte(IDC_ANCHOR_FIRST, candidate.m_Anchor, copy->m_Anchor);
    // A check box put back to the mixed state sets nothing.
    if (!IsIndeterminate(IDC_OWN_FONT))
        ApplyByteFlag(IDC_OWN_FONT, candidate.m_Flags, copy->m_Flags, OwnFontBit);
    ApplyFont(IDC_FONT, candidate.m_Font, copy->m_Font);
}

void CDlgAnnotation::ApplyToObject(CAnnotation& object, const CAnnotation& candidate)
{
    CDlgCommonProjectDispObj::ApplyToObject(object, candidate);
    object.RebuildTexts();
}

void CDlgAnnotation::DoDataExchange(CDataExchange* pDX)
{
    CAnnotation* copy = GetWorkingCopy();
    if (!copy)
        return;
    if (pDX->m_bSaveAndValidate) {
        const int checked = GetCheckedRadioButton(IDC_ANCHOR_FIRST, IDC_ANCHOR_LAST);
        if (checked != 0)
            copy->m_Anchor = static_cast<BYTE>(checked - IDC_ANCHOR_FIRST);
        else if (!IsIndeterminate(IDC_ANCHOR_FIRST))
            copy->m_Anchor = 0;
    } else if (IsIndeterminate(IDC_ANCHOR_FIRST)) {
        CheckRadioButton(IDC_ANCHOR_FIRST, IDC_ANCHOR_LAST, 0);
    } else {
        const int anchor = copy->m_Anchor >= 1 && copy->m_Anchor <= 8 ? copy->m_Anchor : 0;
        CheckRadioButton(IDC_ANCHOR_FIRST, IDC_ANCHOR_LAST, IDC_ANCHOR_FIRST + anchor);
    }
    DDX_CheckByteFlag(pDX, IDC_OWN_FONT, copy->m_Flags, OwnFontBit);
}

void CDlgAnnotation::UpdateExtraControls()
{
    const CAnnotation* copy = GetWorkingCopy();
    for (int id = IDC_ANCHOR_FIRST; id <= IDC_ANCHOR_LAST; ++id)
        EnableItem(id, m_bEditable);
    EnableCheckItem(IDC_OWN_FONT, m_bEditable, m_bMultiSelect);
    EnableItem(IDC_FONT, m_bEditable && !IsIndeterminate(IDC_OWN_FONT) && copy && (copy->m_Flags & OwnFontBit) != 0);
}

void CDlgAnnotation::OnAnchor(UINT)
{
    SetItemModified(IDC_ANCHOR_FIRST);
    OnValueChanged();
}

void CDlgAnnotation::OnOwnFont()
{
    SetItemModified(IDC_OWN_FONT);
    OnValueChanged();
}

void CDlgAnnotation::OnFont()
{
    CAnnotation* copy = GetWorkingCopy();
    if (!copy || !s_pChooseFont || !s_pChooseFont(copy->m_Font))
        return;
    SetItemModified(IDC_FONT);
    OnValueChanged();
}
