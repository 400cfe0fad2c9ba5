// The calculation monitor of the program's documents: a calculation asks it for the user's
// Escape or right click through the event queue, and when it has ended the main window's
// command states are brought up to date.
#pragma once

#include "model/project/CCalculationMonitor.h"

class CShellCalculationMonitor : public CCalculationMonitor {
public:
    CancelRequest TakeCancelRequest() override;
    // Brings the main frame's menus, toolbars and panes up to date (the frame repaints them).
    void RefreshCommandUI() override;

    // The one monitor that every document's project uses; it keeps no state.
    static CShellCalculationMonitor& Get();
};
