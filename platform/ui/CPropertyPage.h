// A page of a property sheet: a child dialog on its template, created the first time the sheet
// shows it. Leaving it runs its exchange with checks (OnKillActive); Apply reaches every page
// whose window exists (OnApply).
#pragma once

#include "platform/ui/CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(const CDialogTemplate* pTemplate, const char* caption = nullptr);

    // The caption the sheet shows for the page (the template's unless given).
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    CPropertySheet* GetSheet() const { return m_pSheet; }

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset() {}
    // Marks the page changed: the sheet's Apply button follows.
    void SetModified(BOOL bChanged = TRUE);
    bool IsPageModified() const { return m_bModified; }

    // Creates the page window as a child of the sheet (the sheet calls it).
    BOOL CreatePage(CPropertySheet* pSheet);

    bool m_bFirstSetActive = true;
    bool m_bHasHelp = true; // the framework's per-page help flag

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CPropertySheet;
    CString m_strCaption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bModified = false;
};
