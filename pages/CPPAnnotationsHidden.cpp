#include "pages/CPPAnnotationsHidden.h"

#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "sheets/CPSCommon.h"

IMPLEMENT_DYNAMIC(CPPAnnotationsHidden, CPPCommon)

namespace {
constexpr int IDC_HIDDEN_OVERRIDE = 8001;
constexpr int IDC_HIDDEN_LIST = 5309;

CString ItemNumber(const CComponent*, WORD item)
{
    CString text;
    text.Format("%u", static_cast<unsigned>(item));
    return text;
}
} // namespace

const CDialogTemplate CPPAnnotationsHidden::Template{
    2723,
    "Annotations, Hidden",
    {
        {IDC_STATIC, DlgControlKind::GroupBox, "Annotation data"},
        {IDC_HIDDEN_OVERRIDE, DlgControlKind::CheckBox, "Override project hidden annotations", 0, "Annotation data"},
        {IDC_HIDDEN_LIST, DlgControlKind::CheckListBox, "Hidden annotations:", 0, "Annotation data"},
    }};

CString (*CPPAnnotationsHidden::s_pfnGetItemTitle)(const CComponent* component, WORD item) = &ItemNumber;

BEGIN_MESSAGE_MAP(CPPAnnotationsHidden, CPPCommon)
ON_BN_CLICKED(IDC_HIDDEN_OVERRIDE, OnOverrideClicked)
ON_CLBN_CHKCHANGE(IDC_HIDDEN_LIST, OnHiddenListCheckChange)
END_MESSAGE_MAP()

CPPAnnotationsHidden::CPPAnnotationsHidden(CPSCommon* sheet) : CPPCommon(sheet, &Template) {}

const HelpIdPair* CPPAnnotationsHidden::GetHelpIds() const
{
    // The page's own help topics follow the sheet's (3000-3005).
    static const HelpIdPair ids[] = {{IDC_HIDDEN_OVERRIDE, 3600}, {IDC_HIDDEN_LIST, 3601}, {0, 0}};
    return ids;
}

CComponent* CPPAnnotationsHidden::WorkingCopy() const
{
    return m_pPSCommon ? m_pPSCommon->GetWorkingCopyComponent() : nullptr;
}

void CPPAnnotationsHidden::CompareSelection()
{
    CComponent* working = WorkingCopy();
    if (!working)
        return;
    for (int i = 0; i < GetObjectCount(); ++i) {
        CComponent* component = m_pPSCommon->GetComponent(i);
        if (!component)
            continue;
        // The override box shows its third state when the components disagree on it.
        CompareBool(IDC_HIDDEN_OVERRIDE, component->m_bOwnHiddenItems, working->m_bOwnHiddenItems);
        for (const WORD* item = working->GetAnnotationItemIds(); item && *item != AnnotationItemEnd; ++item)
            CompareBool(ItemKey(*item), component->IsAnnotationItemHidden(*item),
                        working->IsAnnotationItemHidden(*item));
    }
    if (IsWindow())
        FillHiddenList();
}

void CPPAnnotationsHidden::ApplyModified()
{
    CComponent* working = WorkingCopy();
    CComponent* target = m_pPSCommon ? m_pPSCommon->GetTargetComponent() : nullptr;
    if (!working || !target)
        return;
    for (const WORD* item = working->GetAnnotationItemIds(); item && *item != AnnotationItemEnd; ++item)
        if (IsItemModified(ItemKey(*item)))
            target->SetAnnotationItemHidden(*item, working->IsAnnotationItemHidden(*item));
}

BOOL CPPAnnotationsHidden::OnInitDialog()
{
    CPPCommon::OnInitDialog();
    FillHiddenList();
    return TRUE;
}

void CPPAnnotationsHidden::DoDataExchange(CDataExchange* pDX)
{
    if (CComponent* working = WorkingCopy())
        DDX_CheckBool(pDX, IDC_HIDDEN_OVERRIDE, working->m_bOwnHiddenItems);
    DDX_Control(pDX, IDC_HIDDEN_LIST, m_HiddenList);
}

void CPPAnnotationsHidden::FillHiddenList()
{
    CComponent* working = WorkingCopy();
    if (!working || !m_HiddenList.IsWindow())
        return;
    m_HiddenList.ResetContent();
    bool several = m_pPSCommon && m_pPSCommon->IsMultiSelect();
    m_HiddenList.SetCheckStyle(several ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
    for (const WORD* item = working->GetAnnotationItemIds(); item && *item != AnnotationItemEnd; ++item)
        AddCheckListItem(&m_HiddenList, s_pfnGetItemTitle(working, *item), *item, IsIndeterminate(ItemKey(*item)),
                         working->IsAnnotationItemHidden(*item));
}

void CPPAnnotationsHidden::UpdateControls()
{
    CPPCommon::UpdateControls();
    CComponent* working = WorkingCopy();
    if (!IsWindow() || !working)
        return;
    bool editable = m_pPSCommon->IsEditable();
    bool several = m_pPSCommon->IsMultiSelect();
    EnableCheckItem(IDC_HIDDEN_OVERRIDE, editable, several);
    EnableItem(IDC_HIDDEN_LIST, editable && !IsIndeterminate(IDC_HIDDEN_OVERRIDE) && working->m_bOwnHiddenItems);
    if (m_HiddenList.IsWindow())
        m_HiddenList.SetCheckStyle(several ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

void CPPAnnotationsHidden::OnOverrideClicked()
{
    SaveData();
    CComponent* working = WorkingCopy();
    if (!working)
        return;
    // The component's own list starts from what the project hides for its type.
    working->m_HiddenItemArray.RemoveAll();
    CProject* project = working->m_pProject;
    int typeId = GetComponentTypeId(working);
    const WORD* items = project && typeId >= 0 ? CreateComponentForTypeId(static_cast<WORD>(typeId), project) : nullptr;
    if (!items)
        items = working->GetAnnotationItemIds();
    for (const WORD* item = items; item && *item != AnnotationItemEnd; ++item)
        if (project && project->IsAnnotationItemHiddenForType(typeId, *item))
            working->m_HiddenItemArray.Add(*item);
    FillHiddenList();
    OnValueChanged();
}

void CPPAnnotationsHidden::OnHiddenListCheckChange()
{
    CComponent* working = WorkingCopy();
    if (!working)
        return;
    bool changed = false;
    for (int i = 0; i < m_HiddenList.GetCount(); ++i) {
        WORD item = static_cast<WORD>(m_HiddenList.GetItemData(i));
        int key = ItemKey(item);
        int check = m_HiddenList.GetCheck(i);
        bool hidden = working->IsAnnotationItemHidden(item);
        if (check == BST_UNCHECKED && (IsIndeterminate(key) || hidden)) {
            working->SetAnnotationItemHidden(item, false);
            SetItemModified(key);
            changed = true;
        } else if (check == BST_CHECKED && (IsIndeterminate(key) || !hidden)) {
            working->SetAnnotationItemHidden(item, true);
            SetItemModified(key);
            changed = true;
        } else if (check == BST_INDETERMINATE && IsItemModified(key)) {
            SetIndeterminate(key);
            changed = true;
        }
    }
    if (changed) {
        SaveData();
        UpdateControls();
    }
}
