// A report-view list whose items carry check boxes (state image 1 unchecked, 2 checked), with a
// check box in the header of the first column that checks or clears all items and shows
// whether every item is checked.
#pragma once

#include "platform/ui/CCheckHeadCtrl.h"
#include "platform/ui/CListCtrl.h"

class CCheckListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CCheckListCtrl)
public:
    // Bitmap of the header's check images: 16 pixels wide, image 1 unchecked, 2 checked.
    static constexpr UINT IDB_CHECKBOXES = 400;

    // Once, after the window exists and its columns are in: the header takes one item per
    // column and shows the unchecked image beside the first column's text. FALSE when already
    // initialised or the window does not exist.
    BOOL Initialise();
    bool IsInitialised() const { return m_bInitialised; }
    CCheckHeadCtrl& GetHeaderCtrl() { return m_Header; }
    const CCheckHeadCtrl& GetHeaderCtrl() const { return m_Header; }

    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL bCheck = TRUE);
    // Every item gets the same check (the header's click).
    void SetAllChecks(bool bCheck);

protected:
    void OnItemStateChanged(int nItem, UINT oldState, UINT newState) override;

private:
    void UpdateHeaderCheck();

    CCheckHeadCtrl m_Header;
    bool m_bInitialised = false;
};
