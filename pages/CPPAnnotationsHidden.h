// The "Annotations, Hidden" page of component sheets: a component (or several) may override
// the project's hidden annotation items for its type and pick its own.
#pragma once

#include "platform/ui/CCheckListBox.h"
#include "sheets/CPPCommon.h"

class CComponent;

class CPPAnnotationsHidden : public CPPCommon {
    DECLARE_DYNAMIC(CPPAnnotationsHidden)
public:
    static const CDialogTemplate Template;
    // The sheet's status key of annotation item n.
    static int ItemKey(WORD item) { return static_cast<int>(item) - 0x10000; }
    // The title of an annotation item in the list; unset: the item number.
    static CString (*s_pfnGetItemTitle)(const CComponent* component, WORD item);

    explicit CPPAnnotationsHidden(CPSCommon* sheet);

    void CompareSelection() override;
    void ApplyModified() override;
    const HelpIdPair* GetHelpIds() const override;
    void UpdateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillHiddenList();
    CCheckListBox m_HiddenList;

protected:
    void OnOverrideClicked();
    void OnHiddenListCheckChange();
    DECLARE_MESSAGE_MAP()

private:
    CComponent* WorkingCopy() const;
};
