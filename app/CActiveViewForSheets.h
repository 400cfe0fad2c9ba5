// The property sheets' link to the schematic view of the active window: the selection a sheet
// follows and the path its pages highlight.
#pragma once

#include "sheets/CSheetView.h"

class CQuorvexView;

class CActiveViewForSheets : public CSheetView {
public:
    void GetSelection(CObArray& out) const override;
    bool IsSelected(const CProjectDispObj* obj) const override;
    void SelectObjects(const CObArray& objects) override;
    void ShowPath(const CObArray& objects) override;
    bool HasPath() const override;
    void ClearPath() override;

    // The view of the main window's active child window; null when there is none.
    static CQuorvexView* GetActiveView();
    // Makes the sheets ask the active window's view (the application does it at start-up).
    static void Install();
};
