// The frame of one project document inside the main window: maximised, with the document's
// title.
#pragma once

#include "platform/ui/CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(CChildFrame)

public:
    CChildFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
