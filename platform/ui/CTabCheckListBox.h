// A check list box whose item texts hold tab-separated columns that line up. The owner fills
// it and then calls ComputeTabStops; the list's painter draws each item through DrawItem.
#pragma once

#include "platform/ui/CCheckListBox.h"

#include <vector>

class CDC;

// What an owner-drawn item is to show (the framework's owner-draw record).
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    CDC* pDC = nullptr;
    CRect rcItem;
};

class CTabCheckListBox : public CCheckListBox {
    DECLARE_DYNAMIC(CTabCheckListBox)
public:
    // Measures the columns on the device context, which has the list box's font selected.
    void ComputeTabStops(CDC& dc);
    // The same, measured on the display in the dialog font.
    void ComputeTabStops();
    // Cumulative tab positions (dialog units: four per average character width).
    const std::vector<int>& GetTabStops() const { return m_TabStops; }

    void DrawItem(const DRAWITEMSTRUCT& dis);

private:
    std::vector<int> m_TabStops;
};
