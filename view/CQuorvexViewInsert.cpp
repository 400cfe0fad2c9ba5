// The insert commands of the component families: decoding through the command table, the
// marks of the variant menus, the toolbar insertion buttons with their remembered drop-down
// choice, and Repeat Previous Insertion.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WindowMessages.h"

UINT* (*CQuorvexView::s_pGetToolbarDropDownChoice)(UINT) = nullptr;
UINT (*CQuorvexView::s_pFindToolbarDropDownMenu)(UINT) = nullptr;

namespace {

bool ProjectCanEdit(const CProject* project)
{
    return project && project->CanEdit();
}

// The component being placed matches the decoded variant in the outputs the family compares.
bool IsVariantBeingPlaced(const InsertFamily& family, const InsertVariant& variant, const CProjectDispObjArray& pending)
{
    const WORD tag = family.m_ClassTag;
    if (tag == 0)
        return false;
    for (int i = 0; i < pending.GetSize(); ++i) {
        const CProjectDispObj* obj = pending[i];
        if (!obj || !obj->IsKindOf(RUNTIME_CLASS(CComponent)) || obj->m_ClassTag != tag)
            continue;
        if (family.m_Outputs == 0)
            return true;
        const InsertCommandTable::VariantReader reader = InsertCommandTable::FindVariantReader(family);
        InsertVariant placed;
        if (!reader || !reader(static_cast<const CComponent*>(obj), placed))
            continue;
        if (placed.m_Count == 0)
            return true; // a component that names no one variant marks them all
        bool same = true;
        for (int k = 0; k < family.m_Outputs; ++k)
            if ((family.m_Compared >> k) & 1u)
                same = same && placed.m_Codes[k] == variant.m_Codes[k];
        if (same)
            return true;
    }
    return false;
}

} // namespace

bool CQuorvexView::DecodeInsertCommand(UINT id, InsertVariant& out) const
{
    if (!ProjectCanEdit(GetProject()))
        return false;
    return InsertCommandTable::Decode(id, out);
}

void CQuorvexView::RecordInsertCommand(UINT id)
{
    m_nRepeatInsertId = static_cast<int>(id);
    if (s_pGetToolbarDropDownChoice && m_nPendingInsertButton != 0)
        if (UINT* choice = s_pGetToolbarDropDownChoice(static_cast<UINT>(m_nPendingInsertButton)))
            *choice = id;
    m_nPendingInsertButton = 0;
}

void CQuorvexView::OnInsertFamilyCommand(UINT id)
{
    InsertVariant variant;
    if (!DecodeInsertCommand(id, variant))
        return;
    const InsertFamily* family = InsertCommandTable::FindFamily(id);
    if (!family || !BeginFamilyInsertion(*family, id, variant) || !family->m_bRecorded)
        return;
    m_nPendingInsertButton = static_cast<int>(InsertCommandTable::FindSegment(id)->m_Button);
    RecordInsertCommand(id);
}

void CQuorvexView::OnUpdateInsertFamilyCommand(CCmdUI* cmdUI)
{
    const InsertFamily* family = InsertCommandTable::FindFamily(cmdUI->m_nID);
    if (!family) {
        // Not an insert command: another target may answer for it.
        cmdUI->ContinueRouting();
        return;
    }
    InsertVariant variant;
    if (!DecodeInsertCommand(cmdUI->m_nID, variant)) {
        cmdUI->Enable(FALSE);
        cmdUI->SetRadio(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetRadio(m_nEditMode == ModeInsertComponent && IsVariantBeingPlaced(*family, variant, m_PendingArray));
}

bool CQuorvexView::ShowMenuAtCursor(UINT)
{
    return false;
}

void CQuorvexView::OnInsertButton(UINT id)
{
    if (!ProjectCanEdit(GetProject()))
        return;
    const UINT* choice = s_pGetToolbarDropDownChoice ? s_pGetToolbarDropDownChoice(id) : nullptr;
    const UINT command = choice ? *choice : id;
    const UINT menu = s_pFindToolbarDropDownMenu ? s_pFindToolbarDropDownMenu(command) : 0;
    const bool shown = menu != 0 && ShowMenuAtCursor(menu);
    if (!shown && command != 0 && command != id)
        SendMessage(WM_COMMAND, command);
}

void CQuorvexView::OnRepeatInsertion()
{
    if (m_nRepeatInsertId != 0)
        SendMessage(WM_COMMAND, static_cast<WPARAM>(m_nRepeatInsertId));
}

void CQuorvexView::OnWizardButton(UINT id)
{
    // The drop-down table holds no row for the wizard buttons, so nothing is shown today.
    const UINT menu = s_pFindToolbarDropDownMenu ? s_pFindToolbarDropDownMenu(id) : 0;
    if (menu != 0)
        ShowMenuAtCursor(menu);
}
