// A dialog built from its template: the dialog creates one control object per declared
// control (edits as CEdit, lists as CListCtrl ...) and owns them; a member control bound with
// DDX_Control takes the place of the one the dialog made.
//
// DoModal runs headless: the dialog is created and initialised, then the modal driver (a test
// or the renderer) plays the user's part until EndDialog; without a driver the dialog ends at
// once with IDCANCEL.
#pragma once

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CWnd.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class CDialog;

using ModalDriver = std::function<void(CWnd& dialog)>;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(const CDialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    const CDialogTemplate* GetTemplate() const { return m_pTemplate; }
    void SetTemplate(const CDialogTemplate* pTemplate) { m_pTemplate = pTemplate; }

    // Modeless: creates the window and its controls and initialises it (WM_INITDIALOG).
    virtual BOOL Create(CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    bool IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}
    // Runs DoDataExchange; FALSE when a check failed (the failing control has the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void OnOK();
    virtual void OnCancel();

    // The user presses a button of the dialog (OK, Cancel or any other push button).
    void ClickButton(int nID);

    // Ids that code asked for and the template lacks (checked by the tests).
    const std::set<int>& GetMissingIds() const { return m_missingIds; }

    // Installs the driver of modal dialogs and sheets; returns the previous one.
    static ModalDriver SetModalDriver(ModalDriver driver);
    static ModalDriver& GetModalDriver();

protected:
    // Creates the window (child when pParentWnd is given and bChild) and the template's controls.
    BOOL CreateFromTemplate(CWnd* pParentWnd, bool bChild);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnChildReplaced(CWnd* pOld, CWnd* pNew) override;
    void OnMissingDlgItem(int nID) const override;

    const CDialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls; // made from the template
    int m_nModalResult = -1;
    bool m_bEnded = false;
    mutable std::set<int> m_missingIds;
};
