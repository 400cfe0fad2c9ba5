// A child frame of the main frame that shows one view of a document.
#pragma once

#include "platform/ui/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIChildWnd)

public:
    CMDIChildWnd() = default;
    ~CMDIChildWnd() override;

    // Joins the main frame's children and becomes the active one.
    BOOL LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context) override;
    void InitialUpdateFrame(CDocument* doc, bool makeVisible) override;
    void OnUpdateFrameTitle(bool addToTitle) override;
    // The view, then the child itself; the main frame routes on to itself and the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    void MDIActivate();
    void PostNcDestroy() override;

protected:
    void Leave();
    CMDIFrameWnd* m_pMDIFrame = nullptr;
};
