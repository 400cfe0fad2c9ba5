// A list box whose items carry a check box each (two or three states, by the check style).
// ClickCheck is what a user's click on an item's box does.
#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CListBox.h"

class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
public:
    // BS_AUTOCHECKBOX (default) or BS_AUTO3STATE.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nCheckStyle; }
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex) const;

    // The user clicks the item's box: the check moves on (unchecked, checked, and the third
    // state when the style has it) and the parent hears CLBN_CHKCHANGE.
    bool ClickCheck(int nIndex);

private:
    UINT m_nCheckStyle = BS_AUTOCHECKBOX;
};
