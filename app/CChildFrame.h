// The frame of one project document inside the main window: maximised, with the document's
// title; its view fills it.
#pragma once

#include "platform/ui/CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(CChildFrame)

public:
    CChildFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy);

private:
    // The view takes the whole client area.
    void FitView();

    DECLARE_MESSAGE_MAP()
};
