// The user's side of a running calculation. The calculation runs on the user-interface thread,
// so the only way the user can stop it is through input that waits in the window's queue; the
// document installs a monitor that looks there (CProject::SetCalculationMonitor). The project
// itself knows no window: without a monitor nothing is ever cancelled and no cursor changes.
#pragma once

class CCalculationMonitor {
public:
    // What the user asked for while the calculation ran.
    enum class CancelRequest {
        None,       // nothing that concerns the calculation is pending
        Escape,     // the Escape key went down
        RightClick, // the right mouse button went down (the project asks for confirmation)
    };

    virtual ~CCalculationMonitor() = default;

    // Takes the first pending Escape key press or right button press out of the input queue and
    // answers which it was. Every other pending event (painting, timers such as the backup
    // timer, quit, other input) stays queued in its order: the calculation must not lose it.
    virtual CancelRequest TakeCancelRequest() { return CancelRequest::None; }
    // The wait cursor for the duration of one calculation; calls nest in pairs.
    virtual void BeginWait() {}
    virtual void EndWait() {}
    // The calculation has ended: the main window's command states (status bar, toolbars) are
    // brought up to date at once and the window repainted.
    virtual void RefreshCommandUI() {}
};
