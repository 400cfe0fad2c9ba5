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

// The component being placed matches the decoded variant in the outputs the family compares.
bool IsVariantBeingPlaced(const InsertFamily& family, const InsertVariant& variant, const CComponent* placed)
{
    if (!placed || family.m_ClassTag == 0 || placed->m_ClassTag != family.m_ClassTag)
        return false;
    if (family.m_Outputs == 0)
        return true;
    const InsertCommandTable::VariantReader reader = InsertCommandTable::FindVariantReader(family);
    InsertVariant codes;
    if (!reader || !reader(placed, codes))
        return false;
    if (codes.m_Count == 0)
        return true; // a component that names no one variant marks them all
    for (int k = 0; k < family.m_Outputs; ++k)
        if (((family.m_Compared >> k) & 1u) && codes.m_Codes[k] != variant.m_Codes[k])
            return false;
    return true;
}

} // namespace

bool CQuorvexView::DecodeInsertCommand(UINT id, InsertVariant& out) const
{
    if (!GetEditableProject())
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
    // Only the single component that follows the mouse in the insert mode is being placed.
    cmdUI->SetRadio(IsVariantBeingPlaced(*family, variant, GetPendingComponent()));
}

bool CQuorvexView::ShowMenuAtCursor(UINT menuId)
{
    // The menu opens where the mouse last was over the view.
    const CPoint client = LogicalToClient(m_LastMousePoint);
    return TrackViewMenu(menuId, client + GetScreenOrigin(), {});
}

void CQuorvexView::OnInsertButton(UINT id)
{
    if (!GetEditableProject())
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
