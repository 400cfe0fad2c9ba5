#include "sheets/CPPCommon.h"

#include "model/CProjectDispObj.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEdit.h"
#include "sheets/CPSCommon.h"

IMPLEMENT_DYNAMIC(CPPCommon, CPropertyPage)

BEGIN_MESSAGE_MAP(CPPCommon, CPropertyPage)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

bool (*CPPCommon::s_pfnManualJConditionsAccepted)(CProject* project) = nullptr;

CPPCommon::CPPCommon(CPSCommon* sheet, const CDialogTemplate* pTemplate)
    : CPropertyPage(pTemplate), CDlgHelper(this), m_pPSCommon(sheet)
{
    m_bHasHelp = false; // the sheet has no Help button
}

int CPPCommon::GetPageIndex() const
{
    return m_pPSCommon ? m_pPSCommon->GetPageIndex(this) : -1;
}

int CPPCommon::GetObjectCount() const
{
    return m_pPSCommon ? static_cast<int>(m_pPSCommon->m_Objects.GetSize()) : 0;
}

void CPPCommon::MarkIndeterminateOnPage(int id, int page)
{
    if (m_pPSCommon)
        m_pPSCommon->MarkIndeterminate(id, page);
}

void CPPCommon::UnmarkIndeterminateOnPage(int id, int page)
{
    if (m_pPSCommon)
        m_pPSCommon->UnmarkIndeterminate(id, page);
}

bool CPPCommon::IsIndeterminateOnPage(int id, int page)
{
    return m_pPSCommon && m_pPSCommon->IsIndeterminate(id, page);
}

void CPPCommon::MarkModifiedOnPage(int id, int page)
{
    if (m_pPSCommon)
        m_pPSCommon->MarkModified(id, page);
}

void CPPCommon::UnmarkModifiedOnPage(int id, int page)
{
    if (m_pPSCommon)
        m_pPSCommon->UnmarkModified(id, page);
}

bool CPPCommon::IsModifiedOnPage(int id, int page)
{
    return m_pPSCommon && m_pPSCommon->IsModified(id, page);
}

void CPPCommon::CopyStatusToPage(int sourceId, int targetId, int targetPage)
{
    if (IsIndeterminate(sourceId))
        MarkIndeterminateOnPage(targetId, targetPage);
    else if (IsItemModified(sourceId))
        MarkModifiedOnPage(targetId, targetPage);
}

// ---- CDlgHelper

void CPPCommon::UpdateControls()
{
    if (m_pPSCommon)
        m_pPSCommon->UpdateEditState();
    UpdateExtraControls();
}

CProject* CPPCommon::GetProject()
{
    return m_pPSCommon ? m_pPSCommon->GetProject() : nullptr;
}

void CPPCommon::MarkModified()
{
    SetModified(TRUE);
    CDlgHelper::MarkModified();
}

void CPPCommon::RecalculateWorkingCopy()
{
    if (m_pPSCommon && m_pPSCommon->m_pWorkingCopy)
        m_pPSCommon->m_pWorkingCopy->Recalculate();
}

void CPPCommon::RefreshSheet()
{
    if (m_pPSCommon)
        m_pPSCommon->RefreshPages();
}

void CPPCommon::SetIndeterminate(int id)
{
    MarkIndeterminateOnPage(id, GetPageIndex());
}
void CPPCommon::ClearIndeterminate(int id)
{
    UnmarkIndeterminateOnPage(id, GetPageIndex());
}
bool CPPCommon::IsIndeterminate(int id)
{
    return IsIndeterminateOnPage(id, GetPageIndex());
}
void CPPCommon::SetItemModified(int id)
{
    MarkModifiedOnPage(id, GetPageIndex());
}
void CPPCommon::ClearItemModified(int id)
{
    UnmarkModifiedOnPage(id, GetPageIndex());
}
bool CPPCommon::IsItemModified(int id)
{
    return IsModifiedOnPage(id, GetPageIndex());
}

// ---- Window

BOOL CPPCommon::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

BOOL CPPCommon::OnSetActive()
{
    RefreshControls();
    CPropertyPage::OnSetActive();
    return TRUE;
}

void CPPCommon::RestoreFocus()
{
    CWnd* control = GetDlgItem(m_nLastEdited);
    if (!control)
        return;
    control->SetFocus();
    if (auto* edit = DYNAMIC_DOWNCAST(CEdit, control))
        edit->SetSel(0, -1);
}

