// Base of every property page of the program. Its data-exchange helper keeps the indeterminate
// and modified marks in the owning sheet, keyed by (control id, page index), so marks set
// before the page window exists (the sheet compares its selection at construction) hold when
// the window is made.
#pragma once

#include "platform/ui/CPropertyPage.h"
#include "sheets/CDlgHelper.h"

class CPSCommon;

class CPPCommon : public CPropertyPage, public CDlgHelper {
    DECLARE_DYNAMIC(CPPCommon)
public:
    CPPCommon(CPSCommon* sheet, const CDialogTemplate* pTemplate);

    // Lets a page rewrite its caption ("[Desc]") before the sheet's tree uses it.
    virtual void AdjustCaption(CString& /*caption*/) {}
    // Marks the controls whose field differs among the edited objects.
    virtual void CompareSelection() {}
    // Copies the fields of the modified controls from the working copy into the sheet's target.
    virtual void ApplyModified() {}
    virtual const HelpIdPair* GetHelpIds() const { return nullptr; }
    // The focus back to the control that last lost it (an edit with its text selected).
    virtual void RestoreFocus();

    CPSCommon* GetPSCommon() const { return m_pPSCommon; }
    int GetPageIndex() const;
    int GetObjectCount() const;
    void MarkIndeterminateOnPage(int id, int page);
    void UnmarkIndeterminateOnPage(int id, int page);
    bool IsIndeterminateOnPage(int id, int page);
    void MarkModifiedOnPage(int id, int page);
    void UnmarkModifiedOnPage(int id, int page);
    bool IsModifiedOnPage(int id, int page);
    void CopyStatusToPage(int sourceId, int targetId, int targetPage);

    // Confirmations before an input overrides a value that normally comes from the system.
    bool ConfirmFluidTemperatureOverride(bool returnSide);
    bool ConfirmBothFluidOptions(bool returnSide);
    bool ConfirmEnteringSteamPressureOverride();
    bool ConfirmLeavingSteamPressureOverride();
    bool ConfirmEnteringPressureOverride();
    bool ConfirmLeavingPressureOverride();
    // The design-condition warning, unless the project says it was accepted (answered by
    // s_pfnManualJConditionsAccepted; unset: always asked).
    bool ConfirmManualJDesignConditions();
    static bool (*s_pfnManualJConditionsAccepted)(CProject* project);
    static void GetSeasonName(CString* out, int season);

    int m_nLastEdited = 0; // control that last lost the focus

    // ---- CDlgHelper
    void UpdateControls() override;
    CProject* GetProject() override;
    void MarkModified() override;
    void RecalculateWorkingCopy() override;
    void RefreshSheet() override;
    void SetIndeterminate(int id) override;
    void ClearIndeterminate(int id) override;
    bool IsIndeterminate(int id) override;
    void SetItemModified(int id) override;
    void ClearItemModified(int id) override;
    bool IsItemModified(int id) override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnHelpInfo(HELPINFO* info);

    CPSCommon* m_pPSCommon;

    DECLARE_MESSAGE_MAP()
};
