// The main frame of a multiple-document program: it holds one child frame per open document
// view; commands go to the active child (its view, its document, the child) before the frame
// itself and the application.
#pragma once

#include "platform/ui/CFrameWnd.h"

#include <vector>

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd() = default;

    CMDIChildWnd* MDIGetActive() const { return m_pActiveChild; }
    void MDIActivate(CMDIChildWnd* child);
    const std::vector<CMDIChildWnd*>& GetChildFrames() const { return m_ChildFrames; }

    CFrameWnd* GetActiveFrame() override;
    CView* GetActiveView() const override;
    CDocument* GetActiveDocument() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(bool addToTitle) override;

    // Called by the children.
    void AddChildFrame(CMDIChildWnd* child);
    void RemoveChildFrame(CMDIChildWnd* child);

    // The renderer's hooks: a child frame came or went, or became active.
    std::function<void(CMDIChildWnd*)> m_OnChildAdded;
    std::function<void(CMDIChildWnd*)> m_OnChildRemoved;
    std::function<void(CMDIChildWnd*)> m_OnChildActivated;

protected:
    std::vector<CMDIChildWnd*> m_ChildFrames;
    CMDIChildWnd* m_pActiveChild = nullptr;
};