BOOL CPPCommon::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Remember the control that the user leaves (or whose list closes).
    auto* from = reinterpret_cast<CWnd*>(lParam);
    int code = HIWORD(wParam);
    if (from && from->GetParent() == this) {
        bool leaves = (IsEditControl(from) && code == EN_KILLFOCUS) ||
                      (IsComboBoxControl(from) && code == CBN_KILLFOCUS) ||
                      (IsListBoxControl(from) && code == LBN_KILLFOCUS) || code == CBN_CLOSEUP;
        if (leaves)
            m_nLastEdited = LOWORD(wParam);
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CPPCommon::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->code == NM_KILLFOCUS && hdr->hwndFrom && hdr->hwndFrom->GetParent() == this)
        m_nLastEdited = static_cast<int>(hdr->idFrom);
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CPPCommon::OnHelpInfo(HELPINFO* info)
{
    return ShowContextHelp(GetHelpIds(), info);
}

// ---- Confirmations

static bool AskYesNo(const char* text)
{
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CPPCommon::ConfirmFluidTemperatureOverride(bool returnSide)
{
    if (returnSide)
        return AskYesNo("The return fluid temperature is normally obtained from other components, e.g., a boiler's "
                        "supply fluid temperature becomes a coil's entering fluid temperature. Setting the return "
                        "fluid temperature is an advanced concept and should not be done unless system effects are "
                        "fully understood.\n\nDo you wish to continue?");
    return AskYesNo("The entering fluid temperature is normally obtained from other components, e.g., a boiler's "
                    "supply fluid temperature becomes a coil's entering fluid temperature. Setting the entering "
                    "fluid temperature is an advanced concept and should not be done unless system effects are "
                    "fully understood.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmBothFluidOptions(bool returnSide)
{
    if (returnSide)
        return AskYesNo("Setting both the fluid temperature change and the supply fluid temperature will affect the "
                        "return fluid temperature. Setting the return fluid temperature is an advanced concept and "
                        "should not be done unless system effects are fully understood.\n\nNote: To avoid this "
                        "message in the future, check only one fluid option at a time.\n\nDo you wish to continue?");
    return AskYesNo("Setting both the fluid temperature change and the leaving fluid temperature will affect the "
                    "entering fluid temperature. Setting the entering fluid temperature is an advanced concept and "
                    "should not be done unless system effects are fully understood.\n\nNote: To avoid this message "
                    "in the future, check only one fluid option at a time.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmEnteringSteamPressureOverride()
{
    return AskYesNo("The entering steam pressure is normally obtained from other components, e.g., a boiler's "
                    "leaving steam pressure becomes a coil's entering steam pressure. Setting the entering steam "
                    "pressure is an advanced concept and should not be done unless system effects are fully "
                    "understood.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmLeavingSteamPressureOverride()
{
    return AskYesNo("The leaving steam pressure is normally calculated from the entering steam pressure and the "
                    "pressure drop. Setting the leaving steam pressure is an advanced concept and should not be done "
                    "unless system effects are fully understood.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmEnteringPressureOverride()
{
    return AskYesNo("The entering pressure is normally obtained from other components. Setting the entering "
                    "pressure is an advanced concept and should not be done unless system effects are fully "
                    "understood.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmLeavingPressureOverride()
{
    return AskYesNo("The leaving pressure is normally calculated from the entering pressure and the pressure drop. "
                    "Setting the leaving pressure is an advanced concept and should not be done unless system "
                    "effects are fully understood.\n\nDo you wish to continue?");
}

bool CPPCommon::ConfirmManualJDesignConditions()
{
    if (s_pfnManualJConditionsAccepted && s_pfnManualJConditionsAccepted(GetProject()))
        return true;
    return AskYesNo("The practitioner may specify design conditions when local code values are different than the "
                    "MJ8 defaults.\n\nHowever, outdoor design conditions that differ from MJ8 conditions, ASHRAE "
                    "conditions, or local code values, are not in compliance with MJ8 procedures.\n\nIndoor design "
                    "conditions that differ from MJ8 default conditions, or local code values, are not in compliance "
                    "with MJ8 procedures.\n\nSolutions based on noncompliant data shall never be presented as a "
                    "Manual J solution.\n\nDo you wish to continue?");
}

void CPPCommon::GetSeasonName(CString* out, int season)
{
    if (!out)
        return;
    *out = season == 0 ? "Heating Season" : (season == 1 ? "Cooling Season" : "");
}
