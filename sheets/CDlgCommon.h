// Base of the program's dialogs that edit objects or settings. It keeps its own object list
// and its own two mark lists (a control may be both modified and indeterminate here, unlike
// on a sheet's page).
#pragma once

#include "platform/core/CArray.h"
#include "platform/ui/CDialog.h"
#include "sheets/CDlgHelper.h"

#include <vector>

class CProjectDispObj;

class CDlgCommon : public CDialog, public CDlgHelper {
    DECLARE_DYNAMIC(CDlgCommon)
public:
    CDlgCommon(const CDialogTemplate* pTemplate, CProject* project);

    virtual const HelpIdPair* GetHelpIds() const { return nullptr; }
    virtual void UpdateEditState();

    // Appends every element of the selection that is of the kind.
    void SetObjects(const CRuntimeClass* kind, const CObArray& selection);
    CObject* GetObject(int index) const;
    CProjectDispObj* GetProjectDispObj(int index) const;
    // Moves the dialog to the rectangle, kept on the screen, and repaints it.
    void MoveWindowOnScreen(CRect r);

    // ---- CDlgHelper
    void UpdateControls() override;
    CProject* GetProject() override { return m_pProject; }
    void SetIndeterminate(int id) override;
    void ClearIndeterminate(int id) override;
    bool IsIndeterminate(int id) override;
    void SetItemModified(int id) override;
    void ClearItemModified(int id) override;
    bool IsItemModified(int id) override;

    BOOL OnInitDialog() override;

    CProject* m_pProject;
    CObArray m_Objects;
    std::vector<int> m_IndeterminateIds;
    std::vector<int> m_ModifiedIds;
    bool m_bEditable = true;
    bool m_bMultiSelect = false;

protected:
    BOOL OnHelpInfo(HELPINFO* info) { return ShowContextHelp(GetHelpIds(), info); }
    DECLARE_MESSAGE_MAP()
};
