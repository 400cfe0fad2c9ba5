#include "app/CDlgAnnotationText.h"

#include "model/CAnnotationText.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEdit.h"

IMPLEMENT_DYNAMIC(CDlgAnnotationText, CDlgAnnotation)

BEGIN_MESSAGE_MAP(CDlgAnnotationText, CDlgAnnotation)
ON_EN_CHANGE(IDC_TEXT, OnTextChanged)
END_MESSAGE_MAP()

namespace {

CDialogTemplate MakeTextTemplate()
{
    CDialogTemplate t{1102, "Annotation", {}};
    t.controls = {{CDlgAnnotationText::IDC_TEXT, DlgControlKind::MultiLineEdit, "", 0, "Description"}};
    CDlgAnnotation::AddAnchorAndFontControls(t.controls);
    t.controls.push_back({IDOK, DlgControlKind::DefPushButton, "OK"});
    t.controls.push_back({IDCANCEL, DlgControlKind::PushButton, "Cancel"});
    return t;
}

CAnnotationText* TextOf(CAnnotation* annotation)
{
    return DYNAMIC_DOWNCAST(CAnnotationText, annotation);
}

} // namespace

const CDialogTemplate CDlgAnnotationText::Template = MakeTextTemplate();

CDlgAnnotationText::CDlgAnnotationText(const CObArray& selection) : CDlgAnnotation(&Template, selection)
{
    TakeSelection(selection);
}

bool CDlgAnnotationText::Edit(CProjectDispObjArray& selection)
{
    if (selection.GetSize() == 0)
        return false;
    CDlgAnnotationText dialog(selection);
    return dialog.DoModal() == IDOK;
}

const CRuntimeClass* CDlgAnnotationText::GetEditedClass() const
{
    return RUNTIME_CLASS(CAnnotationText);
}

void CDlgAnnotationText::CompareOwnFields(const CAnnotation& annotation)
{
    const CAnnotationText* copy = TextOf(GetWorkingCopy());
    const auto* other = DYNAMIC_DOWNCAST(CAnnotationText, const_cast<CAnnotation*>(&annotation));
    if (copy && other)
        CompareString(IDC_TEXT, copy->m_Text, other->m_Text);
}

void CDlgAnnotationText::ApplyOwnFields(CAnnotation& candidate)
{
    const CAnnotationText* copy = TextOf(GetWorkingCopy());
    if (CAnnotationText* text = TextOf(&candidate); copy && text)
        ApplyString(IDC_TEXT, text->m_Text, copy->m_Text);
}

void CDlgAnnotationText::DoDataExchange(CDataExchange* pDX)
{
    CDlgAnnotation::DoDataExchange(pDX);
    CAnnotationText* copy = TextOf(GetWorkingCopy());
    auto* edit = DYNAMIC_DOWNCAST(CEdit, GetDlgItem(IDC_TEXT));
    if (!copy || !edit)
        return;
    // A refresh while the user types leaves the caret where it was.
    int start = 0, end = 0;
    edit->GetSel(start, end);
    DDX_String(pDX, IDC_TEXT, copy->m_Text);
    if (!pDX->m_bSaveAndValidate)
        edit->SetSel(start, end);
}

void CDlgAnnotationText::UpdateExtraControls()
{
    CDlgAnnotation::UpdateExtraControls();
    const CAnnotationText* copy = TextOf(GetWorkingCopy());
    EnableItem(IDC_TEXT, m_bEditable);
    EnableItem(IDOK, copy && !copy->m_Text.IsEmpty());
}

void CDlgAnnotationText::OnTextChanged()
{
    SetItemModified(IDC_TEXT);
    OnValueChanged();
}
